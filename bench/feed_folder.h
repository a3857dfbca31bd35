#pragma once
// A generated feed written as a folder of tables, for the feed benchmarks.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <map>

namespace yoruka::bench {

inline bool writeFeedFolder(const QString &path, const std::map<QString, QByteArray> &files)
{
    if (!QDir().mkpath(path))
        return false;
    for (const auto &[name, bytes] : files) {
        QFile f(QDir(path).filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

} // namespace yoruka::bench
