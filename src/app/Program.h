#pragma once
// The running program: the three windows and the program-wide parts, with the
// start-up and shutdown sequences in the order the unit runs them.

#include <QObject>

#include <memory>

namespace yoruka::app {

class Form1;
class frmCtl;

class Program : public QObject
{
    Q_OBJECT

public:
    Program();
    ~Program() override;

    // The load step of the fare panel: builds and places everything.
    void startUp();

    Form1 &farePanel() { return *m_form1; }
    frmCtl &controlPanel() { return *m_ctl; }

    // The close of the control panel: asks, and on Yes ends the program.
    void requestShutdown();

private:
    void loadControlPanel();
    void shutDown();

    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<frmCtl> m_ctl;
};

} // namespace yoruka::app
