#pragma once
// The control panel "集中操作盤": route entry, stepping, display clear,
// backlight, scroll sliders, the voice-tape frame, settings and version.

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QComboBox;

namespace yoruka::widgets {
class ReversedScrollBar;
}

namespace yoruka::app {

class ListEntryFrame;
class KeypadEntryFrame;
class TicketPicture;

class frmCtl : public QWidget
{
    Q_OBJECT

public:
    explicit frmCtl(QWidget *parent = nullptr);

    ListEntryFrame *listFrame() const { return m_listFrame; }
    KeypadEntryFrame *keypadFrame() const { return m_keypadFrame; }
    QWidget *Frame1(int i) const;
    QPushButton *Check1() const { return m_check1; }
    QPushButton *Command2(int i) const { return m_command2.at(std::size_t(i)); }
    QGroupBox *grpTape() const { return m_grpTape; }
    QPushButton *tapeButton(int i) const { return m_tape.at(std::size_t(i)); }
    QGroupBox *Frame2() const { return m_frame2; }
    QPushButton *Option4(int i) const { return m_option4.at(std::size_t(i)); }
    QGroupBox *Frame6() const { return m_frame6; }
    widgets::ReversedScrollBar *HScroll1(int i) const { return m_hscroll.at(std::size_t(i)); }
    QLabel *Label1(int i) const { return m_label1.at(std::size_t(i)); }
    QCheckBox *Check2() const { return m_check2; }
    QPushButton *Command4() const { return m_command4; }
    QPushButton *Command8() const { return m_command8; }
    QPushButton *Check4() const { return m_check4; }
    TicketPicture *picSeirikenPrev() const { return m_picSeirikenPrev; }
    QComboBox *Combo1() const { return m_combo1; }

    // The selected backlight button: 0 OFF, else 1 ON1, else 2.
    int selectedBacklight() const;

    // Sends the entry frame `index` to the back so that the other one shows.
    void sendEntryFrameBack(int index);
    // The entry frame at the back (0 lists, 1 keypad): sending it back again
    // restores the frames as they stand.
    int entryFrameBehind() const { return m_frameBehind; }

    // Widens the panel for the ticket preview, or narrows it again. Widening
    // moves the panel left as far as needed to keep it on the screen, and
    // narrowing moves it back.
    void setPreviewOpen(bool open);

signals:
    // Asked to close (the close box or the window system): the owner decides.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildStepping();
    void buildTape();
    void buildBacklight();
    void buildSliders();
    void buildButtons();
    void buildPreview();
    std::array<QWidget *, 3> previewWidgets() const;

    ListEntryFrame *m_listFrame = nullptr;
    KeypadEntryFrame *m_keypadFrame = nullptr;
    QPushButton *m_check1 = nullptr;
    std::array<QPushButton *, 2> m_command2{};
    QGroupBox *m_grpTape = nullptr;
    std::array<QPushButton *, 4> m_tape{}; // 戻し, 送り, ■, 調整
    QGroupBox *m_frame2 = nullptr;
    std::array<QPushButton *, 3> m_option4{};
    QGroupBox *m_frame6 = nullptr;
    std::array<widgets::ReversedScrollBar *, 2> m_hscroll{};
    std::array<QLabel *, 2> m_label1{};
    QCheckBox *m_check2 = nullptr;
    QPushButton *m_command4 = nullptr;
    QPushButton *m_command8 = nullptr;
    QPushButton *m_check4 = nullptr;
    QLabel *m_label4 = nullptr;
    TicketPicture *m_picSeirikenPrev = nullptr;
    QComboBox *m_combo1 = nullptr;
    int m_previewShift = 0; // how far widening moved the panel left
    bool m_closeConfirmed = false;
    int m_frameBehind = 0;

public:
    // Lets the next close go through (after the user said Yes).
    void allowClose() { m_closeConfirmed = true; }
};

} // namespace yoruka::app
