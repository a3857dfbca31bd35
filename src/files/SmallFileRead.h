#pragma once
// A small file read whole, as the readers of a route's own files beside it
// read theirs: found by a matched name (files/MatchedFile), opened only when
// it is a regular file, and refused when it is larger than its format allows,
// also when it grew past that while being read.

#include <QByteArray>
#include <QString>

namespace yoruka::files {

enum class SmallFileState {
    Read,          // bytes holds the whole file
    Missing,       // nothing by that name is in the folder
    FolderMissing, // the folder is not there; error says so for a reader that minds
    Refused,       // error says why: "path: reason"
};

struct SmallFile
{
    SmallFileState state = SmallFileState::Refused;
    QString path; // the name that matched, which the reader's messages name
    QByteArray bytes;
    QString error;
};

SmallFile readSmallFile(const QString &path, qint64 maxBytes);

} // namespace yoruka::files
