/*
 * Connects the controls of the options dialog to an OptionsModel in both directions. showModel
 * copies the model's values into the controls, while connectWriteThrough and GetBtnColor send the
 * user's changes back. Both directions share the m_showing guard: while it is set, control signals
 * write nothing to the model and showModel returns at once. The controls are built on first need,
 * by setVisible, ticketPage or DegitSample, and until then the model can change without them.
 * Command4_Click applies the model to the panels through SetProp and closes the dialog.
 */
#include "options/frmOption.h"

#include "options/ApplyOptions.h"
#include "options/ColorButton.h"
#include "options/OptionLists.h"
#include "options/TabOrder.h"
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

namespace yoruka::options {

namespace {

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
    // An exclusive group refuses to uncheck its selected button, so exclusivity is lifted for this
    // one call and restored only if it was on before.
    if (exclusive)
        group->setExclusive(false);
    button->setChecked(false);
    if (exclusive)
        group->setExclusive(true);
}

// Each control is set only where it differs: setting a line edit's own text
// again would move the cursor of someone typing in it.
void showValue(QLineEdit *edit, const QString &text)
{
    if (edit && edit->text() != text)
        edit->setText(text);
}

void showValue(QAbstractButton *box, bool checked)
{
    if (box->isChecked() != checked)
        box->setChecked(checked);
}

void showValue(QComboBox *list, int choice)
{
    if (list->currentIndex() != choice)
        list->setCurrentIndex(choice);
}

// Selected buttons first, so that clearing one never relies on its group.
template<class Buttons, class Values>
void showOptions(const Buttons &buttons, const Values &values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] && !buttons[i]->isChecked())
            buttons[i]->setChecked(true);
    // After a move from button 0 to button 2 an exclusive group has already cleared 0, and this
    // loop changes nothing; it matters when no value is selected or the buttons are not exclusive.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i])
            setOptionButton(buttons[i], false);
}

// The result tells showModel whether the digit preview has to take its colours again.
template<std::size_t N>
bool showColours(const std::array<ColorButton *, N> &buttons, const std::array<quint32, N> &colours)
{
    bool changed = false;
    for (std::size_t i = 0; i < N; ++i)
        if (buttons[i]->color() != colours[i]) {
            buttons[i]->setColor(colours[i]);
            changed = true;
        }
    return changed;
}

QStringList lines(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

} // namespace

frmOption::frmOption(QWidget *parent) : frmOption(*new OptionsModel, parent)
{
    // Makes the dialog the owner of the model created above, so that the two are deleted together;
    // a model passed in by reference stays with its caller.
    m_model->setParent(this);
}

frmOption::frmOption(OptionsModel &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(&options),
      m_dialogs(CompanionDialogs::standard())
{
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("オプション"));
    // Until buildControls has run, showModel returns early; changes made before then are picked up
    // by the call near the end of buildControls.
    connect(m_model, &OptionsModel::changed, this, &frmOption::showModel);
}

frmOption::~frmOption()
{
    // Controls going away write nothing, and show nothing any more.
    m_showing = true;
    m_built = false;
}

void frmOption::buildControls()
{
    // setVisible, ticketPage and DegitSample all come through here, so a repeated call must do
    // nothing.
    if (m_built)
        return;
    // Nothing the building does to the controls is a change of the options.
    m_showing = true;
    buildPages();
    m_ticketPage = new TicketPage(this, m_ticket, m_dialogs, *m_model);
    // A target set before the controls existed was only stored in m_previewTarget; it is handed on
    // here.
    m_ticketPage->setPreviewTarget(m_previewTarget);

    // Creation steps: preview size, the number lists, the styles.
    m_DegitSample->setDegitSize(0);
    // The lists are filled before showModel runs, since setCurrentIndex can only select an entry
    // that exists.
    for (int i = 0; i < 4; ++i)
        m_Combo4[std::size_t(i)]->addItems(numberEntries(kCellListSize));
    m_Combo4[4]->addItems(numberEntries(kColumnListSize));
    m_Combo1->addItems(numberEntries(kColumnListSize));
    AddComboItem();

    connectRules();
    connectWriteThrough();
    // m_built must be true and m_showing false before showModel is called, because it returns at
    // once otherwise.
    m_built = true;
    m_showing = false;
    showModel();
    // These two are called outright because showModel sets off their work only through a change: a
    // control that already matches the model emits no signal and reports no new colour.
    updateEnabling();
    updateDegitSample();
}

