#pragma once
// The options dialog "オプション" and the options themselves: logic reads them
// through board::OptionSource, the settings file through the accessors named after
// the controls, and SetProp pushes the display options into the fare panel.
// The controls are built when the dialog is first shown (or by buildControls);
// until then plain values hold the options, and from then on the controls do.

#include "options/CompanionDialogs.h"
#include "board/OptionSource.h"
#include "options/OptionValues.h"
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

class frmOption : public QDialog, public board::OptionSource
{
    Q_OBJECT
public:
    static constexpr int PageCount = 6;
    static constexpr int SoundCount = 11; // txtSelectSound(0..10)
    static constexpr int UnusedSound = 2;

    explicit frmOption(QWidget *parent = nullptr);
    ~frmOption() override;

    // Builds the controls, showing the options held so far; nothing when built.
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

    // The custom-colour table of the colour picker, kept for the settings file.
    std::array<quint32, 17> &CustColors() { return m_custColors; }
    const std::array<quint32, 17> &CustColors() const { return m_custColors; }

    // Page buttons (also the page shown) and the two sound sub-pages.
    int currentPage() const;
    void setOption1(int page);
    bool Option5(int i) const;
    void setOption5(int i);

    // Accessors named after the controls. Option buttons: selected or not
    // (clearing a selected one leaves its pair with none, as the settings
    // file may ask). Lists: 0-based choice, -1 none; a setter returns false
    // and changes nothing for a choice outside the list.
    QString Text2(int i) const;
    void setText2(int i, const QString &text);

    bool Check1() const;
    void setCheck1(bool checked);
    quint32 Command5Color(int i) const;
    void setCommand5Color(int i, quint32 bgr);
    int Combo2() const;
    bool setCombo2(int index);
    bool Check2() const;
    void setCheck2(bool checked);
    bool Option3(int i) const; // 0..7
    void setOption3(int i, bool selected);
    QString txtSelectPanel(int i) const;
    void setTxtSelectPanel(int i, const QString &text);

    quint32 Command8Color(int i) const;
    void setCommand8Color(int i, quint32 bgr); // the preview follows
    bool Check3(int i) const; // 0..4
    void setCheck3(int i, bool checked);
    int Combo4(int i) const; // 0..4
    bool setCombo4(int i, int index);

    quint32 Command9Color(int i) const;
    void setCommand9Color(int i, quint32 bgr);
    int Combo3() const;
    bool setCombo3(int index);
    bool Check4() const;
    void setCheck4(bool checked);
    int Combo6() const;
    bool setCombo6(int index);
    int Combo5() const;
    bool setCombo5(int index);
    bool Check5() const;
    void setCheck5(bool checked);

    QString txtSelectSound(int i) const;
    void setTxtSelectSound(int i, const QString &text);
    bool Option2(int i) const; // 0..3
    void setOption2(int i, bool selected);
    bool Option6(int i) const;
    void setOption6(int i, bool selected);
    bool Option7(int i) const;
    void setOption7(int i, bool selected);
    int Combo1() const;
    bool setCombo1(int index);

    bool chkUseSeiriPrev() const;
    void setChkUseSeiriPrev(bool checked);
    QString txtSeiriPlgDir() const;
    void setTxtSeiriPlgDir(const QString &path);
    bool Option4(int i) const; // 0..2
    void setOption4(int i, bool selected);
    QString Label10() const;
    void setLabel10(const QString &date);

    // These build the controls.
    TicketPageControls ticketPage();
    const widgets::DegitCtl &DegitSample();

    // board::OptionSource
    QString fareDataFolder() const override;
    QString announcementFolder() const override;
    QString soundPath(int index) const override;
    bool stepSoundAlways() const override;
    int stepSoundColumn() const override;
    bool stepSoundSynchronous() const override;
    bool preAnnouncementAlways() const override;
    bool preAnnouncementSynchronous() const override;
    board::InfoDigit positionDigit() const override;
    bool positionFromZero() const override;
    board::InfoDigit ticketNumberDigit() const override;
    board::InfoDigit routeNumberDigit() const override;
    board::InfoDigit dataValueDigit() const override;
    int dataValueColumn() const override;
    int tsugiwaChoice() const override;
    bool ticketPreviewUsed() const override;
    QString ticketPluginPath() const override;
    board::TicketDateMode ticketDateMode() const override;
    QString fixedTicketDate() const override;

    void setVisible(bool visible) override;

public slots:
    // "OK" is the only way out: there is no cancel.
    void reject() override {}

private:
    void buildPages();
    void applyValues();
    void connectRules();
    void AddComboItem();
    QString GetPathString();
    void GetBtnColor(ColorButton *button);
    void pickFile(QLineEdit *target, const QString &filter, const QString &title);
    void updateDegitSample();
    void updateEnabling();
    void Command4_Click();

    bool m_built = false;
    OptionValues m_values; // the options while the controls are not built
    TicketPreviewTarget *m_previewTarget = nullptr;
    FarePanelTarget *m_farePanel = nullptr;
    BacklightTarget *m_controlPanel = nullptr;
    CompanionDialogs m_dialogs;
    std::array<quint32, 17> m_custColors{};

    std::array<QPushButton *, PageCount> m_Option1{};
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

    std::array<QLineEdit *, SoundCount> m_txtSelectSound{};
    std::array<QPushButton *, SoundCount> m_cmdSelectSound{};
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
