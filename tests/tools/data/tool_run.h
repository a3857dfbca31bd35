#pragma once
// yoruka-data run as its own process, as a user runs it.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace yoruka::gtfs::testing {

inline const QString kDataProgram = QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-data");

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct ToolRun
{
    int exitCode = -1; // -1: killed by a signal or did not finish
    QByteArray out, err;
};

// The command in a child process; `limit` runs in the child before it starts.
inline ToolRun runTool(const QStringList &arguments, const std::function<void()> &limit = {})
{
    QProcess process;
    if (limit)
        process.setChildProcessModifier(limit);
    process.start(kDataProgram, arguments);
    ToolRun r;
    if (!process.waitForFinished(60000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

} // namespace yoruka::gtfs::testing
