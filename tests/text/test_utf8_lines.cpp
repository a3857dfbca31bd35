// Splitting a route's UTF-8 files into lines: the line numbers the readers'
// messages give depend on it.
#include "text/Utf8Lines.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using yoruka::text::Utf8Lines;

// Every line, or the number of the first one that is not UTF-8 (0 if none).
QStringList linesOf(const QByteArray &bytes, int *badLine = nullptr)
{
    Utf8Lines lines(bytes);
    QStringList all;
    if (badLine)
        *badLine = 0;
    while (!lines.atEnd()) {
        QString text;
        if (!lines.next(text)) {
            if (badLine)
                *badLine = lines.number();
            break;
        }
        EXPECT_EQ(lines.number(), all.size() + 1);
        all << text;
    }
    return all;
}

struct LinesCase
{
    const char *name;
    QByteArray bytes;
    QStringList lines;
};

class Utf8LinesSplit : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(Utf8LinesSplit, GivesEachLineWithoutItsEnd)
{
    EXPECT_EQ(linesOf(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, Utf8LinesSplit,
    ::testing::Values(LinesCase{"Empty", "", {}}, LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"Lf", "a\nb\n", {"a", "b"}}, LinesCase{"LastWithoutEnd", "a\r\nb", {"a", "b"}},
                      LinesCase{"EmptyLinesKept", "\r\n\nc\n", {"", "", "c"}},
                      LinesCase{"LoneCrStaysInTheLine", "a\rb\r\r\n", {"a\rb\r"}},
                      LinesCase{"ByteOrderMarkPassedOver",
                                "\xEF\xBB\xBF"
                                "a\n",
                                {"a"}},
                      LinesCase{"Utf8Decoded", "\xE6\xA8\xAA\xE6\xB5\x9C\n", {QStringLiteral("横浜")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Utf8Lines, TellsTheLineOfABadByte)
{
    int bad = 0;
    EXPECT_EQ(linesOf("a\r\nb\r\n\xE6\xA8\r\nd\r\n", &bad), QStringList({"a", "b"}));
    EXPECT_EQ(bad, 3);
}

TEST(Utf8Lines, ALineAfterTheEndIsEmpty)
{
    // A reader that wants a first line of an empty file (its header) gets "".
    Utf8Lines lines(QByteArrayView(""));
    EXPECT_TRUE(lines.atEnd());
    EXPECT_EQ(lines.number(), 0);
    QString text = QStringLiteral("x");
    EXPECT_TRUE(lines.next(text));
    EXPECT_EQ(text, QString());
    EXPECT_EQ(lines.number(), 1);
}

} // namespace
