#pragma once
// A file written under a temporary name in its own folder and put in place
// by one rename when it is complete: until then the destination is untouched,
// and a failed or abandoned write leaves nothing behind.

#include <QString>

namespace yoruka::video {

class PendingFile
{
public:
    explicit PendingFile(QString destination);
    // Removes the temporary file unless it was committed.
    ~PendingFile();
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    // Creates the temporary file (empty, private to this run); false with
    // error() when the folder cannot take it.
    bool create();
    const QString &temporaryPath() const { return m_temporary; }

    // Moves the complete file to the destination, replacing what was there.
    bool commit();
    void discard();

    QString error() const { return m_error; }

private:
    QString m_destination;
    QString m_temporary;
    QString m_error;
    bool m_committed = false;
};

} // namespace yoruka::video
