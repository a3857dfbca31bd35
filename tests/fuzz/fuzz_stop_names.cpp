// A route's stop names in other languages: read from any bytes, a file is
// either refused with a reason and an empty table, or read into a table that
// encodes to bytes reading back to the same table, and those bytes encode
// again to themselves.
#include "fuzz_check.h"

#include "board/StopNames.h"

using namespace yoruka::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    StopNameTable table;
    QString error;
    if (!parseStopNames(bytes, QStringLiteral("fuzz"), table, error)) {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(table.isEmpty());
        return 0;
    }
    QByteArray written;
    FUZZ_CHECK(encodeStopNames(table, written, error));
    StopNameTable back;
    FUZZ_CHECK(parseStopNames(written, QStringLiteral("fuzz"), back, error));
    FUZZ_CHECK(back == table);
    QByteArray again;
    FUZZ_CHECK(encodeStopNames(back, again, error));
    FUZZ_CHECK(again == written);
    return 0;
}
