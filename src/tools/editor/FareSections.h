#pragma once
// The fare sections (運賃区間) of a 区間制 route: the route is cut at fare
// boundaries (運賃区界) into sections, each several stops long, and a ride
// pays by the number of sections it touches. Each stop's section number is
// kept in Data(kFareSectionColumn) of the fare data file (1, 2, ...; 0 for a
// route without sections, so that such a route's file is as it was).

#include "tools/editor/RouteContent.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace yoruka::editor {

// The section number of a stop, 0 for none.
std::int16_t fareSection(const Stop &stop);
// True when a stop of the route has a section number.
bool hasFareSections(const std::vector<Stop> &stops);

// The sections a ride from a stop of section `from` to one of section `to`
// touches: |to - from| + 1.
int sectionsTouched(int from, int to);

// The section numbers of stopCount stops cut before each of the boundaries
// (1-based stop numbers, 2..stopCount, in any order, each once): the first
// stops are section 1, each boundary begins the next. nullopt and a Japanese
// message for a boundary outside the stops or given twice.
std::optional<std::vector<std::int16_t>> sectionsFromBoundaries(int stopCount, const std::vector<int> &boundaries,
                                                                QString *error = nullptr);
// The stops (1-based) whose section differs from the stop before them.
std::vector<int> boundariesOf(const std::vector<Stop> &stops);

// "4, 8, 11"; and back, also with blanks, 、 or full-width digits between
// them. nullopt and a Japanese message for text that is not such a list.
QString boundariesText(const std::vector<int> &boundaries);
std::optional<std::vector<int>> parseBoundaries(const QString &text, QString *error = nullptr);

} // namespace yoruka::editor
