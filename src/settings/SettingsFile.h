#pragma once
// The bytes of the settings file: no header, no padding, little-endian
// integers, texts as a 16-bit byte count followed by their code page 932
// bytes. The cell count is written as 40 and ignored when read.

#include "settings/SettingsError.h"
#include "settings/SettingsRecords.h"

#include <QByteArray>

namespace yoruka::settings {

// The longest text a byte count can state (the count is read as signed).
inline constexpr int kMaxTextBytes = 32767;

QByteArray encodeSettings(const SettingsRecords &records);

struct SettingsParse
{
    SettingsError error;   // a damaged field: nothing of the file may be applied
    int fieldsRead = 0;    // fields read in file order before the end or the error
    bool complete = false; // every field was read
};

// Reads the fields of `bytes` over `records` in file order. A file that ends
// early (inside a number or a text's count) stops there and leaves the rest
// of `records` as it was; a negative text length, or one longer than what
// is left of the file, is an error. Never reads outside `bytes`.
SettingsParse parseSettings(const QByteArray &bytes, SettingsRecords &records);

// The number of fields of the layout.
int settingsFieldCount();

} // namespace yoruka::settings
