// The editor's recovery copy: read from any bytes, it is either refused with
// a reason, leaving the copy it was to fill untouched, or read into a copy
// that writes to bytes reading back to the same copy, and those bytes write
// again to themselves.
#include "fuzz_check.h"

#include "tools/editor/RecoveryCopy.h"

using namespace yoruka::editor;

namespace {

// What a refused read must leave as it was.
RecoveryCopy untouched()
{
    RecoveryCopy copy;
    copy.content.destination = QStringLiteral("\x01 untouched");
    copy.folder = QStringLiteral("\x01");
    copy.isNew = false;
    return copy;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RecoveryCopy copy = untouched();
    QString error;
    if (!recoveryFromBytes(bytes, copy, error)) {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(copy == untouched());
        return 0;
    }
    FUZZ_CHECK(copy.written.isValid());
    const QByteArray written = recoveryBytes(copy);
    RecoveryCopy back = untouched();
    FUZZ_CHECK(recoveryFromBytes(written, back, error));
    FUZZ_CHECK(back == copy);
    FUZZ_CHECK(recoveryBytes(back) == written);
    return 0;
}
