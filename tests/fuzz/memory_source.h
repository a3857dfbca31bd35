#pragma once
// A feed held in memory, file by file, for the targets that read feeds.

#include "gtfs/FeedSource.h"

#include <QByteArray>
#include <QMap>
#include <QString>

namespace yoruka::gtfs {

class MemorySource final : public FeedSource
{
public:
    explicit MemorySource(QMap<QString, QByteArray> files) : m_files(std::move(files)) {}
    bool has(const QString &name) const override { return m_files.contains(name); }
    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override
    {
        const auto found = m_files.constFind(name);
        if (found == m_files.cend()) {
            error = name + QStringLiteral(": missing from the feed");
            return false;
        }
        if (found->size() > maxBytes) {
            error = name + QStringLiteral(": too large");
            return false;
        }
        bytes = *found;
        return true;
    }

private:
    QMap<QString, QByteArray> m_files;
};

// The input cut at each "\n~~\n" into the named files, in their order, put
// into files; names past the end of the input are left out.
template<class Names>
void cutIntoFiles(const QByteArray &input, const Names &names, QMap<QString, QByteArray> &files)
{
    qsizetype from = 0;
    for (const char *name : names) {
        if (from > input.size())
            break;
        qsizetype end = input.indexOf("\n~~\n", from);
        if (end < 0)
            end = input.size();
        files.insert(QString::fromLatin1(name), input.mid(from, end - from));
        from = end + 4;
    }
}

} // namespace yoruka::gtfs
