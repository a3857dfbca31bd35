// The announcement data reader: any bytes load or fail, and a loaded table has
// as many records as the text has lines, each with its text and two flags;
// the writer's file of a loaded table reads back as the same records.
#include "fuzz_check.h"

#include "board/AnnouncementFile.h"

#include <QByteArray>

using namespace yoruka::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    AnnouncementTable table;
    const AnnouncementLoad load = parseAnnouncementBytes(bytes, table);
    if (load != AnnouncementLoad::Loaded)
        return 0;
    FUZZ_CHECK(table.TapeCount() >= 1);
    // Lookups outside the table read as empty records with flags 0.
    for (const std::int32_t outside : {0, -1, table.TapeCount() + 1}) {
        FUZZ_CHECK(table.record(outside).Text.isEmpty());
        FUZZ_CHECK(table.record(outside).AdvanceFlag == 0 && table.record(outside).SoundFlag == 0);
    }
    // Written out again, the records read back one a line with the same flags;
    // what the writer had to change in a text, it changes only once.
    const QByteArray written = announcementFileBytes(table.records());
    AnnouncementTable again;
    FUZZ_CHECK(parseAnnouncementBytes(written, again) == AnnouncementLoad::Loaded);
    FUZZ_CHECK(again.TapeCount() == table.TapeCount());
    for (std::int32_t i = 1; i <= table.TapeCount(); ++i) {
        FUZZ_CHECK(again.record(i).AdvanceFlag == table.record(i).AdvanceFlag);
        FUZZ_CHECK(again.record(i).SoundFlag == table.record(i).SoundFlag);
    }
    FUZZ_CHECK(announcementFileBytes(again.records()) == written);
    return 0;
}
