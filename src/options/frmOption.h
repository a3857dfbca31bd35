#pragma once
// The options dialog "オプション": a view of an OptionsModel. Its controls are
// built when it is first shown (or by buildControls) and then show the
// model's values; every change of a control is written to the model at once,
// and every change of the model shows in the controls.

#include "options/CompanionDialogs.h"
#include "options/OptionsModel.h"
#include "options/SetPropTarget.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace yoruka::widgets {
class DegitCtl;
}

namespace yoruka::options {

class ColorButton;
class TicketPage;
class TicketPreviewTarget;

// The controls of the ticket-preview page, for the code that gives them their behaviour.
struct TicketPageControls
{
    QCheckBox *chkUseSeiriPrev = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtSeiriPlgDir = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command11 = nullptr;
    QLabel *Label11 = nullptr;
    QListWidget *List1 = nullptr;
    QLabel *Label13 = nullptr;
    QPlainTextEdit *txtPlginComment = nullptr;
    QGroupBox *Frame7 = nullptr;
    std::array<QRadioButton *, 3> Option4{};
    QLabel *Label14 = nullptr;
    QLabel *Label10 = nullptr;
    QPushButton *Command7 = nullptr;
};

class frmOption : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPageCount = OptionsModel::kPageCount;
    static constexpr int kSoundCount = OptionsModel::kSoundCount;
    static constexpr int kUnusedSound = OptionsModel::kUnusedSound;

    // A dialog of options of its own.
    explicit frmOption(QWidget *parent = nullptr);
    // A dialog showing `options`, which must outlive it.
    explicit frmOption(OptionsModel &options, QWidget *parent = nullptr);
    ~frmOption() override;

    OptionsModel &model() { return *m_model; }
    const OptionsModel &model() const { return *m_model; }

    // Builds the controls, showing the options; nothing when built.
    void buildControls();
    bool controlsBuilt() const { return m_built; }

    // Where SetProp writes; either may be null (nothing is written there).
    void setTargets(FarePanelTarget *farePanel, BacklightTarget *controlPanel);
    void setCompanionDialogs(CompanionDialogs dialogs);

    // Pushes the display options into the fare panel, then re-applies the backlight.
    void SetProp();

    // Where the ticket page puts the preview size and the company names.
    void setTicketPreviewTarget(TicketPreviewTarget *target);
    // Loads a ticket plugin's information into the ticket page; false (and
    // nothing changed) for an empty path or a file that is no plugin.
    bool SetPlgin(const QString &path);

    // These build the controls.
    TicketPageControls ticketPage();
    const widgets::DegitCtl &DegitSample();

    void setVisible(bool visible) override;

public slots:
    // "OK" is the only way out: there is no cancel.
    void reject() override {}

private:
    void buildPages();
    void showModel();
    void connectRules();
    void connectWriteThrough();
    void AddComboItem();
    QString GetPathString();
    template<class Set>
    void GetBtnColor(ColorButton *button, Set set);
    void pickFile(QLineEdit *target, const QString &filter, const QString &title);
    void updateDegitSample();
    void updateEnabling();
    void Command4_Click();

    OptionsModel *m_model;
    bool m_built = false;
    bool m_showing = false; // the controls are being set from the options
    TicketPreviewTarget *m_previewTarget = nullptr;
    FarePanelTarget *m_farePanel = nullptr;
    BacklightTarget *m_controlPanel = nullptr;
    CompanionDialogs m_dialogs;

    std::array<QPushButton *, kPageCount> m_Option1{};
    QButtonGroup *m_pageGroup = nullptr;
    QStackedWidget *m_Frame1 = nullptr;
    QPushButton *m_Command4 = nullptr;

    std::array<QLineEdit *, 2> m_Text2{};
    std::array<QPushButton *, 2> m_Command3{};
    std::array<QPushButton *, 2> m_Command10{};

    QCheckBox *m_Check1 = nullptr;
    QGroupBox *m_Frame3 = nullptr;
    std::array<ColorButton *, 3> m_Command5{};
    QComboBox *m_Combo2 = nullptr;
    QCheckBox *m_Check2 = nullptr;
    std::array<QRadioButton *, 8> m_Option3{};
    std::array<QGroupBox *, 3> m_Frame6{};
    std::array<QLineEdit *, 3> m_txtSelectPanel{};
    std::array<QPushButton *, 3> m_Command6{};

    std::array<ColorButton *, 3> m_Command8{};
    widgets::DegitCtl *m_DegitSample = nullptr;
    std::array<QCheckBox *, 5> m_Check3{};
    std::array<QComboBox *, 5> m_Combo4{};

    std::array<ColorButton *, 3> m_Command9{};
    QComboBox *m_Combo3 = nullptr;
    QCheckBox *m_Check4 = nullptr;
    QComboBox *m_Combo6 = nullptr;
    QComboBox *m_Combo5 = nullptr;
    QCheckBox *m_Check5 = nullptr;

    std::array<QLineEdit *, kSoundCount> m_txtSelectSound{};
    std::array<QPushButton *, kSoundCount> m_cmdSelectSound{};
    std::array<QPushButton *, 2> m_Option5{};
    QButtonGroup *m_soundPageGroup = nullptr;
    QStackedWidget *m_Frame2 = nullptr; // index i holds Frame2(i)
    std::array<QRadioButton *, 2> m_Option6{};
    std::array<QRadioButton *, 2> m_Option7{};
    std::array<QRadioButton *, 4> m_Option2{};
    QComboBox *m_Combo1 = nullptr;

    TicketPageControls m_ticket;
    TicketPage *m_ticketPage = nullptr;
};

// The settings button of the control panel: both windows are disabled while
// the dialog is shown modally, and enabled again when it is closed.
void showOptionsModal(frmOption &dlg, QWidget &farePanel, QWidget &controlPanel);

} // namespace yoruka::options
