// A route's destination signs: read from any bytes, a file is either refused
// with a reason naming the file and line, or read into contents that encode
// to bytes reading back to the same contents, and those bytes encode again to
// themselves.
#include "fuzz_check.h"

#include "signs/SignFile.h"

using namespace yoruka::signs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    SignContents contents;
    QString error;
    if (!parseSignFile(bytes, QStringLiteral("fuzz"), contents, error)) {
        FUZZ_CHECK(error.startsWith(QStringLiteral("fuzz: line ")));
        FUZZ_CHECK(contents == SignContents());
        return 0;
    }
    QByteArray written;
    FUZZ_CHECK(encodeSignFile(contents, written, error));
    SignContents back;
    FUZZ_CHECK(parseSignFile(written, QStringLiteral("fuzz"), back, error));
    FUZZ_CHECK(back == contents);
    QByteArray again;
    FUZZ_CHECK(encodeSignFile(back, again, error));
    FUZZ_CHECK(again == written);
    return 0;
}