void frmOption::showModel()
{
    // A change reported while the controls are being filled is dropped here, and the guard set
    // below keeps the controls' own signals from writing half-shown values back.
    if (!m_built || m_showing)
        return;
    m_showing = true;
    const OptionValues &v = m_model->values();
    showValue(m_Option1[std::size_t(v.page)], true);
    showValue(m_Option5[std::size_t(v.soundPage)], true);
    for (std::size_t i = 0; i < m_Text2.size(); ++i)
        showValue(m_Text2[i], v.Text2[i]);

    showValue(m_Check1, v.Check1);
    showColours(m_Command5, v.Command5);
    showValue(m_Combo2, v.Combo2);
    showValue(m_Check2, v.Check2);
    showOptions(m_Option3, v.Option3);
    for (std::size_t i = 0; i < m_txtSelectPanel.size(); ++i)
        showValue(m_txtSelectPanel[i], v.txtSelectPanel[i]);

    const bool digitColours = showColours(m_Command8, v.Command8);
    for (std::size_t i = 0; i < m_Check3.size(); ++i)
        showValue(m_Check3[i], v.Check3[i]);
    for (std::size_t i = 0; i < m_Combo4.size(); ++i)
        showValue(m_Combo4[i], v.Combo4[i]);

    showColours(m_Command9, v.Command9);
    showValue(m_Combo3, v.Combo3);
    showValue(m_Check4, v.Check4);
    showValue(m_Combo6, v.Combo6);
    showValue(m_Combo5, v.Combo5);
    showValue(m_Check5, v.Check5);

    for (std::size_t i = 0; i < m_txtSelectSound.size(); ++i)
        showValue(m_txtSelectSound[i], v.txtSelectSound[i]);
    showOptions(m_Option2, v.Option2);
    showOptions(m_Option6, v.Option6);
    showOptions(m_Option7, v.Option7);
    showValue(m_Combo1, v.Combo1);

    showValue(m_ticket.chkUseSeiriPrev, v.chkUseSeiriPrev);
    showValue(m_ticket.txtSeiriPlgDir, v.txtSeiriPlgDir);
    showOptions(m_ticket.Option4, v.Option4);
    if (m_ticket.Label10->text() != v.Label10)
        m_ticket.Label10->setText(v.Label10);
    // The list is refilled only when its lines differ, so that an unrelated change of the options
    // does not lose its selection and scroll position.
    if (lines(*m_ticket.List1) != v.pluginProperties) {
        m_ticket.List1->clear();
        m_ticket.List1->addItems(v.pluginProperties);
    }
    if (m_ticket.txtPlginComment->toPlainText() != v.pluginComment)
        m_ticket.txtPlginComment->setPlainText(v.pluginComment);
    m_showing = false;
    if (digitColours)
        updateDegitSample();
}

