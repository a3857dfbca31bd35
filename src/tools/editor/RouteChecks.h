#pragma once
// What is looked at before a route is saved: findings with a Japanese message
// and the cell they are about, for the checks panel to jump to.

#include "tools/editor/RouteContent.h"

#include <QString>

#include <vector>

namespace yoruka::editor {

enum class Severity { Error, Warning };

// The tab a finding is about, and its row and column there:
//   Stops: row = stop (0-based), column = StopField (dataField(i) for Data i);
//   Fares: row = triangle row (ticket - 1), column = stop (0-based);
//   Announcements: row = record (0-based), column 0.
enum class EditorTab { Stops, Fares, Announcements };

struct Finding
{
    Severity severity = Severity::Error;
    QString message;
    EditorTab tab = EditorTab::Stops;
    int row = 0;
    int column = 0;

    bool operator==(const Finding &) const = default;
};

// Errors: no stops or more than 301; an empty (or blank) stop name; a ticket
// number outside 0..40 (0 issues none); a name, reading, destination or
// hand-made record text code page 932 cannot hold (each found once: a record
// following the reading is not reported again); a fare in a cell no ticket
// has issued yet (one finding a ticket, at its first such cell). Warnings: a ticket number
// issued at a stop and found in no fare cell of the later stops; a fare that
// falls as the trip gets longer (from the same ticket, at a later stop, a
// lower fare other than blank); announcement records fewer or more than the
// stops.
std::vector<Finding> checkRoute(const RouteContent &route);

// What the panel can draw of a stop's name in a language other than
// Japanese (PanelFonts: the fonts of this system).
class GlyphCoverage
{
public:
    virtual ~GlyphCoverage() = default;
    // Names in a language not known are not checked.
    virtual bool knows(QStringView language) const = 0;
    // The family the language is drawn in, empty when none can draw it.
    virtual QString family(QStringView language) const = 0;
    virtual bool canDraw(QStringView language, char32_t c) const = 0;
};

// checkRoute, and a warning for each name in another language holding a
// character its panel font cannot draw (at the stop's column of that
// language, naming the characters and the font), and one for each language
// no installed font draws (at its first name, counting the others).
std::vector<Finding> checkRoute(const RouteContent &route, const GlyphCoverage &coverage);

// True when a finding is an error (saving is refused with errors only for
// what the files cannot hold; the others are the user's call).
bool hasErrors(const std::vector<Finding> &findings);

} // namespace yoruka::editor
