// Code page 932 conversion both ways: decoding any bytes gives text that
// encodes and decodes back to itself wherever it had a character; any text
// (the input read as UTF-8) encodes to bytes that decode without a loss of
// length beyond the "?" of what has no form.
#include "fuzz_check.h"

#include "text/Cp932.h"

#include <QString>

using namespace yoruka::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    const QString decoded = fromCp932(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size());
    if (!decoded.contains(QChar::ReplacementCharacter)) {
        FUZZ_CHECK(isCp932Representable(decoded));
        const QByteArray encoded = toCp932(decoded);
        FUZZ_CHECK(fromCp932(encoded) == decoded);
    }
    FUZZ_CHECK(firstCp932Code(decoded) >= 0 && firstCp932Code(decoded) <= 0xFFFF);

    const QString text = QString::fromUtf8(bytes);
    const QByteArray encoded = toCp932(text);
    if (isCp932Representable(text)) {
        FUZZ_CHECK(!encoded.contains('?') || text.contains(u'?'));
        FUZZ_CHECK(fromCp932(encoded).size() == text.size());
    }
    return 0;
}
