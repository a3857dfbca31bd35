/*
 * Swaps in a Qt message handler for the life of one object and puts the previous handler back in
 * the destructor. The handler is a plain function, so it reads the program name and previous
 * handler from file-level variables, which serve one object at a time.
 */
#include "app/NoDisplayMessage.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace yoruka::app {

namespace {

const char *guardedProgram = nullptr;
QtMessageHandler previousHandler = nullptr;

void explainFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "%s: 画面を開けません。X のデスクトップ（DISPLAY）で起動してください。\n"
                 "%s: cannot open a display; start it on an X desktop (DISPLAY is %s).\n"
                 "  (%s)\n",
                 guardedProgram, guardedProgram,
                 qEnvironmentVariableIsEmpty("DISPLAY") ? "not set" : qgetenv("DISPLAY").constData(),
                 message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit().constData());
    // Flushed by hand because _Exit need not flush streams and runs no destructors or exit
    // handlers.
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

NoDisplayMessage::NoDisplayMessage(const char *program)
{
    guardedProgram = program;
    previousHandler = qInstallMessageHandler(explainFatal);
}

NoDisplayMessage::~NoDisplayMessage()
{
    qInstallMessageHandler(previousHandler);
    guardedProgram = nullptr;
}

} // namespace yoruka::app
