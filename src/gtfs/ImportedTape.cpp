/*
 * Maps each text, in order, to one tape record, telling the first by its index; an empty list
 * gives no records.
 */
#include "gtfs/ImportedTape.h"

namespace yoruka::gtfs {

std::vector<board::AnnouncementRecord> importedTapeRecords(const QStringList &texts)
{
    std::vector<board::AnnouncementRecord> records;
    records.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i)
        records.push_back({texts[i], std::int16_t(i == 0 ? 0 : 1), 1});
    return records;
}

} // namespace yoruka::gtfs
