#pragma once
// Starts the simulator on a route of the editor's: "yoruka --data FOLDER
// --route N --section S [--tape R]", detached, so that it outlives the editor. The
// simulator beside the editor's own program comes first, then the one on PATH.

#include <QObject>
#include <QString>
#include <QStringList>

namespace yoruka::editor {

class SimulatorLauncher : public QObject
{
    Q_OBJECT

public:
    explicit SimulatorLauncher(QObject *parent = nullptr);

    // False, with the reason in Japanese in *error (when given), for a folder
    // that does not exist, a route outside 0..99999, a section outside
    // 1..300, a tape record below 0, no simulator found or one that cannot
    // be started. A tape record above 0 winds the tape there after the reset.
    bool launch(const QString &folder, int route, int section, int tape, QString *error);

    // The simulator's path: "yoruka" in binFolder when it is an executable
    // file there, else the one on PATH; "" for none.
    static QString findSimulator(const QString &binFolder);
    // The simulator's arguments for a route, one list item each (no shell).
    static QStringList simulatorArguments(const QString &folder, int route, int section, int tape = 0);
};

} // namespace yoruka::editor
