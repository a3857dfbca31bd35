#pragma once
// The settings file of a panel session with a control panel: read into the
// panel, the options and the console, and collected from them to be written.

#include "settings/SettingsError.h"
#include "settings/SettingsRecords.h"

#include <QString>

#include <array>
#include <functional>

namespace yoruka::app {

class PanelSession;

class PanelSettings
{
public:
    explicit PanelSettings(PanelSession &session) : m_session(session) {}

    // The file read by load() and written by save(); "" (the default) reads
    // and writes none.
    void setFile(const QString &path) { m_file = path; }
    QString file() const { return m_file; }
    // Read instead when the file does not exist yet (the system-wide
    // defaults); never written.
    void setDefaultFile(const QString &path) { m_defaultFile = path; }

    // The fare data and announcement folders of this run only: the settings
    // written keep the user's own folders, unless the user chooses others
    // during the run.
    void useDataFolderForThisRun(const QString &folder);

    // Runs when the file holds a place of the control panel that a screen shows.
    void setControlPanelPlaced(std::function<void()> placed) { m_controlPanelPlaced = std::move(placed); }
    // Runs in save() after the new file is written, before it replaces the old one.
    void setBeforeReplace(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

    // Reads the file and pushes it into the session, and the session's extra
    // settings from their file beside it (settings/ExtraSettings; none: the
    // defaults). No file: nothing
    // changes, no message. Any other failure shows its message and keeps what
    // was applied before it. Returns the failure (52/53 for no file).
    settings::SettingsError load();
    // load() from `file`, which is never written.
    settings::SettingsError loadReadOnly(const QString &file);
    // Collects the settings and writes the file, and the extra settings
    // beside it when one of them was changed; a failure shows its message
    // and leaves the previous file as it was.
    settings::SettingsError save();
    // save() without the message: for an end with nobody there to close it.
    settings::SettingsError write();

private:
    settings::SettingsRecords collect() const;
    void loadExtras();

    PanelSession &m_session;
    QString m_file;
    QString m_defaultFile;
    // The folders of this run and the user's own ones they stand in for.
    QString m_runDataFolder;
    std::array<QString, 2> m_userDataFolders;
    std::function<void()> m_controlPanelPlaced;
    std::function<void()> m_beforeReplace;
};

} // namespace yoruka::app