void frmOption::connectWriteThrough()
{
    // The lambdas below hold this plain pointer, so a model supplied by the caller has to live as
    // long as the controls can send signals.
    OptionsModel *o = m_model;
    // Each control writes its value as the user changes it. A radio button
    // writes only its selection: the one its group clears follows from it.
    const auto onText = [this](QLineEdit *edit, auto set) {
        if (edit)
            connect(edit, &QLineEdit::textChanged, this, [this, set](const QString &text) {
                // The guard is read when the signal arrives, not when it is connected, so text set
                // by showModel is displayed without being written back.
                if (!m_showing)
                    set(text);
            });
    };
    const auto onCheck = [this](QAbstractButton *box, auto set) {
        connect(box, &QAbstractButton::toggled, this, [this, set](bool checked) {
            if (!m_showing)
                set(checked);
        });
    };
    const auto onSelect = [this](QAbstractButton *button, auto select) {
        connect(button, &QAbstractButton::toggled, this, [this, select](bool selected) {
            if (selected && !m_showing)
                select();
        });
    };
    const auto onChoice = [this](QComboBox *list, auto set) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, set](int index) {
            if (!m_showing)
                set(index);
        });
    };

    for (int i = 0; i < kPageCount; ++i)
        onSelect(m_Option1[std::size_t(i)], [o, i] { o->setOption1(i); });
    for (int i = 0; i < 2; ++i)
        onSelect(m_Option5[std::size_t(i)], [o, i] { o->setOption5(i); });
    for (int i = 0; i < 2; ++i)
        onText(m_Text2[std::size_t(i)], [o, i](const QString &t) { o->setText2(i, t); });

    onCheck(m_Check1, [o](bool b) { o->setCheck1(b); });
    onChoice(m_Combo2, [o](int v) { o->setCombo2(v); });
    onCheck(m_Check2, [o](bool b) { o->setCheck2(b); });
    for (int i = 0; i < 8; ++i)
        onSelect(m_Option3[std::size_t(i)], [o, i] { o->setOption3(i, true); });
    for (int i = 0; i < 3; ++i)
        onText(m_txtSelectPanel[std::size_t(i)], [o, i](const QString &t) { o->setTxtSelectPanel(i, t); });

    for (int i = 0; i < 5; ++i) {
        onCheck(m_Check3[std::size_t(i)], [o, i](bool b) { o->setCheck3(i, b); });
        onChoice(m_Combo4[std::size_t(i)], [o, i](int v) { o->setCombo4(i, v); });
    }

    onChoice(m_Combo3, [o](int v) { o->setCombo3(v); });
    onCheck(m_Check4, [o](bool b) { o->setCheck4(b); });
    onChoice(m_Combo6, [o](int v) { o->setCombo6(v); });
    onChoice(m_Combo5, [o](int v) { o->setCombo5(v); });
    onCheck(m_Check5, [o](bool b) { o->setCheck5(b); });

    for (int i = 0; i < kSoundCount; ++i)
        onText(m_txtSelectSound[std::size_t(i)], [o, i](const QString &t) { o->setTxtSelectSound(i, t); });
    for (int i = 0; i < 4; ++i)
        onSelect(m_Option2[std::size_t(i)], [o, i] { o->setOption2(i, true); });
    for (int i = 0; i < 2; ++i) {
        onSelect(m_Option6[std::size_t(i)], [o, i] { o->setOption6(i, true); });
        onSelect(m_Option7[std::size_t(i)], [o, i] { o->setOption7(i, true); });
    }
    onChoice(m_Combo1, [o](int v) { o->setCombo1(v); });

    onCheck(m_ticket.chkUseSeiriPrev, [o](bool b) { o->setChkUseSeiriPrev(b); });
    onText(m_ticket.txtSeiriPlgDir, [o](const QString &t) { o->setTxtSeiriPlgDir(t); });
    for (int i = 0; i < 3; ++i)
        onSelect(m_ticket.Option4[std::size_t(i)], [o, i] { o->setOption4(i, true); });
}

void frmOption::setVisible(bool visible)
{
    // Building comes before the base call, so that the dialog is first shown with its controls in
    // place; hiding a dialog that was never shown builds nothing.
    if (visible)
        buildControls();
    QDialog::setVisible(visible);
}

TicketPageControls frmOption::ticketPage()
{
    // The caller gets a copy of the control pointers, and a copy taken before the build would not
    // hold the finished controls.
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
    // The pointers are only stored here and passed on by SetProp, so both targets must still exist
    // when the options are applied.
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
    // Goes through the model and not m_ticketPage, so a plugin can be loaded before the controls
    // exist; showModel fills in the page text once they are built.
    return options::SetPlgin(*m_model, path, m_previewTarget);
}

void frmOption::AddComboItem()
{
    m_Combo2->clear();
    m_Combo2->addItems(ticketStyleEntries());
    // Entry 0 is only a starting point: showModel, called later in buildControls, selects the
    // model's own choice.
    m_Combo2->setCurrentIndex(0);
}

