#pragma once
// The editor's own small INI files (recent files, the fill tool's memory):
// QSettings gives a draft its form in a scratch folder beside the file, and
// the checked writer puts the draft in place, so that a failed write never
// leaves a half file.

#include <QString>

#include <functional>

class QSettings;

namespace yoruka::editor {

enum class IniDraftStart {
    Empty,    // the file becomes what the edit writes
    FromFile, // the edit changes the file as it is, keeping its other keys
};

// False when the file could not be written; these files are a convenience,
// so the callers tell no one.
bool writeIniThroughDraft(const QString &path, IniDraftStart start, const std::function<void(QSettings &)> &edit);

} // namespace yoruka::editor
