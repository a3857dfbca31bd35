#include "options/frmOption.h"

#include "options/ColorButton.h"
#include "options/TabOrder.h"
#include "options/OptionLists.h"
#include "options/TicketPage.h"
#include "widgets/DegitCtl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>
#include <optional>
#include <stdexcept>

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

// An index the control arrays take, as their at() would: out of range throws.
int checkedIndex(int i, std::size_t size)
{
    if (i < 0 || std::size_t(i) >= size)
        throw std::out_of_range("option button index");
    return i;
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
}

frmOption::~frmOption() = default;

void frmOption::buildControls()
{
    if (m_built)
        return;
    buildPages();
    m_ticketPage = new TicketPage(this, m_ticket, m_dialogs);
    m_ticketPage->setPreviewTarget(m_previewTarget);

    // Creation steps: preview size, the number lists, the styles.
    m_DegitSample->setDegitSize(0);
    for (int i = 0; i < 4; ++i)
        m_Combo4[std::size_t(i)]->addItems(numberEntries(CellListSize));
    m_Combo4[4]->addItems(numberEntries(ColumnListSize));
    m_Combo1->addItems(numberEntries(ColumnListSize));
    AddComboItem();

    connectRules();
    m_built = true;
    applyValues();
    updateEnabling();
    updateDegitSample();
}

void frmOption::applyValues()
{
    const OptionValues &v = m_values;
    const auto setOptions = [](const auto &buttons, const auto &values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i])
                buttons[i]->setChecked(true);
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!values[i])
                setOptionButton(buttons[i], false);
    };
    m_Option1[std::size_t(v.page)]->setChecked(true);
    m_Option5[std::size_t(v.soundPage)]->setChecked(true);
    for (std::size_t i = 0; i < m_Text2.size(); ++i)
        m_Text2[i]->setText(v.Text2[i]);

    m_Check1->setChecked(v.Check1);
    for (std::size_t i = 0; i < m_Command5.size(); ++i)
        m_Command5[i]->setColor(v.Command5[i]);
    m_Combo2->setCurrentIndex(v.Combo2);
    m_Check2->setChecked(v.Check2);
    setOptions(m_Option3, v.Option3);
    for (std::size_t i = 0; i < m_txtSelectPanel.size(); ++i)
        m_txtSelectPanel[i]->setText(v.txtSelectPanel[i]);

    for (std::size_t i = 0; i < m_Command8.size(); ++i)
        m_Command8[i]->setColor(v.Command8[i]);
    for (std::size_t i = 0; i < m_Check3.size(); ++i)
        m_Check3[i]->setChecked(v.Check3[i]);
    for (std::size_t i = 0; i < m_Combo4.size(); ++i)
        m_Combo4[i]->setCurrentIndex(v.Combo4[i]);

    for (std::size_t i = 0; i < m_Command9.size(); ++i)
        m_Command9[i]->setColor(v.Command9[i]);
    m_Combo3->setCurrentIndex(v.Combo3);
    m_Check4->setChecked(v.Check4);
    m_Combo6->setCurrentIndex(v.Combo6);
    m_Combo5->setCurrentIndex(v.Combo5);
    m_Check5->setChecked(v.Check5);

    for (std::size_t i = 0; i < m_txtSelectSound.size(); ++i)
        if (QLineEdit *box = m_txtSelectSound[i])
            box->setText(v.txtSelectSound[i]);
    setOptions(m_Option2, v.Option2);
    setOptions(m_Option6, v.Option6);
    setOptions(m_Option7, v.Option7);
    m_Combo1->setCurrentIndex(v.Combo1);

    m_ticket.chkUseSeiriPrev->setChecked(v.chkUseSeiriPrev);
    m_ticket.txtSeiriPlgDir->setText(v.txtSeiriPlgDir);
    setOptions(m_ticket.Option4, v.Option4);
    m_ticket.Label10->setText(v.Label10);
    m_ticket.List1->addItems(v.pluginProperties);
    m_ticket.txtPlginComment->setPlainText(v.pluginComment);
}

void frmOption::setVisible(bool visible)
{
    if (visible)
        buildControls();
    QDialog::setVisible(visible);
}

TicketPageControls frmOption::ticketPage()
{
    buildControls();
    return m_ticket;
}

