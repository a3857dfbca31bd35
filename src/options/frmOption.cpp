#include "options/frmOption.h"

#include "options/ColorButton.h"
#include "options/LayoutHold.h"
#include "options/OptionLists.h"
#include "options/TicketPage.h"
#include "widgets/DegitCtl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

namespace yoruka::options {

namespace {

constexpr int LabelCount = 40;

bool setChoice(QComboBox *box, int index)
{
    if (index < -1 || index >= box->count())
        return false;
    box->setCurrentIndex(index);
    return true;
}

// An option button can be cleared by the settings file, which leaves its
// exclusive group with nothing selected.
void setOptionButton(QAbstractButton *button, bool selected)
{
    if (selected || !button->isChecked()) {
        button->setChecked(selected);
        return;
    }
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive)
        group->setExclusive(false);
    button->setChecked(false);
    if (exclusive)
        group->setExclusive(true);
}

int backlightIndex(const BacklightTarget *panel)
{
    if (!panel)
        return 0;
    const int selected = panel->selectedBacklight();
    return selected == 0 ? 0 : selected == 1 ? 1 : 2;
}

} // namespace

frmOption::frmOption(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_dialogs(CompanionDialogs::standard())
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    buildPages();
    m_ticketPage = new TicketPage(this, m_ticket, m_dialogs);

    // Creation steps: preview size, the number lists, the styles, the fixed date.
    m_DegitSample->setDegitSize(0);
    for (int i = 0; i < 4; ++i)
        m_Combo4[std::size_t(i)]->addItems(numberEntries(CellListSize));
    m_Combo4[4]->addItems(numberEntries(ColumnListSize));
    m_Combo1->addItems(numberEntries(ColumnListSize));
    for (QComboBox *box : m_Combo4)
        box->setCurrentIndex(0);
    m_Combo1->setCurrentIndex(0);
    AddComboItem();
    m_ticket.Label10->setText(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));

    connectRules();
    updateEnabling();
    updateDegitSample();
}

frmOption::~frmOption() = default;

bool frmOption::event(QEvent *event)
{
    // The pages are laid out when the dialog is first shown or grabbed, not
    // when it is built hidden at start-up.
    if (event->type() == QEvent::Polish && m_layoutsHeld) {
        m_layoutsHeld = false;
        releaseLayouts(this);
    }
    return QDialog::event(event);
}

void frmOption::setTargets(FarePanelTarget *farePanel, BacklightTarget *controlPanel)
{
    m_farePanel = farePanel;
    m_controlPanel = controlPanel;
}

void frmOption::setCompanionDialogs(CompanionDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void frmOption::setTicketPreviewTarget(TicketPreviewTarget *target)
{
    m_ticketPage->setPreviewTarget(target);
}

bool frmOption::SetPlgin(const QString &path)
{
    return m_ticketPage->SetPlgin(path);
}

void frmOption::AddComboItem()
{
    m_Combo2->clear();
    m_Combo2->addItems(ticketStyleEntries());
    m_Combo2->setCurrentIndex(0);
}

void frmOption::connectRules()
{
    connect(m_pageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_Frame1->setCurrentIndex(id);
    });
    connect(m_soundPageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_Frame2->setCurrentIndex(id);
    });

    // The enabling follows the values whether the user or the code changes them.
    const std::initializer_list<QAbstractButton *> ruled{m_Check1,    m_Option3[0], m_Check3[0],
                                                         m_Check3[1], m_Check3[2],  m_Check3[3],
                                                         m_ticket.chkUseSeiriPrev};
    for (QAbstractButton *b : ruled)
        connect(b, &QAbstractButton::toggled, this, &frmOption::updateEnabling);

    for (int i = 0; i < 2; ++i) {
        connect(m_Command3[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            const QString path = GetPathString();
            if (!path.isEmpty())
                m_Text2[std::size_t(i)]->setText(path);
        });
        connect(m_Command10[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            if (m_dialogs.openFolder)
                m_dialogs.openFolder(m_Text2[std::size_t(i)]->text());
        });
    }
    for (int i = 0; i < SoundCount; ++i) {
        if (QPushButton *b = m_cmdSelectSound[std::size_t(i)])
            connect(b, &QPushButton::clicked, this, [this, i] {
                pickFile(m_txtSelectSound[std::size_t(i)], soundFileFilter(), SoundPickTitle);
            });
    }
    for (int i = 0; i < 3; ++i)
        connect(m_Command6[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            pickFile(m_txtSelectPanel[std::size_t(i)], panelPictureFilter(), PanelPickTitle);
        });
    for (const auto *row : {&m_Command5, &m_Command8, &m_Command9})
        for (ColorButton *b : *row)
            connect(b, &QPushButton::clicked, this, [this, b] { GetBtnColor(b); });

    connect(m_Command4, &QPushButton::clicked, this, &frmOption::Command4_Click);
}

