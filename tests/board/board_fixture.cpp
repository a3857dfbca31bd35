/*
 * Builds fare data files with predictable contents and stands in for the panel, so that board
 * tests can check both what is shown and in which order. A test writes a route's records into the
 * temporary fare folder, types the route and section, and resets the board, which then calls the
 * fake view. The view appends a line to its log for each changing call and keeps some of the
 * values for direct checks. The log is emptied between typing and reset, so what remains belongs
 * to the reset.
 */
#include "board_fixture.h"

#include "text/Cp932.h"

#include <QFile>
#include <QtEndian>

#include <stdexcept>

namespace yoruka::board::testing {

namespace {

// Writes the low byte first whatever the host's byte order: 300 (0x012C) becomes 2C 01.
void appendInt16(QByteArray &bytes, std::int16_t v)
{
    char le[2];
    qToLittleEndian(v, le);
    bytes.append(le, 2);
}

} // namespace

// Stop 3 gets 301 to 340 in Data(1) to Data(40), and the other 110 values stay 0. No fare occurs
// at two stops, so a number on the panel tells its stop and column. Stop numbers up to 327 fit in
// 16 bits.
Hy3Record numberedStop(int stopNumber)
{
    Hy3Record r;
    r.name = QStringLiteral("停留所%1").arg(stopNumber);
    r.ticket = std::int16_t(stopNumber);
    for (int i = 1; i <= 40; ++i)
        r.data[std::size_t(i - 1)] = std::int16_t(100 * stopNumber + i);
    return r;
}

std::vector<Hy3Record> numberedStops(int count)
{
    std::vector<Hy3Record> records;
    for (int k = 1; k <= count; ++k)
        records.push_back(numberedStop(k));
    return records;
}

// Layout: the record count, then for each record the name's length, the name, the ticket and 150
// values. The length counts CP932 bytes, not characters: 停留所1 takes 7, which makes a record of 2 +
// 7 + 2 + 300 = 311 bytes. An overriding count may disagree with the records that follow.
QByteArray hy3Bytes(const std::vector<Hy3Record> &records, std::optional<std::int16_t> count)
{
    QByteArray bytes;
    appendInt16(bytes, count.value_or(std::int16_t(records.size())));
    for (const Hy3Record &r : records) {
        const QByteArray name = text::toCp932(r.name);
        appendInt16(bytes, std::int16_t(std::uint16_t(name.size())));
        bytes += name;
        appendInt16(bytes, r.ticket);
        for (std::int16_t v : r.data)
            appendInt16(bytes, v);
    }
    return bytes;
}

void writeHy3(const QString &path, const std::vector<Hy3Record> &records)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(hy3Bytes(records));
}

// Logged before the cell is stored, so the call is on record even when at() throws for a cell
// outside 0 to 40.
void FakePanelView::setCellValue(int cell, std::int16_t value)
{
    log << QStringLiteral("setCellValue %1 %2").arg(cell).arg(value);
    cells.at(std::size_t(cell)) = QString::number(value);
}

void FakePanelView::setCellText(int cell, const QString &text)
{
    log << QStringLiteral("setCellText %1 %2").arg(cell).arg(text);
    cells.at(std::size_t(cell)) = text;
}

void FakePanelView::resetSegments(int cell, bool lit)
{
    log << QStringLiteral("resetSegments %1 %2").arg(cell).arg(lit ? "lit" : "blank");
    cells.at(std::size_t(cell)) = lit ? "lit" : "blank";
}

void FakePanelView::setPrefixMode(int mode)
{
    log << QStringLiteral("setPrefixMode %1").arg(mode);
    tsugiwa = mode;
}

// Keeps the prefix mode in force at this moment, so a mode set after the name does not show in
// chimeiMode and a wrong order can be noticed.
void FakePanelView::setStopName(const QString &text)
{
    log << QStringLiteral("setStopName %1").arg(text);
    chimei = text;
    chimeiMode = tsugiwa;
}

void FakePanelView::setClockTimerOn(bool on)
{
    log << QStringLiteral("setClockTimerOn %1").arg(on);
}

