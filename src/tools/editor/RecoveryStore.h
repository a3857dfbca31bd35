#pragma once
// The folder of recovery copies (~/.local/share/yoruka/recovery): one copy
// per running editor, "<id>.json", beside the lock "<id>.lock" the editor
// holds while it runs. A copy whose lock is held belongs to a live editor and
// is never offered; the copy of an editor that ended without removing it (a
// signal, a crash) is offered to the next editor that starts, which takes its
// lock first so that two editors never offer the same copy.

#include "tools/editor/RecoveryCopy.h"

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace yoruka::editor {

// A copy left by an editor that is gone, held (locked) by this one.
struct LeftCopy
{
    QString path;
    RecoveryCopy copy;
    std::shared_ptr<QLockFile> lock;
};

class RecoveryStore
{
public:
    // The copies of this editor go into `folder` (made when missing).
    explicit RecoveryStore(const QString &folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore &) = delete;
    RecoveryStore &operator=(const RecoveryStore &) = delete;

    // GenericDataLocation + "yoruka/recovery".
    static QString standardFolder();

    QString folder() const { return m_folder; }
    // This editor's copy.
    QString copyPath() const;

    // Writes this editor's copy through files/FileWrite; false and the
    // reason when it cannot be written (the old copy then stays).
    bool write(const RecoveryCopy &copy, QString &error);
    // Removes this editor's copy (saved, or the changes given up).
    void remove();

    // The copies of editors that are gone, newest first, each locked for
    // this editor. A copy that cannot be read is renamed "<id>.json.broken"
    // (kept for a look, never offered again) and its path listed in
    // `setAside`. Locks of gone editors without a copy are cleared.
    std::vector<LeftCopy> takeLeftCopies(QStringList *setAside = nullptr);
    // Removes a left copy and its lock (restored, or declined).
    static void discard(LeftCopy &left);

private:
    QString m_folder;
    QString m_id;
    QLockFile m_lock;
};

} // namespace yoruka::editor
