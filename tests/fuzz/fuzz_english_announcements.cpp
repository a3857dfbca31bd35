// A route's English announcements: read from any bytes, a file is either
// refused with a reason and no texts, or read into texts that write to bytes
// reading back to the same texts (a line end inside a text written as a
// blank), and those bytes write again to themselves. Every text read splits
// into the voices' segments, none of them blank.
#include "fuzz_check.h"

#include "board/EnglishAnnouncements.h"

using namespace yoruka::board;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    EnglishTexts texts;
    QString error;
    if (!parseEnglishAnnouncements(bytes, QStringLiteral("fuzz"), texts, error)) {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(texts.isEmpty());
        return 0;
    }
    EnglishTexts expected;
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        FUZZ_CHECK(it.key() >= 1 && it.key() <= kMaxEnglishRecords);
        QString text = it.value();
        expected.insert(it.key(), text.replace(u'\r', u' ').replace(u'\n', u' '));
        for (const SpeechSegment &segment : speechSegments(it.value()))
            FUZZ_CHECK(!segment.text.trimmed().isEmpty());
    }
    const QByteArray written = englishAnnouncementBytes(texts);
    EnglishTexts back;
    FUZZ_CHECK(parseEnglishAnnouncements(written, QStringLiteral("fuzz"), back, error));
    FUZZ_CHECK(back == expected);
    FUZZ_CHECK(englishAnnouncementBytes(back) == written);
    return 0;
}
