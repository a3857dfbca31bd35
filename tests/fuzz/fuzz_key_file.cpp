// Our own settings file beside the unit's (yoruka-extra.ini): read from any
// bytes, a file is either refused with a reason, or read into keys that encode
// to bytes reading back to the same keys, and those bytes encode again to
// themselves.
#include "fuzz_check.h"

#include "settings/KeyFile.h"

using namespace yoruka::settings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    KeyFile file;
    QString error;
    if (!KeyFile::parse(bytes, file, error)) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    const QByteArray written = file.encode();
    KeyFile back;
    FUZZ_CHECK(KeyFile::parse(written, back, error));
    FUZZ_CHECK(back == file);
    FUZZ_CHECK(back.encode() == written);
    return 0;
}
