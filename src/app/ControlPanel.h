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

class ControlPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ControlPanel(QWidget *parent = nullptr);

    ListEntryFrame *listFrame() const { return m_listFrame; }
    KeypadEntryFrame *keypadFrame() const { return m_keypadFrame; }
    QWidget *entryFrame(int i) const;
    QPushButton *displayClearButton() const { return m_displayClear; }
    QPushButton *stepButton(int i) const { return m_stepButtons.at(std::size_t(i)); }
    QGroupBox *tapeGroup() const { return m_tapeGroup; }
    QPushButton *tapeButton(int i) const { return m_tapeButtons.at(std::size_t(i)); }
    QGroupBox *backlightGroup() const { return m_backlightGroup; }
    QPushButton *backlightButton(int i) const { return m_backlightButtons.at(std::size_t(i)); }
    QGroupBox *sliderGroup() const { return m_sliderGroup; }
    widgets::ReversedScrollBar *scrollSlider(int i) const { return m_scrollSliders.at(std::size_t(i)); }
    QLabel *sliderReadout(int i) const { return m_sliderReadouts.at(std::size_t(i)); }
    QCheckBox *lateNightBox() const { return m_lateNight; }
    QPushButton *settingsButton() const { return m_settingsButton; }
    QPushButton *versionButton() const { return m_versionButton; }
    QPushButton *previewToggle() const { return m_previewToggle; }
    TicketPicture *ticketPicture() const { return m_ticketPicture; }
    QComboBox *companyList() const { return m_companyList; }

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
    QPushButton *m_displayClear = nullptr;
    std::array<QPushButton *, 2> m_stepButtons{};
    QGroupBox *m_tapeGroup = nullptr;
    std::array<QPushButton *, 4> m_tapeButtons{}; // 戻し, 送り, ■, 調整
    QGroupBox *m_backlightGroup = nullptr;
    std::array<QPushButton *, 3> m_backlightButtons{};
    QGroupBox *m_sliderGroup = nullptr;
    std::array<widgets::ReversedScrollBar *, 2> m_scrollSliders{};
    std::array<QLabel *, 2> m_sliderReadouts{};
    QCheckBox *m_lateNight = nullptr;
    QPushButton *m_settingsButton = nullptr;
    QPushButton *m_versionButton = nullptr;
    QPushButton *m_previewToggle = nullptr;
    QLabel *m_previewCaption = nullptr;
    TicketPicture *m_ticketPicture = nullptr;
    QComboBox *m_companyList = nullptr;
    int m_previewShift = 0; // how far widening moved the panel left
    bool m_closeConfirmed = false;
    int m_frameBehind = 0;

public:
    // Lets the next close go through (after the user said Yes).
    void allowClose() { m_closeConfirmed = true; }
};

} // namespace yoruka::app
