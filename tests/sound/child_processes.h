#pragma once
// The child processes of this test process, read from /proc.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

#include <functional>

namespace yoruka::sound::testing {

// Children for which counted(command name, state letter) is true; zombies
// are children too, in state "Z".
inline int countChildren(const std::function<bool(const QString &, const QString &)> &counted)
{
    int count = 0;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromUtf8(stat.readAll());
        // pid (comm) state ppid ...: the name may hold blanks and parentheses.
        const qsizetype open = line.indexOf(u'(');
        const qsizetype close = line.lastIndexOf(u')');
        if (open < 0 || close < open)
            continue;
        const QStringList rest = line.mid(close + 2).split(u' ');
        if (rest.size() > 1 && rest[1] == self && counted(line.mid(open + 1, close - open - 1), rest[0]))
            ++count;
    }
    return count;
}

} // namespace yoruka::sound::testing
