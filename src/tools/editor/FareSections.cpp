/*
 * Converts between the places where a route is cut and the section number each stop carries. Typed
 * text goes through parseBoundaries to a list of stops, which sectionsFromBoundaries turns into
 * one number per stop; boundariesOf and boundariesText lead back from stored numbers to text. The
 * functions share no route state and leave the stops unchanged.
 */
#include "tools/editor/FareSections.h"

#include "tools/editor/DataColumns.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace yoruka::editor {

std::int16_t fareSection(const Stop &stop)
{
    return stop.row.Data(kFareSectionColumn);
}

bool hasFareSections(const std::vector<Stop> &stops)
{
    return std::any_of(stops.begin(), stops.end(), [](const Stop &stop) { return fareSection(stop) != 0; });
}

// Counts both end sections, in either direction: 3 to 1 gives 3, and a ride within one section
// gives 1.
int sectionsTouched(int from, int to)
{
    return std::abs(to - from) + 1;
}

std::optional<std::vector<std::int16_t>> sectionsFromBoundaries(int stopCount, const std::vector<int> &boundaries,
                                                                QString *error)
{
    std::set<int> cuts;
    for (const int stop : boundaries) {
        QString why;
        if (stop < 2 || stop > stopCount)
            why = QStringLiteral("区界は停留所 2 から %1 までの前に置けます（%2 は置けません）。")
                      .arg(stopCount)
                      .arg(stop);
        else if (!cuts.insert(stop).second)
            why = QStringLiteral("停留所 %1 の前の区界が二度あります。").arg(stop);
        if (!why.isEmpty()) {
            if (error)
                *error = why;
            return std::nullopt;
        }
    }
    std::vector<std::int16_t> sections;
    std::int16_t section = 1;
    // Counts from 1 to match the boundaries. Five stops cut at 4 and 2 get 1, 2, 2, 3, 3, whatever
    // order the cuts came in.
    for (int k = 1; k <= stopCount; ++k) {
        if (cuts.count(k))
            ++section;
        sections.push_back(section);
    }
    return sections;
}

// Compares neighbours only: numbers 1, 2, 1 give boundaries 2 and 3, which sectionsFromBoundaries
// would turn into 1, 2, 3.
std::vector<int> boundariesOf(const std::vector<Stop> &stops)
{
    std::vector<int> boundaries;
    for (std::size_t k = 1; k < stops.size(); ++k) {
        if (fareSection(stops[k]) != fareSection(stops[k - 1]))
            boundaries.push_back(int(k) + 1);
    }
    return boundaries;
}

QString boundariesText(const std::vector<int> &boundaries)
{
    QStringList parts;
    for (const int stop : boundaries)
        parts << QString::number(stop);
    return parts.join(QStringLiteral(", "));
}

std::optional<std::vector<int>> parseBoundaries(const QString &text, QString *error)
{
    // Full-width digits and separators as a Japanese keyboard types them.
    const QString plain = text.normalized(QString::NormalizationForm_KC);
    static const QRegularExpression separators(QStringLiteral("[\\s,、，]+"));
    std::vector<int> boundaries;
    // Skipping empty parts lets a trailing comma through, and empty text gives an empty list, not
    // nullopt. Range and repeats are left to sectionsFromBoundaries.
    for (const QString &part : plain.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int stop = part.toInt(&ok);
        if (!ok) {
            if (error)
                *error = QStringLiteral("「%1」は停留所の番号ではありません。「4, 8, 11」のように書いてください。")
                             .arg(part);
            return std::nullopt;
        }
        boundaries.push_back(stop);
    }
    return boundaries;
}

} // namespace yoruka::editor
