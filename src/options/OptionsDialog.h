#pragma once
// The options dialog "オプション": a view of an OptionsModel. Its controls are
// built when it is first shown (or by buildControls) and then show the
// model's values; every change of a control is written to the model at once,
// and every change of the model shows in the controls. Each option's control
// is bound by the option table: its kind says how, its name finds it.

#include "options/ApplyTargets.h"
#include "options/CompanionDialogs.h"
#include "options/OptionsModel.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace yoruka::settings {
class ExtraSettings;
}
namespace yoruka::widgets {
class SegmentDisplay;
}

namespace yoruka::options {

class ColorButton;
class LanguagesPage;
class SignsPage;
class TicketPage;
class TicketPreviewTarget;

// The controls of the ticket-preview page that are no option's, for the code
// that gives them their behaviour.
struct TicketPageControls
{
    QGroupBox *pluginGroup = nullptr;
    QPushButton *pickPlugin = nullptr;
    QPushButton *clearPlugin = nullptr;
    QListWidget *pluginProperties = nullptr;
    QPlainTextEdit *pluginComment = nullptr;
    QGroupBox *dateGroup = nullptr;
    QPushButton *pickDate = nullptr;
};

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPageCount = OptionsModel::kPageCount;

    // A dialog of options of its own.
    explicit OptionsDialog(QWidget *parent = nullptr);
    // A dialog showing `options`, which must outlive it.
    explicit OptionsDialog(OptionsModel &options, QWidget *parent = nullptr);
    ~OptionsDialog() override;

    OptionsModel &model() { return *m_model; }
    const OptionsModel &model() const { return *m_model; }

    // The settings of the pages 多言語表示 and 行先表示器, which must outlive the dialog; set
    // before the controls are built (until then, settings of its own).
    void setExtraSettings(settings::ExtraSettings &extra) { m_extra = &extra; }

    // Builds the controls, showing the options; nothing when built.
    void buildControls();
    bool controlsBuilt() const { return m_built; }

    // The control that edits an option; this builds the controls.
    QWidget *control(OptionId id);

    // Where applying writes; either may be null (nothing is written there).
    void setTargets(FarePanelTarget *farePanel, BacklightTarget *controlPanel);
    void setCompanionDialogs(CompanionDialogs dialogs);

    // Pushes the display options into the fare panel, then re-applies the backlight.
    void applyOptions();

    // Where the ticket page puts the preview size and the company names.
    void setTicketPreviewTarget(TicketPreviewTarget *target);
    // Loads a ticket plugin's information into the ticket page; false (and
    // nothing changed) for an empty path or a file that is no plugin.
    bool setTicketPlugin(const QString &path);

    // These build the controls.
    TicketPageControls ticketPage();
    const widgets::SegmentDisplay &digitSample();

    void setVisible(bool visible) override;

public slots:
    // "OK" is the only way out: there is no cancel.
    void reject() override {}

private:
    // Building (OptionsDialog*Pages.cpp): each option's control is made by
    // one of these, named and captioned from the table.
    void buildPages();
    void buildFolderPage(QVBoxLayout *page);
    void buildPanelPage(QVBoxLayout *page);
    void buildDigitPage(QVBoxLayout *page);
    void buildStopNamePage(QVBoxLayout *page);
    void buildSoundPage(QVBoxLayout *page);
    void buildTicketPage(QVBoxLayout *page);
    template<class W>
    W *optionControl(OptionId id, W *widget);
    QCheckBox *checkBox(OptionId id);
    QRadioButton *optionButton(OptionId id);
    QComboBox *list(OptionId id, int width);
    ColorButton *colourButton(OptionId id);
    QLineEdit *textBox(OptionId id);
    QHBoxLayout *pickedText(OptionId id, const QString &filter, const QString &title);

    void bindControls();
    void showOption(OptionId id);
    void showPages();
    void showPluginText();
    void connectRules();
    void fillTicketStyles();
    QString pickFolder();
    void pickFile(OptionId id, const QString &filter, const QString &title);
    void pickColour(OptionId id);
    void updateDigitSample();
    void updateEnabling();
    void confirm();

    OptionsModel *m_model;
    bool m_built = false;
    bool m_showing = false; // the controls are being set from the options
    TicketPreviewTarget *m_previewTarget = nullptr;
    FarePanelTarget *m_farePanel = nullptr;
    BacklightTarget *m_controlPanel = nullptr;
    CompanionDialogs m_dialogs;

    std::array<QWidget *, settings::kOptionCount> m_controls{};

    std::array<QPushButton *, kPageCount> m_pageButtons{};
    QButtonGroup *m_pageGroup = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_ok = nullptr;

    std::array<QPushButton *, 2> m_pickFolder{};
    std::array<QPushButton *, 2> m_openFolder{};
    QGroupBox *m_labelColours = nullptr;
    std::array<QGroupBox *, 3> m_pictureGroups{};
    widgets::SegmentDisplay *m_digitSample = nullptr;

    std::array<QPushButton *, OptionsModel::kSoundPageCount> m_soundPageButtons{};
    QButtonGroup *m_soundPageGroup = nullptr;
    QStackedWidget *m_soundPages = nullptr; // index i holds sub-page i

    TicketPageControls m_ticket;
    TicketPage *m_ticketPage = nullptr;

    settings::ExtraSettings *m_extra = nullptr;
    QPushButton *m_languagesButton = nullptr;
    LanguagesPage *m_languagesPage = nullptr;
    QPushButton *m_signsButton = nullptr;
    SignsPage *m_signsPage = nullptr;
};

// Names the control from the table and keeps it as the option's.
template<class W>
W *OptionsDialog::optionControl(OptionId id, W *widget)
{
    widget->setObjectName(settings::controlName(settings::optionRow(id)));
    m_controls[std::size_t(id)] = widget;
    return widget;
}

// The settings button of the control panel: both windows are disabled while
// the dialog is shown modally, and enabled again when it is closed.
void showOptionsModal(OptionsDialog &dlg, QWidget &farePanel, QWidget &controlPanel);

} // namespace yoruka::options
