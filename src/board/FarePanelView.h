#pragma once
// What the fare board engine needs from the windows: the fare panel FarePanelWindow
// (cells, stop-name display, clock) and the control panel ControlPanel (entry
// labels, enabled states, the late-night box, message boxes, sound, the voice
// tape and the ticket preview). The windows implement it; tests use a fake
// that records the calls. Nothing here includes a widget header.

#include <QString>

#include <cstdint>

namespace yoruka::board {

// Controls of the control panel that the engine enables and disables.
enum class PanelControl {
    EntryFrames,   // Frame1(0) and Frame1(1), the two route-entry frames
    StepButtons,   // the step buttons "データ戻し" and "データ送り"
    DisplayClear,  // the display-clear button "表示消去"
    Tape,          // grpTape, the voice-tape frame
    ScrollSliders, // the frame with the scroll sliders and "深夜料金"
};

class FarePanelView
{
public:
    virtual ~FarePanelView() = default;

    // Fare cells Degit(1..40): a fare or information value, a text (the
    // route number digit), or every segment lit / blank.
    virtual void setCellValue(int cell, std::int16_t value) = 0;
    virtual void setCellText(int cell, const QString &text) = 0;
    virtual void resetSegments(int cell, bool lit) = 0;

    // Stop-name display ChimeiCtl. setStopName may scroll a long name and keep
    // processing events (and so re-enter the engine) until a later call.
    virtual int prefixMode() const = 0;
    virtual void setPrefixMode(int mode) = 0;
    virtual void setStopName(const QString &text) = 0;
    // The row of the fare table (1-based) whose name the next setStopName
    // shows; 0 for a notice that is no stop's name. A view without names in
    // other languages needs neither this nor loadStopNames.
    virtual void setStopRow(int row) { (void)row; }
    // The route's stop names in other languages ("<route>.names.csv" in the
    // fare data folder); failures silent, as the route is still set.
    virtual void loadStopNames(const QString &folder, const QString &routeText)
    {
        (void)folder;
        (void)routeText;
    }

    // Clock digits TimeDegit(0..1) and their timer Timer1.
    virtual bool clockDigitVisible() const = 0;
    virtual void setClockTimerOn(bool on) = 0;
    virtual void setClockDigitText(int digit, const QString &text) = 0;

    // Keypad entry box: Label2(0) (route digits) and Label2(2) (section digits).
    virtual void setKeypadLabel(int label, const QString &text) = 0;
    // Frame1(index) goes to the back, so that the other entry frame shows.
    virtual void sendEntryFrameToBack(int index) = 0;

    virtual void setControlEnabled(PanelControl control, bool enabled) = 0;
    // The late-night box "深夜料金", read at the moment of use.
    virtual bool lateNightFare() const = 0;

    // A message box with an OK button and the default title.
    virtual void showMessage(const QString &text) = 0;

    // Plays a sound file on channel "S1".."S4"; an empty or missing path plays
    // nothing. Synchronous returns after the sound has ended.
    virtual void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) = 0;

    // Processes pending window events once (may re-enter the engine).
    virtual void processEvents() = 0;
    // The pause after the lamp test: keeps painting, holds user input back.
    virtual void lampTestPause(int milliseconds) = 0;

    // The voice tape: loads the route's announcement data (failures silent)
    // and tells whether speech is available at all (VoiceAvailable).
    virtual void loadAnnouncements(const QString &folder, const QString &routeText) = 0;
    virtual bool VoiceAvailable() const = 0;

    // The ticket preview of the stop in fare table row `row` (1-based).
    virtual void RedrawTicketPreview(int row) = 0;
};

} // namespace yoruka::board