void frmOption::updateEnabling()
{
    m_Frame3->setEnabled(m_Check1->isChecked());

    const bool perState = !m_Option3[0]->isChecked();
    for (QGroupBox *frame : m_Frame6) {
        frame->setEnabled(perState);
        frame->setVisible(perState);
    }

    m_Combo4[0]->setEnabled(m_Check3[0]->isChecked());
    m_Check3[4]->setEnabled(m_Check3[0]->isChecked());
    m_Combo4[1]->setEnabled(m_Check3[1]->isChecked());
    m_Combo4[2]->setEnabled(m_Check3[2]->isChecked());
    m_Combo4[3]->setEnabled(m_Check3[3]->isChecked());
    m_Combo4[4]->setEnabled(m_Check3[3]->isChecked());

    const bool preview = m_ticket.chkUseSeiriPrev->isChecked();
    for (QGroupBox *frame : {m_ticket.Frame10, m_ticket.Frame7}) {
        frame->setEnabled(preview);
        frame->setVisible(preview);
    }
}

QString frmOption::GetPathString()
{
    return m_dialogs.folder ? m_dialogs.folder(this, FolderPrompt) : QString();
}

void frmOption::pickFile(QLineEdit *target, const QString &filter, const QString &title)
{
    if (!m_dialogs.file)
        return;
    const QString path = m_dialogs.file(this, 0, filter, QString(), title);
    if (!path.isEmpty())
        target->setText(path);
}

void frmOption::GetBtnColor(ColorButton *button)
{
    quint32 colour = button->color();
    if (!m_dialogs.color || m_dialogs.color(this, colour, m_custColors) == 0)
        return;
    button->setColor(colour);
    if (std::find(m_Command8.begin(), m_Command8.end(), button) != m_Command8.end())
        updateDegitSample();
}

void frmOption::updateDegitSample()
{
    m_DegitSample->setBackColor(m_Command8[0]->color());
    m_DegitSample->setBaseForeColor(m_Command8[1]->color());
    m_DegitSample->setDegitForeColor(m_Command8[2]->color());
}

void frmOption::Command4_Click()
{
    SetProp();
    accept();
}

void frmOption::SetProp()
{
    if (m_farePanel) {
        FarePanelTarget &panel = *m_farePanel;
        const bool shown = m_Check1->isChecked();
        for (int i = 1; i <= LabelCount; ++i)
            panel.setTicketLabelVisible(i, shown);

        panel.SeirikenNumSet(Combo2(), m_Check2->isChecked() ? 1 : 0);

        const quint32 labelColour = Command5Color(backlightIndex(m_controlPanel));
        for (int i = 1; i <= LabelCount; ++i)
            panel.setTicketLabelColor(i, labelColour);

        const quint32 back = Command8Color(0), base = Command8Color(1), fore = Command8Color(2);
        for (int i = 1; i <= LabelCount; ++i)
            panel.setDegitColors(i, back, base, fore);
        for (int i = 0; i <= 1; ++i)
            panel.setTimeDegitColors(i, back, base, fore);

        panel.setChimeiBackColor(Command9Color(0));
        panel.setChimeiForeColor(Command9Color(1));
        panel.setChimeiFontMode(Combo3());
        panel.setChimeiFontBold(Check4());
        panel.setChimeiTsugiwaMode(Combo6());
        panel.setChimeiTsugiwaColor(Command9Color(2));
        panel.setChimeiTsugiwaFontMode(Combo5());
        panel.setChimeiTsugiwaBold(Check5());
    }
    if (m_controlPanel)
        m_controlPanel->Option4_Click(backlightIndex(m_controlPanel));
}