void frmOption::connectRules()
{
    // A page change toggles two buttons, one off and one on, and only the one switched on names
    // the page. There is no m_showing test, so a page set by showModel switches the stack as well.
    connect(m_pageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_Frame1->setCurrentIndex(id);
    });
    connect(m_soundPageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            m_Frame2->setCurrentIndex(id);
    });

    // The enabling follows the values whether the user or the code changes them.
    const std::initializer_list<QAbstractButton *> ruled{
        m_Check1, m_Option3[0], m_Check3[0], m_Check3[1], m_Check3[2], m_Check3[3], m_ticket.chkUseSeiriPrev};
    // A button that updateEnabling reads must be in the list above, or the controls depending on
    // it will not follow its changes.
    for (QAbstractButton *b : ruled)
        connect(b, &QAbstractButton::toggled, this, &frmOption::updateEnabling);

    for (int i = 0; i < 2; ++i) {
        connect(m_Command3[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            // The path goes into the line edit, whose textChanged signal then writes it to the
            // model; an empty answer leaves the old path standing.
            const QString path = GetPathString();
            if (!path.isEmpty())
                m_Text2[std::size_t(i)]->setText(path);
        });
        connect(m_Command10[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            if (m_dialogs.openFolder)
                m_dialogs.openFolder(m_Text2[std::size_t(i)]->text());
        });
    }
    for (int i = 0; i < kSoundCount; ++i) {
        if (QPushButton *b = m_cmdSelectSound[std::size_t(i)])
            connect(b, &QPushButton::clicked, this,
                    [this, i] { pickFile(m_txtSelectSound[std::size_t(i)], soundFileFilter(), kSoundPickTitle); });
    }
    for (int i = 0; i < 3; ++i)
        connect(m_Command6[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { pickFile(m_txtSelectPanel[std::size_t(i)], panelPictureFilter(), kPanelPickTitle); });
    OptionsModel *o = m_model;
    for (int i = 0; i < 3; ++i) {
        ColorButton *label = m_Command5[std::size_t(i)], *digit = m_Command8[std::size_t(i)],
                    *name = m_Command9[std::size_t(i)];
        connect(label, &QPushButton::clicked, this,
                [this, o, label, i] { GetBtnColor(label, [o, i](quint32 c) { o->setCommand5Color(i, c); }); });
        connect(digit, &QPushButton::clicked, this,
                [this, o, digit, i] { GetBtnColor(digit, [o, i](quint32 c) { o->setCommand8Color(i, c); }); });
        connect(name, &QPushButton::clicked, this,
                [this, o, name, i] { GetBtnColor(name, [o, i](quint32 c) { o->setCommand9Color(i, c); }); });
    }

    connect(m_Command4, &QPushButton::clicked, this, &frmOption::Command4_Click);
}

void frmOption::updateEnabling()
{
    m_Frame3->setEnabled(m_Check1->isChecked());

    // True when another Option3 button, or none, is selected; the Frame6 groups are then both
    // visible and usable.
    const bool perState = !m_Option3[0]->isChecked();
    for (QGroupBox *frame : m_Frame6) {
        frame->setEnabled(perState);
        frame->setVisible(perState);
    }

    // Boxes and lists do not pair up by index throughout: Check3[3] governs both Combo4[3] and
    // Combo4[4], while Check3[4] has no list and itself depends on Check3[0].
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
    // An absent folder dialog gives the same empty path as an empty answer, so callers need only
    // one test.
    return m_dialogs.folder ? m_dialogs.folder(this, kFolderPrompt) : QString();
}

void frmOption::pickFile(QLineEdit *target, const QString &filter, const QString &title)
{
    if (!m_dialogs.file)
        return;
    const QString path = m_dialogs.file(this, 0, filter, QString(), title);
    if (!path.isEmpty())
        target->setText(path);
}

// A confirmed colour is written to the options, and the button (and for the
// digit colours the preview) follows from there.
template<class Set>
void frmOption::GetBtnColor(ColorButton *button, Set set)
{
    // The dialog works on this local copy, so a result of 0 leaves the button's colour and the
    // model's value as they were.
    quint32 colour = button->color();
    if (!m_dialogs.color || m_dialogs.color(this, colour, m_model->CustColors()) == 0)
        return;
    set(colour);
}

void frmOption::updateDegitSample()
{
    // Reads the buttons and not the model, so the buttons must be up to date first; showModel
    // therefore calls this after it has set their colours.
    m_DegitSample->setBackColor(m_Command8[0]->color());
    m_DegitSample->setBaseForeColor(m_Command8[1]->color());
    m_DegitSample->setDegitForeColor(m_Command8[2]->color());
}

void frmOption::Command4_Click()
{
    // The options are applied before the dialog closes, so exec in showOptionsModal returns with
    // SetProp already done.
    SetProp();
    accept();
}

void frmOption::SetProp()
{
    options::SetProp(*m_model, m_farePanel, m_controlPanel);
}

// --- the settings button ------------------------------------------------------------

void showOptionsModal(frmOption &dlg, QWidget &farePanel, QWidget &controlPanel)
{
    farePanel.setEnabled(false);
    controlPanel.setEnabled(false);
    // A dialog owned by either window would be disabled with it.
    dlg.setEnabled(true);
    dlg.exec();
    // exec returns only when the dialog has closed, so both windows stay disabled for just that
    // time, whether it was accepted or rejected.
    farePanel.setEnabled(true);
    controlPanel.setEnabled(true);
}

} // namespace yoruka::options
