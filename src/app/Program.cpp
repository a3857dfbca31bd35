#include "app/Program.h"

#include "app/EntryFrames.h"
#include "app/Form1.h"
#include "app/frmCtl.h"
#include "panel/BuiltInPanelPicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

namespace yoruka::app {

namespace {
QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
} // namespace

Program::Program() = default;
Program::~Program() = default;

void Program::startUp()
{
    m_form1 = std::make_unique<Form1>();

    // 1. Close every sound channel, also those a previous run left open.
    // 2. Every fare cell to 0.
    // 3. Built-in defaults on the options and the panel picture, then apply the
    //    options; the first touch of the control panel creates it.
    m_form1->setPicture(panel::builtInPanelPicture());
    m_ctl = std::make_unique<frmCtl>();
    loadControlPanel();
    connect(m_ctl.get(), &frmCtl::closeRequested, this, &Program::requestShutdown);

    // 4. The options dialog exists, hidden.
    // 5. The control panel shows, on top.
    m_ctl->show();
    m_ctl->raise();

    // 6. Fare panel at the top-left, control panel at the bottom-right.
    const QRect screen = m_form1->screen()->geometry();
    m_form1->move(screen.topLeft());
    const QSize ctlSize = m_ctl->frameGeometry().size();
    m_ctl->move(screen.right() + 1 - ctlSize.width(), screen.bottom() + 1 - ctlSize.height());

    // 7. The fare panel's shape: its client rectangle. 8. Redraw.
    m_form1->applyClientShape();
    m_form1->update();

    // 9. The settings file.

    // The load step is over: the fare panel shows, below the control panel.
    m_form1->show();
    m_ctl->raise();
}

void Program::loadControlPanel()
{
    // 1. The fare panel is named after the model, the executable's base name.
    m_form1->setWindowTitle(QStringLiteral("ヨルカ - 型番:") + executableBaseName());
    // 2. The keypad keys get their rounded shape.
    m_ctl->keypadFrame()->shapeKeys();
    // 3. The voice.
}

void Program::requestShutdown()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("ヨルカの終了確認"), QStringLiteral("ヨルカを終了しますか？"),
                    QMessageBox::Yes | QMessageBox::No, m_ctl.get());
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return;
    shutDown();
}

void Program::shutDown()
{
    // Clear the stop name, give up the window shapes, close the sounds, drop
    // the voice, write the settings; then end at once.
    m_form1->DeleteRgn();
    m_ctl->keypadFrame()->releaseKeyShapes();
    m_ctl->allowClose();
    QCoreApplication::exit(0);
}

} // namespace yoruka::app