// --- pages -------------------------------------------------------------------

int frmOption::currentPage() const { return m_Frame1->currentIndex(); }
void frmOption::setOption1(int page)
{
    if (page >= 0 && page < PageCount)
        m_Option1[std::size_t(page)]->setChecked(true);
}
bool frmOption::Option5(int i) const { return m_Option5.at(std::size_t(i))->isChecked(); }
void frmOption::setOption5(int i) { m_Option5.at(std::size_t(i))->setChecked(true); }

// --- accessors named after the controls ----------------------------------------

QString frmOption::Text2(int i) const { return m_Text2.at(std::size_t(i))->text(); }
void frmOption::setText2(int i, const QString &text) { m_Text2.at(std::size_t(i))->setText(text); }

bool frmOption::Check1() const { return m_Check1->isChecked(); }
void frmOption::setCheck1(bool checked) { m_Check1->setChecked(checked); }
quint32 frmOption::Command5Color(int i) const { return m_Command5.at(std::size_t(i))->color(); }
void frmOption::setCommand5Color(int i, quint32 bgr) { m_Command5.at(std::size_t(i))->setColor(bgr); }
int frmOption::Combo2() const { return m_Combo2->currentIndex(); }
bool frmOption::setCombo2(int index) { return setChoice(m_Combo2, index); }
bool frmOption::Check2() const { return m_Check2->isChecked(); }
void frmOption::setCheck2(bool checked) { m_Check2->setChecked(checked); }
bool frmOption::Option3(int i) const { return m_Option3.at(std::size_t(i))->isChecked(); }
void frmOption::setOption3(int i, bool selected) { setOptionButton(m_Option3.at(std::size_t(i)), selected); }
QString frmOption::txtSelectPanel(int i) const { return m_txtSelectPanel.at(std::size_t(i))->text(); }
void frmOption::setTxtSelectPanel(int i, const QString &text) { m_txtSelectPanel.at(std::size_t(i))->setText(text); }

quint32 frmOption::Command8Color(int i) const { return m_Command8.at(std::size_t(i))->color(); }
void frmOption::setCommand8Color(int i, quint32 bgr)
{
    m_Command8.at(std::size_t(i))->setColor(bgr);
    updateDegitSample();
}
bool frmOption::Check3(int i) const { return m_Check3.at(std::size_t(i))->isChecked(); }
void frmOption::setCheck3(int i, bool checked) { m_Check3.at(std::size_t(i))->setChecked(checked); }
int frmOption::Combo4(int i) const { return m_Combo4.at(std::size_t(i))->currentIndex(); }
bool frmOption::setCombo4(int i, int index) { return setChoice(m_Combo4.at(std::size_t(i)), index); }

quint32 frmOption::Command9Color(int i) const { return m_Command9.at(std::size_t(i))->color(); }
void frmOption::setCommand9Color(int i, quint32 bgr) { m_Command9.at(std::size_t(i))->setColor(bgr); }
int frmOption::Combo3() const { return m_Combo3->currentIndex(); }
bool frmOption::setCombo3(int index) { return setChoice(m_Combo3, index); }
bool frmOption::Check4() const { return m_Check4->isChecked(); }
void frmOption::setCheck4(bool checked) { m_Check4->setChecked(checked); }
int frmOption::Combo6() const { return m_Combo6->currentIndex(); }
bool frmOption::setCombo6(int index) { return setChoice(m_Combo6, index); }
int frmOption::Combo5() const { return m_Combo5->currentIndex(); }
bool frmOption::setCombo5(int index) { return setChoice(m_Combo5, index); }
bool frmOption::Check5() const { return m_Check5->isChecked(); }
void frmOption::setCheck5(bool checked) { m_Check5->setChecked(checked); }

