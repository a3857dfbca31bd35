// The fare CSV reader: any text is either refused with a place named or read
// into rows that write back as CSV reading to the same rows, and that make a
// fare data file.
#include "fuzz_check.h"

#include "board/FareCsv.h"
#include "board/FareData.h"

using namespace yoruka::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    const FareCsvResult first = fareRowsFromCsv(text);
    if (!first.ok()) {
        FUZZ_CHECK(first.rows.empty() || !first.error.isEmpty());
        FUZZ_CHECK(first.line >= 0 && first.field >= 0);
        return 0;
    }
    FUZZ_CHECK(!first.rows.empty() && first.rows.size() <= std::size_t(kFareRows));

    const QByteArray written = fareRowsToCsv(first.rows);
    const FareCsvResult second = fareRowsFromCsv(written);
    FUZZ_CHECK(second.ok());
    FUZZ_CHECK(second.rows == first.rows);
    FUZZ_CHECK(fareRowsToCsv(second.rows) == written);

    QByteArray bytes;
    QString error;
    FUZZ_CHECK(encodeFareFile(first.rows, bytes, error));
    return 0;
}
