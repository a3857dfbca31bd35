/*
 * Runs the options dialog as a two-way view of an OptionsModel. Controls are built late, on first
 * show or first request, and found by option id in m_controls; the option table's kind decides how
 * each is read and set. A user's change goes from the control to the model, whose signals come
 * back through showOption, showPages and showPluginText. m_built keeps those from touching
 * controls that do not exist yet, and m_showing stops values being written back while the code
 * sets them. Confirming pushes the model's values into the fare panel and the control panel.
 */
#include "options/OptionsDialog.h"

#include "options/ApplyOptions.h"
#include "options/ColorButton.h"
#include "options/OptionLists.h"
#include "options/TicketPage.h"
#include "widgets/SegmentDisplay.h"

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

using settings::FieldKind;
using settings::kOptionTable;
using settings::OptionRow;

namespace {

// An option button can be cleared by the settings file, which leaves its
// exclusive group with nothing selected.
void setOptionButton(QAbstractButton *button, bool selected)
{
    // Selecting a button lets its group clear the previous one, and clearing a button that is
    // already clear changes nothing, so neither case needs the detour below.
    if (selected || !button->isChecked()) {
        button->setChecked(selected);
        return;
    }
    QButtonGroup *group = button->group();
    const bool exclusive = group && group->exclusive();
    // An exclusive QButtonGroup refuses to uncheck its checked button, so exclusivity is lifted
    // for the one call. Turning it on again does not select a button, and the group stays empty.
    if (exclusive)
        group->setExclusive(false);
    button->setChecked(false);
    if (exclusive)
        group->setExclusive(true);
}

QStringList lines(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

bool isDigitColour(OptionId id)
{
    return id == OptionId::DigitBackColour || id == OptionId::DigitUnlitColour || id == OptionId::DigitLitColour;
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent) : OptionsDialog(*new OptionsModel, parent)
{
    // The model is made before the QObject base exists, so it can only be given its parent here.
    // From then on the dialog owns it and deletes it.
    m_model->setParent(this);
}

// The customised window flags ask for a title bar without a close button, in keeping with
// reject(), which does nothing. The model's signals are connected before there are controls; the
// slots return until m_built is set, and buildControls then reads every option afresh.
OptionsDialog::OptionsDialog(OptionsModel &options, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_model(&options),
      m_dialogs(CompanionDialogs::standard())
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(QStringLiteral("オプション"));
    connect(m_model, &OptionsModel::optionChanged, this, &OptionsDialog::showOption);
    connect(m_model, &OptionsModel::pageChanged, this, &OptionsDialog::showPages);
    connect(m_model, &OptionsModel::pluginTextChanged, this, &OptionsDialog::showPluginText);
}

OptionsDialog::~OptionsDialog()
{
    // Controls going away write nothing, and show nothing any more.
    m_showing = true;
    m_built = false;
}

void OptionsDialog::buildControls()
{
    if (m_built)
        return;
    // Nothing the building does to the controls is a change of the options.
    m_showing = true;
    buildPages();
    // TicketPage is given the pointers in m_ticket, so it has to come after buildPages. A preview
    // target set before the build was only stored and is handed on now.
    m_ticketPage = new TicketPage(this, m_ticket, m_dialogs, *m_model);
    m_ticketPage->setPreviewTarget(m_previewTarget);
    m_digitSample->setDegitSize(0);
    fillTicketStyles();

    connectRules();
    bindControls();
    // Both flags must be switched before the loop, because showOption returns at once while
    // m_built is false or m_showing is true, and the controls would keep their starting values.
    m_built = true;
    m_showing = false;
    for (const OptionRow &tableRow : kOptionTable)
        showOption(tableRow.id);
    showPages();
    showPluginText();
    // Needed even after the loop: a control that already matched the model was not toggled, so
    // nothing has yet set the enabling that depends on it.
    updateEnabling();
    updateDigitSample();
}

QWidget *OptionsDialog::control(OptionId id)
{
    buildControls();
    return m_controls[std::size_t(id)];
}

// Each control writes its value as the user changes it, but not while the
// controls are being set from the options. An option button writes only its
// selection: the one its group clears follows from it.
void OptionsDialog::bindControls()
{
    OptionsModel *o = m_model;
    const auto onChange = [this](auto *widget, auto signal, auto write) {
        // The flag is tested when the signal arrives, not when it is connected, so one connection
        // serves both the user's changes and the code's own.
        connect(widget, signal, this, [this, write](auto value) {
            if (!m_showing)
                write(value);
        });
    };
    // The casts below are unchecked. They hold only as long as the widget built for an option is
    // of the class its kind in the table calls for.
    for (const OptionRow &tableRow : kOptionTable) {
        const OptionId id = tableRow.id;
        QWidget *w = m_controls[std::size_t(id)];
        switch (tableRow.kind) {
        case FieldKind::Text:
            onChange(static_cast<QLineEdit *>(w), &QLineEdit::textChanged,
                     [o, id](const QString &text) { o->setText(id, text); });
            break;
        case FieldKind::Check:
            onChange(static_cast<QAbstractButton *>(w), &QAbstractButton::toggled,
                     [o, id](bool on) { o->set(id, on); });
            break;
        case FieldKind::Option:
            onChange(static_cast<QAbstractButton *>(w), &QAbstractButton::toggled, [o, id](bool on) {
                if (on)
                    o->set(id, true);
            });
            break;
        case FieldKind::Choice:
            onChange(static_cast<QComboBox *>(w), &QComboBox::currentIndexChanged,
                     [o, id](int index) { o->setChoice(id, index); });
            break;
        case FieldKind::Colour:
            // A confirmed colour is written to the options, and the button
            // (and for the digit colours the preview) follows from there.
            connect(static_cast<QPushButton *>(w), &QPushButton::clicked, this, [this, id] { pickColour(id); });
            break;
        default: // the fixed date has a picker of its own (TicketPage)
            break;
        }
    }
}

// A control is set only where it differs: setting a line edit's own text
// again would move the cursor of someone typing in it.
void OptionsDialog::showOption(OptionId id)
{
    if (!m_built || m_showing)
        return;
    // Setting a control fires its change signal, and with the flag up bindControls' handlers
    // ignore it. When the user types, the option's change arrives here with the edit already
    // holding that text, so the comparison leaves it alone. Signals that only drive enabling are
    // not held back.
    m_showing = true;
    QWidget *w = m_controls[std::size_t(id)];
    switch (settings::optionRow(id).kind) {
    case FieldKind::Text:
        if (auto *edit = static_cast<QLineEdit *>(w); edit->text() != m_model->text(id))
            edit->setText(m_model->text(id));
        break;
    case FieldKind::Date:
        if (auto *label = static_cast<QLabel *>(w); label->text() != m_model->text(id))
            label->setText(m_model->text(id));
        break;
    case FieldKind::Check:
        if (auto *box = static_cast<QAbstractButton *>(w); box->isChecked() != m_model->isSet(id))
            box->setChecked(m_model->isSet(id));
        break;
    case FieldKind::Option:
        // A plain setChecked(false) would have no effect on the selected button of an exclusive
        // group, hence the helper.
        if (auto *button = static_cast<QAbstractButton *>(w); button->isChecked() != m_model->isSet(id))
            setOptionButton(button, m_model->isSet(id));
        break;
    case FieldKind::Choice:
        if (auto *box = static_cast<QComboBox *>(w); box->currentIndex() != m_model->choice(id))
            box->setCurrentIndex(m_model->choice(id));
        break;
    case FieldKind::Colour:
        static_cast<ColorButton *>(w)->setColor(m_model->colour(id));
        break;
    default:
        break;
    }
    m_showing = false;
    if (isDigitColour(id))
        updateDigitSample();
}

void OptionsDialog::showPages()
{
    if (!m_built)
        return;
    // Checking the button is enough: the group's idToggled handler from connectRules turns the
    // stack to the page.
    m_pageButtons[std::size_t(m_model->currentPage())]->setChecked(true);
    m_soundPageButtons[std::size_t(m_model->soundPage())]->setChecked(true);
}

void OptionsDialog::showPluginText()
{
    if (!m_built)
        return;
    // The list is refilled only when its lines differ, so an unchanged text keeps the user's
    // selection and scroll position.
    if (lines(*m_ticket.pluginProperties) != m_model->pluginProperties()) {
        m_ticket.pluginProperties->clear();
        m_ticket.pluginProperties->addItems(m_model->pluginProperties());
    }
    if (m_ticket.pluginComment->toPlainText() != m_model->pluginComment())
        m_ticket.pluginComment->setPlainText(m_model->pluginComment());
}

// show() and exec() both come through here, so the controls exist before the window appears.
// Hiding a dialog that was never shown builds nothing.
void OptionsDialog::setVisible(bool visible)
{
    if (visible)
        buildControls();
    QDialog::setVisible(visible);
}

TicketPageControls OptionsDialog::ticketPage()
{
    buildControls();
    return m_ticket;
}

const widgets::SegmentDisplay &OptionsDialog::digitSample()
{
    buildControls();
    return *m_digitSample;
}

void OptionsDialog::setTargets(FarePanelTarget *farePanel, BacklightTarget *controlPanel)
{
    // The targets are only stored, and applyOptions reads them when it runs. The dialog does not
    // own them, so they must still exist then or be set to null.
    m_farePanel = farePanel;
    m_controlPanel = controlPanel;
}

void OptionsDialog::setCompanionDialogs(CompanionDialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void OptionsDialog::setTicketPreviewTarget(TicketPreviewTarget *target)
{
    // Kept in any case, since the ticket page may not be built yet; buildControls passes it on
    // later.
    m_previewTarget = target;
    if (m_ticketPage)
        m_ticketPage->setPreviewTarget(target);
}

bool OptionsDialog::setTicketPlugin(const QString &path)
{
    // Works on the model and needs no controls. The namespace must be spelled out because the
    // member of the same name hides the free function.
    return options::setTicketPlugin(*m_model, path, m_previewTarget);
}

// Runs before bindControls, so neither emptying the list nor choosing entry 0 is written to the
// options. The model's own style is shown later by showOption.
void OptionsDialog::fillTicketStyles()
{
    auto *styles = static_cast<QComboBox *>(m_controls[std::size_t(OptionId::TicketLabelStyle)]);
    styles->clear();
    styles->addItems(ticketStyleEntries());
    styles->setCurrentIndex(0);
}

void OptionsDialog::connectRules()
{
    // Switching pages toggles two buttons, the old one off and the new one on, and only the second
    // counts. An id of kPageCount or more turns the stack but is not stored, as the model knows
    // only the pages below that.
    connect(m_pageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        m_pages->setCurrentIndex(id);
        if (id < kPageCount)
            m_model->setCurrentPage(id);
    });
    connect(m_soundPageGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!on)
            return;
        m_soundPages->setCurrentIndex(id);
        m_model->setSoundPage(id);
    });

