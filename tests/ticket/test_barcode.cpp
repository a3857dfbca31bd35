// Barcodes as drawn on the ticket, read back from the picture's pixels and
// compared with the symbologies' published character tables.
#include "plugin_fixture.h"

#include "ticket/TicketRenderer.h"

#include <QImage>
#include <QMap>

#include <gtest/gtest.h>

using namespace yoruka::ticket;
using namespace yoruka::ticket::test;

namespace {

// NW-7 (Codabar): 4 bars and 3 spaces per character, n narrow, w wide.
const QMap<QChar, QString> kCodabarTable{
    {'0', "nnnnnww"}, {'1', "nnnnwwn"}, {'2', "nnnwnnw"}, {'3', "wwnnnnn"}, {'4', "nnwnnwn"},
    {'5', "wnnnnwn"}, {'6', "nwnnnnw"}, {'7', "nwnnwnn"}, {'8', "nwwnnnn"}, {'9', "wnnwnnn"},
    {'-', "nnnwwnn"}, {'$', "nnwwnnn"}, {':', "wnnnwnw"}, {'/', "wnwnnnw"}, {'.', "wnwnwnn"},
    {'+', "nnwnwnw"}, {'A', "nnwwnwn"}, {'B', "nwnwnnw"}, {'C', "nnnwnww"}, {'D', "nnnwwwn"},
};

// Interleaved 2 of 5: five elements per digit, two wide.
const QString kItfTable[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                               "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// Turns each letter into a width in pixels; any letter other than w counts as narrow.
std::vector<int> widthsOf(const QString &pattern, int narrow, int wide)
{
    std::vector<int> out;
    for (QChar c : pattern)
        out.push_back(c == u'w' ? wide : narrow);
    return out;
}

// Each character has seven elements and begins and ends with a bar, so the gap between two
// characters is a space. Ten characters give 10 * 7 + 9 = 79 runs. The text must already include
// its start and stop letters.
std::vector<int> expectedCodabar(const QString &withGuards, int narrow, int wide)
{
    std::vector<int> out;
    for (qsizetype i = 0; i < withGuards.size(); ++i) {
        if (i > 0)
            out.push_back(narrow); // the gap between characters
        // A character absent from the table yields an empty pattern and adds no widths, so the
        // texts have to keep to the table.
        const auto w = widthsOf(kCodabarTable.value(withGuards.at(i)), narrow, wide);
        out.insert(out.end(), w.begin(), w.end());
    }
    return out;
}

// Puts the start pattern nnnn and the stop pattern wnn around the digit pairs. For "03" the bars
// of 0 (nnwwn) and the spaces of 3 (wwnnn) interleave to nwnwwnwnnn, 17 runs in all. The digit
// count must be even, because each step reads two.
std::vector<int> expectedItf(const QString &evenDigits, int narrow, int wide)
{
    QString pattern = QStringLiteral("nnnn");
    for (qsizetype i = 0; i < evenDigits.size(); i += 2) {
        const QString bars = kItfTable[evenDigits.at(i).digitValue()];
        const QString spaces = kItfTable[evenDigits.at(i + 1).digitValue()];
        // The first digit of a pair sets the bars and the second the spaces between them.
        for (int k = 0; k < 5; ++k)
            pattern += QString(bars.at(k)) + spaces.at(k);
    }
    pattern += QStringLiteral("wnn");
    return widthsOf(pattern, narrow, wide);
}

// Bar and space widths along pixel row `y`, from the first dark pixel to the last.
std::vector<int> runsAlongRow(const QImage &image, int y)
{
    // On a row without dark pixels x stops at the image width, past the last column, and the list
    // stays empty. The test for left-out barcodes relies on this.
    std::vector<int> runs;
    int x = 0;
    while (x < image.width() && qGray(image.pixel(x, y)) > 128)
        ++x;
    int last = image.width() - 1;
    while (last >= x && qGray(image.pixel(last, y)) > 128)
        --last;
    // Both ends now lie on dark pixels, so runs with an even index are bars and those with an odd
    // index are spaces.
    while (x <= last) {
        const bool dark = qGray(image.pixel(x, y)) <= 128;
        int run = 0;
        while (x <= last && (qGray(image.pixel(x, y)) <= 128) == dark) {
            ++run;
            ++x;
        }
        runs.push_back(run);
    }
    return runs;
}

// A plugin with just the one barcode element `barcode`, on a wide ticket.
TicketPlugin onlyBarcode(const QJsonObject &barcode)
{
    // The width of 600 makes room for the widest case: ten NW-7 characters with narrow 3 and wide
    // 6 take 303 pixels from x 40, more than the 200 pixels of the full plugin. Other elements are
    // dropped so that they cannot darken the row being read.
    QJsonObject o = withInfo(fullPlugin(), [](QJsonObject &info) {
        info["PreviewWidth"] = 600;
        info["PreviewHeight"] = 40;
    });
    o["elements"] = QJsonArray{barcode};
    PluginRead read = parseTicketPlugin(bytesOf(o));
    // The ASSERT macros need a function returning void, so a refusal is recorded with EXPECT and
    // an empty plugin is returned.
    EXPECT_TRUE(read.plugin) << read.why.toStdString();
    return read.plugin.value_or(TicketPlugin{});
}

// A new QImage holds undefined pixels. It is filled with white first, so that the dark pixels
// found later come from the drawing.
QImage drawn(const TicketPlugin &plugin, const TicketInputs &in)
{
    QImage image(plugin.info.PreviewWidth, plugin.info.PreviewHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    drawTicket(image, plugin, in);
    return image;
}

// Fixes the values that do not matter to the barcodes and narrows ticket and stop to the 16 bits
// of the input fields. The list is positional, so its order must follow the fields of
// TicketInputs.
TicketInputs inputs(int route, int ticket, int stop)
{
    return {QStringLiteral("本町三丁目"),
            QStringLiteral("03-07-2026"),
            QStringLiteral("08:15:00"),
            route,
            std::int16_t(ticket),
            std::int16_t(stop),
            -1};
}

} // namespace

TEST(DrawnBarcode, Nw7BarsMatchTheCharacterTableWithStartAndStop)
{
    struct Case
    {
        int narrow, wide;
        const char *start, *stop;
    };
    // Three pairs of widths with ratios 3, 2.5 and 2, and both equal and different start and stop
    // letters.
    for (const Case c : {Case{1, 3, "A", "A"}, Case{2, 5, "C", "D"}, Case{3, 6, "B", "B"}}) {
        const TicketPlugin plugin = onlyBarcode({{"type", "barcode"},
                                                 {"symbology", "nw7"},
                                                 {"data", "{route:3}{stop:3}-{ticket}"},
                                                 {"x", 40},
                                                 {"y", 5},
                                                 {"height", 30},
                                                 {"narrow", c.narrow},
                                                 {"wide", c.wide},
                                                 {"start", c.start},
                                                 {"stop", c.stop}});
        const QImage image = drawn(plugin, inputs(12, 9, 7));
        // Route 12 and stop 7 are padded to three digits, while the ticket has no width and stays
        // 9: 012, 007, a dash and 9 between the guards.
        const QString text = QString::fromLatin1(c.start) + "012007-9" + QString::fromLatin1(c.stop);
        EXPECT_EQ(runsAlongRow(image, 20), expectedCodabar(text, c.narrow, c.wide)) << text.toStdString();
        // The bars start where the element says and fill its height.
        EXPECT_LE(qGray(image.pixel(40, 5)), 128);
        // A height of 30 from y 5 covers rows 5 to 34, so row 35 must be light again, as must
        // column 39 just before the bars.
        EXPECT_LE(qGray(image.pixel(40, 34)), 128);
        EXPECT_GT(qGray(image.pixel(40, 35)), 128);
        EXPECT_GT(qGray(image.pixel(39, 20)), 128);
    }
}

TEST(DrawnBarcode, ItfPairsDigitsIntoBarsAndSpacesAndPadsAnOddCount)
{
    struct Case
    {
        const char *data;
        int ticket, stop;
        const char *digits; // as coded: even count
    };
    // Ticket 5 and stop 7 give 05007, five digits, so a zero goes in front: 005007. The second
    // case already has six digits and gets none; a lone 3 becomes 03.
    for (const Case c : {Case{"{ticket:2}{stop:3}", 5, 7, "005007"}, Case{"9{ticket:2}{stop:3}", 42, 18, "942018"},
                         Case{"{stop}", 3, 3, "03"}}) {
        const TicketPlugin plugin = onlyBarcode({{"type", "barcode"},
                                                 {"symbology", "itf"},
                                                 {"data", c.data},
                                                 {"x", 30},
                                                 {"y", 2},
                                                 {"height", 30},
                                                 {"narrow", 2},
                                                 {"wide", 5}});
        EXPECT_EQ(runsAlongRow(drawn(plugin, inputs(12, c.ticket, c.stop)), 10), expectedItf(c.digits, 2, 5))
            << c.digits;
    }
}

TEST(DrawnBarcode, LeftOutWhenTheRouteOrStopIsOutsideWhatThePluginCodes)
{
    struct Case
    {
        const char *what;
        // Changes the info of the full plugin, which otherwise allows routes up to 999 and stops 1
        // to 99.
        std::function<void(QJsonObject &)> info;
        int route, ticket, stop;
        int barcodes; // drawn of the two
    };
    const auto same = [](QJsonObject &) {};
    // Route, stop and switch settings decide for both barcodes together. The ticket number appears
    // in the ITF data alone, with two digits, so 100 or -1 removes that barcode and leaves the
    // NW-7 one. Routes 121 and 123 are both below 999, so what sets those two flag rows apart is
    // the flag in the number and not the limit.
    const Case cases[] = {
        {"all in range", same, 12, 5, 7, 2},
        {"route above MaxRoute", [](QJsonObject &i) { i["MaxRoute"] = 11; }, 12, 5, 7, 0},
        {"route 0", same, 0, 5, 7, 0},
        {"stop before FirstStop", [](QJsonObject &i) { i["FirstStop"] = 8; }, 12, 5, 7, 0},
        {"stop after LastStop", [](QJsonObject &i) { i["LastStop"] = 6; }, 12, 5, 7, 0},
        {"last stop itself", [](QJsonObject &i) { i["LastStop"] = 7; }, 12, 5, 7, 2},
        {"barcodes not printed (2)", [](QJsonObject &i) { i["CanPrintBarcode"] = 2; }, 12, 5, 7, 0},
        {"only one barcode", [](QJsonObject &i) { i["BarcodeCount"] = 1; }, 12, 5, 7, 1},
        {"ticket wider than its field", same, 12, 100, 7, 1},
        {"negative ticket", same, 12, -1, 7, 1},
        {"flag scheme, return trip", [](QJsonObject &i) { i["BarcodeRouteScheme"] = 0; }, 121, 5, 7, 2},
        {"flag scheme, bad flag", [](QJsonObject &i) { i["BarcodeRouteScheme"] = 0; }, 123, 5, 7, 0},
        {"flag scheme, route above",
         [](QJsonObject &i) {
             i["BarcodeRouteScheme"] = 2;
             i["MaxRoute"] = 11;
         },
         121, 5, 7, 0},
    };
    for (const Case &c : cases) {
        QJsonObject o = withInfo(fullPlugin(), c.info);
        QJsonArray barcodes;
        for (const QJsonValue &e : o.value("elements").toArray())
            if (e.toObject().value("type") == "barcode")
                barcodes.append(e);
        // Keeps just the barcodes, since the frame and other elements would put dark pixels on the
        // rows checked below.
        o["elements"] = barcodes;
        const PluginRead read = parseTicketPlugin(bytesOf(o));
        ASSERT_TRUE(read.plugin) << c.what;
        const QImage image = drawn(*read.plugin, inputs(c.route, c.ticket, c.stop));
        // Row 60 crosses the NW-7 bars (50 to 69) and row 86 the ITF bars (76 to 95), so each
        // non-empty row stands for one barcode.
        const int drawnCount = int(!runsAlongRow(image, 60).empty()) + int(!runsAlongRow(image, 86).empty());
        EXPECT_EQ(drawnCount, c.barcodes) << c.what;
    }
}
