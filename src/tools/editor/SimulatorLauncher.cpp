/*
 * Starts the simulator as a separate process on a given folder, route, section and tape record.
 * launch() checks its arguments one after the other and stops at the first bad one, then finds the
 * program, builds its argument list and starts it. No state is kept between calls.
 */
#include "tools/editor/SimulatorLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace yoruka::editor {

namespace {

const QString kSimulator = QStringLiteral("yoruka");

// Returns false so that a caller can report and leave in one statement; a null `error` drops the
// message.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

SimulatorLauncher::SimulatorLauncher(QObject *parent) : QObject(parent) {}

QString SimulatorLauncher::findSimulator(const QString &binFolder)
{
    // An empty folder name would make QDir look in the current directory, so that case goes
    // straight to PATH.
    if (!binFolder.isEmpty()) {
        const QFileInfo beside(QDir(binFolder).filePath(kSimulator));
        if (beside.isFile() && beside.isExecutable())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(kSimulator);
}

QStringList SimulatorLauncher::simulatorArguments(const QString &folder, int route, int section, int tape)
{
    QStringList arguments{QStringLiteral("--data"),    folder,
                          QStringLiteral("--route"),   QString::number(route),
                          QStringLiteral("--section"), QString::number(section)};
    // Record 0 means no winding, so the option is left out altogether.
    if (tape > 0)
        arguments << QStringLiteral("--tape") << QString::number(tape);
    return arguments;
}

bool SimulatorLauncher::launch(const QString &folder, int route, int section, int tape, QString *error)
{
    const QFileInfo data(folder);
    if (folder.isEmpty() || !data.isDir())
        return fail(error, QStringLiteral("フォルダ「%1」がありません。").arg(folder));
    if (route < 0 || route > 99999)
        return fail(error, QStringLiteral("系統番号 %1 は 0 から 99999 までにしてください。").arg(route));
    if (section < 1 || section > 300)
        return fail(error, QStringLiteral("区間 %1 は 1 から 300 までにしてください。").arg(section));
    if (tape < 0 || tape > 99999)
        return fail(error, QStringLiteral("放送のレコード %1 は 0 から 99999 までにしてください。").arg(tape));
    const QString program = findSimulator(QCoreApplication::applicationDirPath());
    if (program.isEmpty())
        return fail(error, QStringLiteral("シミュレータ（%1）が見つかりません。").arg(kSimulator));

    QProcess process;
    process.setProgram(program);
    // The path must be absolute because the child runs inside the data folder: a relative "data"
    // would be looked up there as data/data.
    process.setArguments(simulatorArguments(data.absoluteFilePath(), route, section, tape));
    process.setWorkingDirectory(data.absoluteFilePath());
    process.setStandardInputFile(QProcess::nullDevice());
    // The process is detached, so destroying the local QProcess on return does not end it.
    if (!process.startDetached())
        return fail(error, QStringLiteral("シミュレータを起動できません：%1").arg(process.errorString()));
    return true;
}

} // namespace yoruka::editor
