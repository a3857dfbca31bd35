#pragma once
// The routes opened last, newest first, kept in the user's configuration
// (QSettings under the user's config folder, never the simulator's settings
// file). A route is known by its fare data file.

#include <QString>
#include <QStringList>

namespace yoruka::editor {

class RecentFiles
{
public:
    static constexpr int kMaxEntries = 8;

    // The store: "editor.ini" in `folder`; when empty, in "yoruka" of the
    // user's config folder (QStandardPaths), beside the speech settings.
    explicit RecentFiles(const QString &folder = {});

    QStringList files() const;
    // Puts the file first (once; the same file by another spelling of its path counts as one).
    void add(const QString &file);
    // Drops a file that can no longer be opened.
    void remove(const QString &file);
    void clear();

    QString storePath() const { return m_path; }

private:
    void write(const QStringList &list);

    QString m_path;
};

} // namespace yoruka::editor
