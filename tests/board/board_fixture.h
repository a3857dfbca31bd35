#pragma once
// Test helpers for the fare board: a writer of fare data files (.hy3), a fake
// of the panel windows that records every call in order, and a fixture that
// ties both to an engine with its fare folder in a temporary directory.

#include "board/FareBoard.h"
#include "board/FarePanelView.h"
#include "board/OptionSource.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

// Readable failures for texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace yoruka::board::testing {

struct Hy3Record
{
    QString name;
    std::int16_t ticket = 0;
    std::array<std::int16_t, 150> data{}; // data[i - 1] is Data(i)
};

// A stop whose fares are Data(i) = 100 * stopNumber + i, ticket = stopNumber.
Hy3Record numberedStop(int stopNumber);
std::vector<Hy3Record> numberedStops(int count);

// The bytes of a fare data file; `count` overrides the record count written.
QByteArray hy3Bytes(const std::vector<Hy3Record> &records, std::optional<std::int16_t> count = {});
void writeHy3(const QString &path, const std::vector<Hy3Record> &records);

// Records every call as one line ("setStopName 系統選別中", "setCellValue 5 230", ...)
// and keeps what the panel would show.
class FakePanelView : public FarePanelView
{
public:
    void setCellValue(int cell, std::int16_t value) override;
    void setCellText(int cell, const QString &text) override;
    void resetSegments(int cell, bool lit) override;
    int prefixMode() const override { return tsugiwa; }
    void setPrefixMode(int mode) override;
    void setStopName(const QString &text) override;
    bool clockDigitVisible() const override { return clockVisible; }
    void setClockTimerOn(bool on) override;
    void setClockDigitText(int digit, const QString &text) override;
    void setKeypadLabel(int label, const QString &text) override;
    void sendEntryFrameToBack(int index) override;
    void setControlEnabled(PanelControl control, bool enabled) override;
    bool lateNightFare() const override { return lateNight; }
    void showMessage(const QString &text) override;
    void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override;
    void processEvents() override;
    void lampTestPause(int milliseconds) override;
    void loadAnnouncements(const QString &folder, const QString &routeText) override;
    bool VoiceAvailable() const override { return voiceAvailable; }
    void RedrawTicketPreview(int row) override;

    // The lines logged since the last clearLog() that start with `prefix`.
    QStringList calls(const QString &prefix) const;
    void clearLog() { log.clear(); }

    QStringList log;
    std::array<QString, 41> cells{}; // what Degit(i) shows: a number, a text, "lit" or "blank"
    int tsugiwa = 0;
    QString chimei;      // last setStopName text
    int chimeiMode = -1; // prefixMode at that setStopName
    QMap<PanelControl, bool> enabled;
    QStringList messages;
    QString label0, label2; // Label2(0), Label2(2)
    bool lateNight = false;
    bool voiceAvailable = true;
    bool clockVisible = false;
    bool announcementThrows = false; // loadAnnouncements fails with an exception
    // Runs inside processEvents(), as a click handled there would.
    std::function<void()> onProcessEvents;
};

QString controlName(PanelControl control);

class BoardFixture : public ::testing::Test
{
protected:
    BoardFixture();

    // Writes <fare folder>/<route>.hy3.
    void writeRoute(const QString &route, const std::vector<Hy3Record> &records);
    // Types "系統" route digits, "区間" section digits on the keypad and resets from it.
    void resetFromKeypad(const QString &route, const QString &section);

    QTemporaryDir dir;
    board::FixedOptions options;
    FakePanelView view;
    FareBoard board;
};

} // namespace yoruka::board::testing
