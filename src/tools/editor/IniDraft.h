#pragma once
// The editor's own small INI files (recent files, the fill tool's memory):
// QSettings gives a draft its form in a scratch folder beside the file, and
// the checked writer puts the draft in place, so that a failed write never
// leaves a half file.

#include <QString>

#include <functional>

class QSettings;

namespace yoruka::editor {

// The path of one of these files: in folder, or where the user's settings
// are kept (yoruka under GenericConfigLocation) when folder is empty.
QString editorIniPath(const QString &folder, const QString &fileName);

enum class IniDraftStart {
    Empty,    // the file becomes what the edit writes
    FromFile, // the edit changes the file as it is, keeping its other keys
};

// False when the file could not be written; these files are a convenience,
// so the callers tell no one.
bool writeIniThroughDraft(const QString &path, IniDraftStart start, const std::function<void(QSettings &)> &edit);

} // namespace yoruka::editor