const widgets::DegitCtl &frmOption::DegitSample()
{
    buildControls();
    return *m_DegitSample;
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
    m_previewTarget = target;
    if (m_ticketPage)
        m_ticketPage->setPreviewTarget(target);
}

bool frmOption::SetPlgin(const QString &path)
{
    if (m_built)
        return m_ticketPage->SetPlgin(path);
    const std::optional<PluginPageText> page = loadPluginPage(path, m_previewTarget);
    if (!page)
        return false;
    if (page->comment)
        m_values.pluginComment = *page->comment;
    m_values.pluginProperties = page->properties;
    return true;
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
        const bool shown = Check1();
        for (int i = 1; i <= LabelCount; ++i)
            panel.setTicketLabelVisible(i, shown);

        panel.SeirikenNumSet(Combo2(), Check2() ? 1 : 0);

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
// Each accessor reads and writes the controls once they are built, the plain
// values before.

int frmOption::currentPage() const { return m_built ? m_Frame1->currentIndex() : m_values.page; }
void frmOption::setOption1(int page)
{
    if (page < 0 || page >= PageCount)
        return;
    if (m_built)
        m_Option1[std::size_t(page)]->setChecked(true);
    else
        m_values.page = page;
}
bool frmOption::Option5(int i) const
{
    if (m_built)
        return m_Option5.at(std::size_t(i))->isChecked();
    return m_values.soundPage == checkedIndex(i, m_Option5.size());
}
void frmOption::setOption5(int i)
{
    if (m_built)
        m_Option5.at(std::size_t(i))->setChecked(true);
    else
        m_values.soundPage = checkedIndex(i, m_Option5.size());
}

// --- accessors named after the controls ----------------------------------------

QString frmOption::Text2(int i) const
{
    return m_built ? m_Text2.at(std::size_t(i))->text() : m_values.Text2.at(std::size_t(i));
}
void frmOption::setText2(int i, const QString &text)
{
    if (m_built)
        m_Text2.at(std::size_t(i))->setText(text);
    else
        m_values.Text2.at(std::size_t(i)) = text.left(LineEditMaxLength);
}

bool frmOption::Check1() const { return m_built ? m_Check1->isChecked() : m_values.Check1; }
void frmOption::setCheck1(bool checked)
{
    if (m_built)
        m_Check1->setChecked(checked);
    else
        m_values.Check1 = checked;
}
quint32 frmOption::Command5Color(int i) const
{
    return m_built ? m_Command5.at(std::size_t(i))->color() : m_values.Command5.at(std::size_t(i));
}
void frmOption::setCommand5Color(int i, quint32 bgr)
{
    if (m_built)
        m_Command5.at(std::size_t(i))->setColor(bgr);
    else
        m_values.Command5.at(std::size_t(i)) = bgr & 0xFFFFFF;
}
int frmOption::Combo2() const { return m_built ? m_Combo2->currentIndex() : m_values.Combo2; }
bool frmOption::setCombo2(int index)
{
    return m_built ? setChoice(m_Combo2, index) : setListChoice(m_values.Combo2, index, int(ticketStyleEntries().size()));
}
bool frmOption::Check2() const { return m_built ? m_Check2->isChecked() : m_values.Check2; }
void frmOption::setCheck2(bool checked)
{
    if (m_built)
        m_Check2->setChecked(checked);
    else
        m_values.Check2 = checked;
}
bool frmOption::Option3(int i) const
{
    return m_built ? m_Option3.at(std::size_t(i))->isChecked() : m_values.Option3.at(std::size_t(i));
}
void frmOption::setOption3(int i, bool selected)
{
    if (m_built)
        setOptionButton(m_Option3.at(std::size_t(i)), selected);
    else
        setGroupedOption(m_values.Option3, Option3Pairs, i, selected);
}
QString frmOption::txtSelectPanel(int i) const
{
    return m_built ? m_txtSelectPanel.at(std::size_t(i))->text() : m_values.txtSelectPanel.at(std::size_t(i));
}
void frmOption::setTxtSelectPanel(int i, const QString &text)
{
    if (m_built)
        m_txtSelectPanel.at(std::size_t(i))->setText(text);
    else
        m_values.txtSelectPanel.at(std::size_t(i)) = text.left(LineEditMaxLength);
}

quint32 frmOption::Command8Color(int i) const
{
    return m_built ? m_Command8.at(std::size_t(i))->color() : m_values.Command8.at(std::size_t(i));
}
void frmOption::setCommand8Color(int i, quint32 bgr)
{
    if (!m_built) {
        m_values.Command8.at(std::size_t(i)) = bgr & 0xFFFFFF;
        return;
    }
    m_Command8.at(std::size_t(i))->setColor(bgr);
    updateDegitSample();
}
bool frmOption::Check3(int i) const
{
    return m_built ? m_Check3.at(std::size_t(i))->isChecked() : m_values.Check3.at(std::size_t(i));
}
void frmOption::setCheck3(int i, bool checked)
{
    if (m_built)
        m_Check3.at(std::size_t(i))->setChecked(checked);
    else
        m_values.Check3.at(std::size_t(i)) = checked;
}
int frmOption::Combo4(int i) const
{
    return m_built ? m_Combo4.at(std::size_t(i))->currentIndex() : m_values.Combo4.at(std::size_t(i));
}
bool frmOption::setCombo4(int i, int index)
{
    if (m_built)
        return setChoice(m_Combo4.at(std::size_t(i)), index);
    return setListChoice(m_values.Combo4.at(std::size_t(i)), index, i == 4 ? ColumnListSize : CellListSize);
}

quint32 frmOption::Command9Color(int i) const
{
    return m_built ? m_Command9.at(std::size_t(i))->color() : m_values.Command9.at(std::size_t(i));
}
void frmOption::setCommand9Color(int i, quint32 bgr)
{
    if (m_built)
        m_Command9.at(std::size_t(i))->setColor(bgr);
    else
        m_values.Command9.at(std::size_t(i)) = bgr & 0xFFFFFF;
}
int frmOption::Combo3() const { return m_built ? m_Combo3->currentIndex() : m_values.Combo3; }
bool frmOption::setCombo3(int index)
{
    return m_built ? setChoice(m_Combo3, index) : setListChoice(m_values.Combo3, index, int(chimeiFontEntries().size()));
}
bool frmOption::Check4() const { return m_built ? m_Check4->isChecked() : m_values.Check4; }
void frmOption::setCheck4(bool checked)
{
    if (m_built)
        m_Check4->setChecked(checked);
    else
        m_values.Check4 = checked;
}
int frmOption::Combo6() const { return m_built ? m_Combo6->currentIndex() : m_values.Combo6; }
bool frmOption::setCombo6(int index)
{
    return m_built ? setChoice(m_Combo6, index) : setListChoice(m_values.Combo6, index, int(tsugiwaModeEntries().size()));
}
int frmOption::Combo5() const { return m_built ? m_Combo5->currentIndex() : m_values.Combo5; }
bool frmOption::setCombo5(int index)
{
    return m_built ? setChoice(m_Combo5, index) : setListChoice(m_values.Combo5, index, int(tsugiwaFontEntries().size()));
}
bool frmOption::Check5() const { return m_built ? m_Check5->isChecked() : m_values.Check5; }
void frmOption::setCheck5(bool checked)
{
    if (m_built)
        m_Check5->setChecked(checked);
    else
        m_values.Check5 = checked;
}

QString frmOption::txtSelectSound(int i) const
{
    if (i < 0 || i >= SoundCount || i == UnusedSound)
        return QString();
    return m_built ? m_txtSelectSound[std::size_t(i)]->text() : m_values.txtSelectSound[std::size_t(i)];
}
void frmOption::setTxtSelectSound(int i, const QString &text)
{
    if (i < 0 || i >= SoundCount || i == UnusedSound)
        return;
    if (m_built)
        m_txtSelectSound[std::size_t(i)]->setText(text);
    else
        m_values.txtSelectSound[std::size_t(i)] = text.left(LineEditMaxLength);
}
bool frmOption::Option2(int i) const
{
    return m_built ? m_Option2.at(std::size_t(i))->isChecked() : m_values.Option2.at(std::size_t(i));
}
void frmOption::setOption2(int i, bool selected)
{
    if (m_built)
        setOptionButton(m_Option2.at(std::size_t(i)), selected);
    else
        setGroupedOption(m_values.Option2, Option2Pairs, i, selected);
}
bool frmOption::Option6(int i) const
{
    return m_built ? m_Option6.at(std::size_t(i))->isChecked() : m_values.Option6.at(std::size_t(i));
}
void frmOption::setOption6(int i, bool selected)
{
    if (m_built)
        setOptionButton(m_Option6.at(std::size_t(i)), selected);
    else
        setGroupedOption(m_values.Option6, oneGroup<2>(), i, selected);
}
bool frmOption::Option7(int i) const
{
    return m_built ? m_Option7.at(std::size_t(i))->isChecked() : m_values.Option7.at(std::size_t(i));
}
void frmOption::setOption7(int i, bool selected)
{
    if (m_built)
        setOptionButton(m_Option7.at(std::size_t(i)), selected);
    else
        setGroupedOption(m_values.Option7, oneGroup<2>(), i, selected);
}
int frmOption::Combo1() const { return m_built ? m_Combo1->currentIndex() : m_values.Combo1; }
bool frmOption::setCombo1(int index)
{
    return m_built ? setChoice(m_Combo1, index) : setListChoice(m_values.Combo1, index, ColumnListSize);
}

bool frmOption::chkUseSeiriPrev() const { return m_built ? m_ticket.chkUseSeiriPrev->isChecked() : m_values.chkUseSeiriPrev; }
void frmOption::setChkUseSeiriPrev(bool checked)
{
    if (m_built)
        m_ticket.chkUseSeiriPrev->setChecked(checked);
    else
        m_values.chkUseSeiriPrev = checked;
}
QString frmOption::txtSeiriPlgDir() const { return m_built ? m_ticket.txtSeiriPlgDir->text() : m_values.txtSeiriPlgDir; }
void frmOption::setTxtSeiriPlgDir(const QString &path)
{
    if (m_built)
        m_ticket.txtSeiriPlgDir->setText(path);
    else
        m_values.txtSeiriPlgDir = path.left(LineEditMaxLength);
}
bool frmOption::Option4(int i) const
{
    return m_built ? m_ticket.Option4.at(std::size_t(i))->isChecked() : m_values.Option4.at(std::size_t(i));
}
void frmOption::setOption4(int i, bool selected)
{
    if (m_built)
        setOptionButton(m_ticket.Option4.at(std::size_t(i)), selected);
    else
        setGroupedOption(m_values.Option4, oneGroup<3>(), i, selected);
}
QString frmOption::Label10() const { return m_built ? m_ticket.Label10->text() : m_values.Label10; }
void frmOption::setLabel10(const QString &date)
{
    if (m_built)
        m_ticket.Label10->setText(date);
    else
        m_values.Label10 = date;
}

// --- board::OptionSource ----------------------------------------------------------------

QString frmOption::fareDataFolder() const { return Text2(0); }
QString frmOption::announcementFolder() const { return Text2(1); }
QString frmOption::soundPath(int index) const { return txtSelectSound(index); }
bool frmOption::stepSoundAlways() const { return Option2(0); }
int frmOption::stepSoundColumn() const { return Combo1() + 1; }
bool frmOption::stepSoundSynchronous() const { return Option6(0); }
bool frmOption::preAnnouncementAlways() const { return Option2(2); }
bool frmOption::preAnnouncementSynchronous() const { return Option7(0); }
board::InfoDigit frmOption::positionDigit() const { return {Check3(0), Combo4(0)}; }
bool frmOption::positionFromZero() const { return Check3(4); }
board::InfoDigit frmOption::ticketNumberDigit() const { return {Check3(1), Combo4(1)}; }
board::InfoDigit frmOption::routeNumberDigit() const { return {Check3(2), Combo4(2)}; }
board::InfoDigit frmOption::dataValueDigit() const { return {Check3(3), Combo4(3)}; }
int frmOption::dataValueColumn() const { return Combo4(4) + 1; }
int frmOption::tsugiwaChoice() const { return Combo6(); }
bool frmOption::ticketPreviewUsed() const { return chkUseSeiriPrev(); }
QString frmOption::ticketPluginPath() const { return txtSeiriPlgDir(); }
board::TicketDateMode frmOption::ticketDateMode() const
{
    // Without a selected button the ticket carries the fixed date.
    if (Option4(0))
        return board::TicketDateMode::SystemAtPrint;
    if (Option4(1))
        return board::TicketDateMode::SystemAtRouteSetting;
    return board::TicketDateMode::Fixed;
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