void FakePanelView::setClockDigitText(int digit, const QString &text)
{
    log << QStringLiteral("setClockDigitText %1 %2").arg(digit).arg(text);
}

void FakePanelView::setKeypadLabel(int label, const QString &text)
{
    log << QStringLiteral("setKeypadLabel %1 %2").arg(label).arg(text);
    (label == 0 ? label0 : label2) = text;
}

void FakePanelView::sendEntryFrameToBack(int index)
{
    log << QStringLiteral("sendEntryFrameToBack %1").arg(index);
}

void FakePanelView::setControlEnabled(PanelControl control, bool on)
{
    log << QStringLiteral("setControlEnabled %1 %2").arg(controlName(control)).arg(on);
    enabled[control] = on;
}

void FakePanelView::showMessage(const QString &text)
{
    log << QStringLiteral("showMessage %1").arg(text);
    messages << text;
}

void FakePanelView::playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs)
{
    log << QStringLiteral("playSound %1 %2 %3 %4").arg(path, channel, synchronous ? "sync" : "async").arg(pauseMs);
}

void FakePanelView::processEvents()
{
    log << QStringLiteral("processEvents");
    if (onProcessEvents) {
        // Once: what was pending is handled, and a nested display must not loop.
        auto pending = std::move(onProcessEvents);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing
        // so before the call also lets the handler install a new one.
        onProcessEvents = nullptr;
        pending();
    }
}

void FakePanelView::lampTestPause(int milliseconds)
{
    log << QStringLiteral("lampTestPause %1").arg(milliseconds);
}

// The line is logged before the exception, so a failed load still shows up in calls().
void FakePanelView::loadAnnouncements(const QString &folder, const QString &routeText)
{
    log << QStringLiteral("loadAnnouncements %1 %2").arg(folder, routeText);
    if (announcementThrows)
        throw std::runtime_error("announcement file unreadable");
}

void FakePanelView::RedrawTicketPreview(int row)
{
    log << QStringLiteral("RedrawTicketPreview %1").arg(row);
}

// Plain prefix match in call order: "setCellValue 1" also finds cells 10 to 19, while a trailing
// space limits it to cell 1.
QStringList FakePanelView::calls(const QString &prefix) const
{
    QStringList found;
    for (const QString &line : log) {
        if (line.startsWith(prefix))
            found << line;
    }
    return found;
}

QString controlName(PanelControl control)
{
    switch (control) {
    case PanelControl::EntryFrames:
        return "EntryFrames";
    case PanelControl::StepButtons:
        return "StepButtons";
    case PanelControl::DisplayClear:
        return "DisplayClear";
    case PanelControl::Tape:
        return "Tape";
    case PanelControl::ScrollSliders:
        return "Frame6";
    }
    return "?";
}

// The date function returns a fixed day, so results do not depend on when the tests run. Each
// sound gets its own name, sound0.wav to sound10.wav, so the log tells which one was played.
BoardFixture::BoardFixture() : board(view, options, [] { return QDate(2026, 3, 7); })
{
    options.fareFolder = dir.path();
    options.announceFolder = dir.path() + "/tp";
    for (int i = 0; i < 11; ++i)
        options.sounds[std::size_t(i)] = QStringLiteral("sound%1.wav").arg(i);
}

void BoardFixture::writeRoute(const QString &route, const std::vector<Hy3Record> &records)
{
    writeHy3(dir.filePath(route + ".hy3"), records);
}

// Route "12" and section "1" press the system key, 1, 2, the section key, 1. Both texts must
// consist of digits, since digitValue() gives -1 for anything else. clearLog() empties the log
// alone; cells and messages keep what typing left there.
void BoardFixture::resetFromKeypad(const QString &route, const QString &section)
{
    board.pressKey(Keypad::kSystemKey);
    for (QChar c : route)
        board.pressKey(c.digitValue());
    board.pressKey(Keypad::kSectionKey);
    for (QChar c : section)
        board.pressKey(c.digitValue());
    view.clearLog();
    board.resetFromKeypad();
}

} // namespace yoruka::board::testing
