// The settings file reader: any bytes are read without going outside them,
// and records read from a whole file write a file that reads back to the same
// records.
#include "fuzz_check.h"

#include "settings/SettingsFile.h"
#include "settings/SettingsRecords.h"

#include <QByteArray>

using namespace yoruka::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SettingsRecords records;
    const SettingsParse read = parseSettings(bytes, records);
    FUZZ_CHECK(read.fieldsRead >= 0);
    if (!read.complete)
        return 0;
    // Texts pass through code page 932 once; from then on a file is stable.
    const QByteArray written = encodeSettings(records);
    SettingsRecords again;
    FUZZ_CHECK(parseSettings(written, again).complete);
    FUZZ_CHECK(encodeSettings(again) == written);
    return 0;
}
