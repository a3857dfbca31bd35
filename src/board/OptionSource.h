#pragma once
// The options that route setting, the stop display, stepping, sounds and the
// ticket preview read at the moment they need them. The options model (which
// the options dialog shows) is the live store and implements this view; tests
// use FixedOptions.
// Nothing here includes a widget header.

#include <QString>

#include <array>

namespace yoruka::board {

// Which date the ticket carries (the three date buttons of the ticket page).
enum class TicketDateMode { SystemAtPrint, SystemAtRouteSetting, Fixed };

// One information digit: shown in cell `cellChoice + 1` when enabled.
struct InfoDigit
{
    bool enabled = false;
    int cellChoice = 0; // list choice, 0-based; -1 none
};

class OptionSource
{
public:
    virtual ~OptionSource() = default;

    // Folders of the fare data (.hy3) and announcement data (tp.csv) files, as typed.
    virtual QString fareDataFolder() const = 0;
    virtual QString announcementFolder() const = 0;

    // Text of the sound box txtSelectSound(index), index 0..10; "" for none.
    virtual QString soundPath(int index) const = 0;

    // Stepping sound: true = always txtSelectSound(7); false = chosen by a data column.
    virtual bool stepSoundAlways() const = 0;
    // The data column (1..150) holding the stepping sound code.
    virtual int stepSoundColumn() const = 0;
    virtual bool stepSoundSynchronous() const = 0;

    // Pre-announcement sound: true = always txtSelectSound(3); false = by the record's flag.
    virtual bool preAnnouncementAlways() const = 0;
    virtual bool preAnnouncementSynchronous() const = 0;

    // Information digits, in the order they are written: stop position,
    // ticket number, route number, data value.
    virtual InfoDigit positionDigit() const = 0;
    virtual bool positionFromZero() const = 0;
    virtual InfoDigit ticketNumberDigit() const = 0;
    virtual InfoDigit routeNumberDigit() const = 0;
    virtual InfoDigit dataValueDigit() const = 0;
    virtual int dataValueColumn() const = 0; // 1..150

    // The "次は" prefix choice (0 none, 1 small は, 2 same size; -1 none chosen).
    virtual int tsugiwaChoice() const = 0;

    // Ticket preview.
    virtual bool ticketPreviewUsed() const = 0;
    virtual QString ticketPluginPath() const = 0;
    virtual TicketDateMode ticketDateMode() const = 0;
    virtual QString fixedTicketDate() const = 0; // "yyyy/mm/dd"
};

// Plain values, for tests and for commands that run without the dialog.
// Defaults are the dialog's initial values.
struct FixedOptions : OptionSource
{
    QString fareFolder;
    QString announceFolder;
    std::array<QString, 11> sounds{};
    bool stepAlways = true;
    int stepColumn = 1;
    bool stepSync = false;
    bool preAlways = true;
    bool preSync = true;
    InfoDigit position, ticketNumber, routeNumber, dataValue;
    bool fromZero = false;
    int dataColumn = 1;
    int tsugiwa = -1;
    bool previewUsed = false;
    QString pluginPath;
    TicketDateMode dateMode = TicketDateMode::SystemAtPrint;
    QString fixedDate;

    QString fareDataFolder() const override { return fareFolder; }
    QString announcementFolder() const override { return announceFolder; }
    QString soundPath(int index) const override
    {
        return index >= 0 && index < int(sounds.size()) ? sounds[std::size_t(index)] : QString();
    }
    bool stepSoundAlways() const override { return stepAlways; }
    int stepSoundColumn() const override { return stepColumn; }
    bool stepSoundSynchronous() const override { return stepSync; }
    bool preAnnouncementAlways() const override { return preAlways; }
    bool preAnnouncementSynchronous() const override { return preSync; }
    InfoDigit positionDigit() const override { return position; }
    bool positionFromZero() const override { return fromZero; }
    InfoDigit ticketNumberDigit() const override { return ticketNumber; }
    InfoDigit routeNumberDigit() const override { return routeNumber; }
    InfoDigit dataValueDigit() const override { return dataValue; }
    int dataValueColumn() const override { return dataColumn; }
    int tsugiwaChoice() const override { return tsugiwa; }
    bool ticketPreviewUsed() const override { return previewUsed; }
    QString ticketPluginPath() const override { return pluginPath; }
    TicketDateMode ticketDateMode() const override { return dateMode; }
    QString fixedTicketDate() const override { return fixedDate; }
};

} // namespace yoruka::board
