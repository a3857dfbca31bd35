#pragma once
// An exclusive hold on a folder for the programs that write a set of files
// into it that belong together (an import of routes with their index, the
// route editor's save): while one holds it, another waits, then gives up with
// a message naming the folder instead of writing among the first one's files.
//
// The hold is flock(2) on a hidden file in the folder, so it ends with the
// process however that ends. The file is removed when the hold ends; a taker
// checks that the file it locked is still the one at the name, so a removal
// racing with its open cannot give two holders.

#include <QString>

#include <chrono>

namespace yoruka::files {

inline const QString kFolderLockName = QStringLiteral(".yoruka-lock");

class FolderLock
{
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock &&other) noexcept;
    FolderLock &operator=(FolderLock &&other) noexcept;
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // Takes the hold on the existing folder, waiting up to wait while another
    // has it. false and a message naming the folder when it stays taken or the
    // lock file cannot be made.
    bool take(const QString &folder, std::chrono::milliseconds wait, QString &error);
    // Ends the hold (the destructor does too).
    void release();
    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    QString m_path;
};

// How long a program waits for another's hold before giving up.
constexpr std::chrono::milliseconds kFolderLockWait{3000};

} // namespace yoruka::files