    // The enabling follows the values whether the user or the code changes them.
    for (OptionId id : {OptionId::TicketLabelsShown, OptionId::BuiltInPicturesForAll, OptionId::PositionShown,
                        OptionId::TicketNumberShown, OptionId::RouteNumberShown, OptionId::DataValueShown,
                        OptionId::TicketPreviewUsed})
        connect(static_cast<QAbstractButton *>(m_controls[std::size_t(id)]), &QAbstractButton::toggled, this,
                &OptionsDialog::updateEnabling);

    // The order must match m_pickFolder and m_openFolder: index 0 is the fare data folder, index 1
    // the announcement folder.
    const OptionId folders[2] = {OptionId::FareDataFolder, OptionId::AnnouncementFolder};
    for (int i = 0; i < 2; ++i) {
        const OptionId folder = folders[i];
        connect(m_pickFolder[std::size_t(i)], &QPushButton::clicked, this, [this, folder] {
            const QString path = pickFolder();
            if (!path.isEmpty())
                m_model->setText(folder, path);
        });
        connect(m_openFolder[std::size_t(i)], &QPushButton::clicked, this, [this, folder] {
            if (m_dialogs.openFolder)
                m_dialogs.openFolder(m_model->text(folder));
        });
    }
    connect(m_ok, &QPushButton::clicked, this, &OptionsDialog::confirm);
}