QString frmOption::txtSelectSound(int i) const
{
    const QLineEdit *box = i >= 0 && i < SoundCount ? m_txtSelectSound[std::size_t(i)] : nullptr;
    return box ? box->text() : QString();
}
void frmOption::setTxtSelectSound(int i, const QString &text)
{
    if (QLineEdit *box = i >= 0 && i < SoundCount ? m_txtSelectSound[std::size_t(i)] : nullptr)
        box->setText(text);
}
bool frmOption::Option2(int i) const { return m_Option2.at(std::size_t(i))->isChecked(); }
void frmOption::setOption2(int i, bool selected) { setOptionButton(m_Option2.at(std::size_t(i)), selected); }
bool frmOption::Option6(int i) const { return m_Option6.at(std::size_t(i))->isChecked(); }
void frmOption::setOption6(int i, bool selected) { setOptionButton(m_Option6.at(std::size_t(i)), selected); }
bool frmOption::Option7(int i) const { return m_Option7.at(std::size_t(i))->isChecked(); }
void frmOption::setOption7(int i, bool selected) { setOptionButton(m_Option7.at(std::size_t(i)), selected); }
int frmOption::Combo1() const { return m_Combo1->currentIndex(); }
bool frmOption::setCombo1(int index) { return setChoice(m_Combo1, index); }

bool frmOption::chkUseSeiriPrev() const { return m_ticket.chkUseSeiriPrev->isChecked(); }
void frmOption::setChkUseSeiriPrev(bool checked) { m_ticket.chkUseSeiriPrev->setChecked(checked); }
QString frmOption::txtSeiriPlgDir() const { return m_ticket.txtSeiriPlgDir->text(); }
void frmOption::setTxtSeiriPlgDir(const QString &path) { m_ticket.txtSeiriPlgDir->setText(path); }
bool frmOption::Option4(int i) const { return m_ticket.Option4.at(std::size_t(i))->isChecked(); }
void frmOption::setOption4(int i, bool selected) { setOptionButton(m_ticket.Option4.at(std::size_t(i)), selected); }
QString frmOption::Label10() const { return m_ticket.Label10->text(); }
void frmOption::setLabel10(const QString &date) { m_ticket.Label10->setText(date); }

// --- OptionSource ----------------------------------------------------------------

QString frmOption::fareDataFolder() const { return Text2(0); }
QString frmOption::announcementFolder() const { return Text2(1); }
QString frmOption::soundPath(int index) const { return txtSelectSound(index); }
bool frmOption::stepSoundAlways() const { return Option2(0); }
int frmOption::stepSoundColumn() const { return Combo1() + 1; }
bool frmOption::stepSoundSynchronous() const { return Option6(0); }
bool frmOption::preAnnouncementAlways() const { return Option2(2); }
bool frmOption::preAnnouncementSynchronous() const { return Option7(0); }
InfoDigit frmOption::positionDigit() const { return {Check3(0), Combo4(0)}; }
bool frmOption::positionFromZero() const { return Check3(4); }
InfoDigit frmOption::ticketNumberDigit() const { return {Check3(1), Combo4(1)}; }
InfoDigit frmOption::routeNumberDigit() const { return {Check3(2), Combo4(2)}; }
InfoDigit frmOption::dataValueDigit() const { return {Check3(3), Combo4(3)}; }
int frmOption::dataValueColumn() const { return Combo4(4) + 1; }
int frmOption::tsugiwaChoice() const { return Combo6(); }
bool frmOption::ticketPreviewUsed() const { return chkUseSeiriPrev(); }
QString frmOption::ticketPluginPath() const { return txtSeiriPlgDir(); }
TicketDateMode frmOption::ticketDateMode() const
{
    // Without a selected button the ticket carries the fixed date.
    if (Option4(0))
        return TicketDateMode::SystemAtPrint;
    if (Option4(1))
        return TicketDateMode::SystemAtRouteSetting;
    return TicketDateMode::Fixed;
}
QString frmOption::fixedTicketDate() const { return Label10(); }

// --- the settings button ------------------------------------------------------------

void showOptionsModal(frmOption &dlg, QWidget &farePanel, QWidget &controlPanel)
{
    farePanel.setEnabled(false);
    controlPanel.setEnabled(false);
    // A dialog owned by either window would be disabled with it.
    dlg.setEnabled(true);
    dlg.exec();
    farePanel.setEnabled(true);
    controlPanel.setEnabled(true);
}

} // namespace yoruka::options
