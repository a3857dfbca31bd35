#pragma once
// What the fill tool was asked for, and the last request remembered for each
// route, so that the dialog opens on the scale that route was filled with
// last (and, for a route never filled, on the last one used at all). Kept in
// "editor-fill.ini" beside the recent files' "editor.ini" (QSettings' INI
// form, group "fillTool", one key a route file's absolute path, put in place
// by the checked writer).

#include "tools/editor/FareFill.h"

#include <QString>

#include <optional>
#include <vector>

namespace yoruka::editor {

struct FillRequest
{
    enum class Kind { Flat, Sections, Distance };

    Kind kind = Kind::Flat;
    int flatFare = 0;
    std::vector<int> sectionFares;   // [0] is 1区, [1] is 2区, ...
    std::vector<DistanceBand> bands; // rides up to upToTenths (0.1 km) pay fare
    // 区間制 by fare sections cut before these stops (1-based): set with the
    // fill. Not remembered: the sections are the route's own.
    bool setsBoundaries = false;
    std::vector<int> boundaries;

    bool operator==(const FillRequest &) const = default;
};

class FillMemory
{
public:
    // The store in `folder`; when empty, in "yoruka" of the user's config folder.
    explicit FillMemory(const QString &folder = {});

    // The request last remembered for the route file (empty path: a route
    // not saved yet), else the last remembered for any; nothing before the first.
    std::optional<FillRequest> remembered(const QString &routePath) const;
    // A failure to keep it is not worth a message: the scale is a convenience.
    void remember(const QString &routePath, const FillRequest &request);

    QString storePath() const { return m_path; }

private:
    QString m_path;
};

} // namespace yoruka::editor