void OptionsDialog::updateEnabling()
{
    // The controls as they are, also while they are being built.
    const auto on = [this](OptionId id) {
        // Reads the buttons rather than the model. Slots run in the order they were connected, and
        // connectRules comes before bindControls, so on a user's click the model still holds the
        // old value at this point.
        return static_cast<QAbstractButton *>(m_controls[std::size_t(id)])->isChecked();
    };
    const auto enable = [this](OptionId id, bool enabled) { m_controls[std::size_t(id)]->setEnabled(enabled); };
    m_labelColours->setEnabled(on(OptionId::TicketLabelsShown));

    // The three picture frames are for choosing per state, so they are disabled and hidden while
    // the built-in pictures are used for all.
    const bool perState = !on(OptionId::BuiltInPicturesForAll);
    for (QGroupBox *frame : m_pictureGroups) {
        frame->setEnabled(perState);
        frame->setVisible(perState);
    }

    enable(OptionId::PositionCell, on(OptionId::PositionShown));
    enable(OptionId::PositionFromZero, on(OptionId::PositionShown));
    enable(OptionId::TicketNumberCell, on(OptionId::TicketNumberShown));
    enable(OptionId::RouteNumberCell, on(OptionId::RouteNumberShown));
    enable(OptionId::DataValueCell, on(OptionId::DataValueShown));
    enable(OptionId::DataValueColumn, on(OptionId::DataValueShown));

    const bool preview = on(OptionId::TicketPreviewUsed);
    for (QGroupBox *frame : {m_ticket.pluginGroup, m_ticket.dateGroup}) {
        frame->setEnabled(preview);
        frame->setVisible(preview);
    }
}

QString OptionsDialog::pickFolder()
{
    // An empty result stands for no choice, also when no folder dialog is set, and the caller then
    // keeps the old folder.
    return m_dialogs.folder ? m_dialogs.folder(this, kFolderPrompt) : QString();
}

void OptionsDialog::pickFile(OptionId id, const QString &filter, const QString &title)
{
    if (!m_dialogs.file)
        return;
    // An empty path leaves the option as it was, so a file already chosen cannot be cleared this
    // way.
    const QString path = m_dialogs.file(this, 0, filter, QString(), title);
    if (!path.isEmpty())
        m_model->setText(id, path);
}

void OptionsDialog::pickColour(OptionId id)
{
    quint32 colour = m_model->colour(id);
    // The dialog works on a local copy of the colour, which is dropped when it returns 0. The
    // custom colours are passed by reference from the model, so what the dialog writes there stays
    // even if no colour is confirmed.
    if (!m_dialogs.color || m_dialogs.color(this, colour, m_model->customColours()) == 0)
        return;
    m_model->setColour(id, colour);
}

// Takes all three colours from the model, so it gives the same result whichever of them changed.
void OptionsDialog::updateDigitSample()
{
    m_digitSample->setBackColor(m_model->colour(OptionId::DigitBackColour));
    m_digitSample->setBaseForeColor(m_model->colour(OptionId::DigitUnlitColour));
    m_digitSample->setDegitForeColor(m_model->colour(OptionId::DigitLitColour));
}

void OptionsDialog::confirm()
{
    // The options themselves were stored as they were edited; confirming only carries them to the
    // panels, and does so before the dialog closes.
    applyOptions();
    accept();
}

void OptionsDialog::applyOptions()
{
    options::applyOptions(*m_model, m_farePanel, m_controlPanel);
}

// --- the settings button ------------------------------------------------------------

void showOptionsModal(OptionsDialog &dlg, QWidget &farePanel, QWidget &controlPanel)
{
    farePanel.setEnabled(false);
    controlPanel.setEnabled(false);
    // A dialog owned by either window would be disabled with it.
    dlg.setEnabled(true);
    // Returns only once the dialog is accepted, since reject() is empty and Escape does not end
    // it. Both windows stay disabled until then.
    dlg.exec();
    farePanel.setEnabled(true);
    controlPanel.setEnabled(true);
}

} // namespace yoruka::options
