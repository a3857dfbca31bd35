// Reading plugin files: a full description, and every kind of file that is
// no plugin.
#include "plugin_fixture.h"

#include "ticket/TicketPlugin.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace yoruka::ticket;
using namespace yoruka::ticket::test;

// Follows one complete description through the parser and checks the info block, the texts and
// three of the elements. The BrokenPlugin cases rely on this test, because they alter the same
// fullPlugin() and expect each alteration to be the ground for refusal.
TEST(PluginReader, ReadsEveryPartOfAFullDescription)
{
    const PluginRead read = parseTicketPlugin(bytesOf(fullPlugin()));
    // This has to be an ASSERT, since the lines below dereference read.plugin. The parser's reason
    // is printed on failure.
    ASSERT_TRUE(read.plugin) << read.why.toStdString();
    PluginInfo expected;
    expected.PreviewWidth = 200;
    expected.PreviewHeight = 100;
    expected.CanPrintDate = expected.CanPrintTime = expected.CanPrintRoute = expected.CanPrintStopName = 1;
    expected.CanPrintBarcode = 1;
    expected.BarcodeCount = 2;
    expected.MaxRoute = 999;
    expected.BarcodeRouteScheme = 1;
    expected.FirstStop = 1;
    expected.LastStop = 99;
    expected.CompanyCount = 2; // the number of company names
    // The whole struct is compared, so a field that is not set in expected must still have its
    // default value after reading.
    EXPECT_EQ(read.plugin->info, expected);
    EXPECT_EQ(read.plugin->comment, QStringLiteral("line one\nline two"));
    EXPECT_EQ(read.plugin->companies, (QStringList{"桜川交通", "みなと観光バス"}));
    // The count must hold before elements 2, 5 and 6 are indexed. std::get also checks the order
    // of kinds, as it throws when the element at an index is of another type.
    ASSERT_EQ(read.plugin->elements.size(), 7u);
    const auto &name = std::get<TextElement>(read.plugin->elements[2]);
    EXPECT_EQ(name.box, QRect(60, 4, 136, 16));
    EXPECT_TRUE(name.fit);
    EXPECT_EQ(name.font.weight, 700);
    // Equality, not a bit test: the text must ask for the stop name and for nothing else.
    EXPECT_EQ(name.text.needs, unsigned(NeedsStopName));
    const auto &nw7 = std::get<BarcodeElement>(read.plugin->elements[5]);
    EXPECT_EQ(nw7.symbology, Symbology::Codabar);
    EXPECT_EQ(nw7.start, u'A');
    EXPECT_EQ(nw7.stop, u'B');
    EXPECT_EQ(std::get<BarcodeElement>(read.plugin->elements[6]).symbology, Symbology::Itf);
}

TEST(PluginReader, TakesAByteOrderMarkAndCapabilityValuesOtherThanOne)
{
    // The value 2 has to survive reading as 2. It is not turned into 0 or 1 here; the property
    // lines decide later that 1 alone means yes.
    QJsonObject plugin = withInfo(fullPlugin(), [](QJsonObject &info) { info["CanPrintDate"] = 2; });
    // The three bytes are the UTF-8 byte order mark, put in front of otherwise unchanged JSON.
    const PluginRead read = parseTicketPlugin("\xEF\xBB\xBF" + bytesOf(plugin));
    ASSERT_TRUE(read.plugin) << read.why.toStdString();
    EXPECT_EQ(read.plugin->info.CanPrintDate, 2);
}

struct BrokenCase
{
    // Also becomes part of the test's name, through the generator at the end of the table.
    const char *what;
    // A function rather than ready bytes, so that the JSON is built when the case runs and not
    // while the static table is initialised.
    std::function<QByteArray()> bytes;
};

class BrokenPlugin : public ::testing::TestWithParam<BrokenCase>
{
};

// A refusal needs two things: no plugin and a reason for it. The wording of the reason is left
// open, so messages can change without touching the table.
TEST_P(BrokenPlugin, IsNoPlugin)
{
    const PluginRead read = parseTicketPlugin(GetParam().bytes());
    EXPECT_FALSE(read.plugin);
    EXPECT_FALSE(read.why.isEmpty());
}

namespace {
// Starts from a valid description, applies one change and serialises the result, so that a case
// differs from an accepted file in a single respect.
QByteArray changed(std::function<void(QJsonObject &)> change)
{
    QJsonObject o = fullPlugin();
    change(o);
    return bytesOf(o);
}
QByteArray changedInfo(std::function<void(QJsonObject &)> change)
{
    return bytesOf(withInfo(fullPlugin(), change));
}
// The index counts the elements of fullPlugin(). As the first test shows, 2 is the stop name text,
// 5 the Codabar barcode and 6 the ITF one; reordering the fixture would make cases below hit the
// wrong element.
QByteArray changedElement(int i, std::function<void(QJsonObject &)> change)
{
    return bytesOf(withElement(fullPlugin(), i, change));
}
} // namespace

// Runs from the container and encoding through the top level and info to the elements. The DLL
// bytes need their explicit length of 8, because they contain zero bytes that would end a C
// string. The "not UTF-8" case edits the finished bytes, since the JSON writer would encode any
// text properly; 0x82 is a continuation byte and cannot start a character. In "flag beyond 32
// bits", 4294967296 is 2 to the power of 32, one more than 32 unsigned bits can hold.
const BrokenCase kBroken[] = {
    {"empty file", [] { return QByteArray(); }},
    {"a DLL", [] { return QByteArray("MZ\x90\x00\x03\x00\x00\x00", 8); }},
    {"not JSON", [] { return QByteArray("[plugin]\nwidth=200\n"); }},
    {"JSON list", [] { return QByteArray("[1, 2]"); }},
    {"not UTF-8", [] { return changed([](QJsonObject &o) { o["comment"] = "x"; }).replace("\"x\"", "\"\x82\xa0\""); }},
    {"other format", [] { return changed([](QJsonObject &o) { o["format"] = "something-else"; }); }},
    {"no format", [] { return changed([](QJsonObject &o) { o.remove("format"); }); }},
    {"unknown version", [] { return changed([](QJsonObject &o) { o["version"] = 2; }); }},
    {"no version", [] { return changed([](QJsonObject &o) { o.remove("version"); }); }},
    {"version as text", [] { return changed([](QJsonObject &o) { o["version"] = "1"; }); }},
    {"no info", [] { return changed([](QJsonObject &o) { o.remove("info"); }); }},
    {"no width", [] { return changedInfo([](QJsonObject &i) { i.remove("PreviewWidth"); }); }},
    {"no height", [] { return changedInfo([](QJsonObject &i) { i.remove("PreviewHeight"); }); }},
    {"width 0", [] { return changedInfo([](QJsonObject &i) { i["PreviewWidth"] = 0; }); }},
    {"height 2001", [] { return changedInfo([](QJsonObject &i) { i["PreviewHeight"] = 2001; }); }},
    {"negative width", [] { return changedInfo([](QJsonObject &i) { i["PreviewWidth"] = -5; }); }},
    {"fractional width", [] { return changedInfo([](QJsonObject &i) { i["PreviewWidth"] = 200.5; }); }},
    {"flag beyond 32 bits", [] { return changedInfo([](QJsonObject &i) { i["MaxRoute"] = 4294967296.0; }); }},
    {"unknown info key", [] { return changedInfo([](QJsonObject &i) { i["PreviewDepth"] = 3; }); }},
    {"unknown top key", [] { return changed([](QJsonObject &o) { o["script"] = "rm -rf /"; }); }},
    {"companies not texts", [] { return changed([](QJsonObject &o) {
                                     // A proper JSON list, so it is the type of its entries that
                                     // must be refused.
                                     o["companies"] = QJsonArray{1, 2};
                                 }); }},
    {"elements not a list", [] { return changed([](QJsonObject &o) { o["elements"] = "frame"; }); }},
    {"unknown element", [] { return changedElement(0, [](QJsonObject &e) { e["type"] = "image"; }); }},
    {"element without type", [] { return changedElement(0, [](QJsonObject &e) { e.remove("type"); }); }},
    {"unknown element key", [] { return changedElement(2, [](QJsonObject &e) { e["colour"] = "#000000"; }); }},
    {"unknown field", [] { return changedElement(2, [](QJsonObject &e) { e["text"] = "{stopname}"; }); }},
    {"unclosed field", [] { return changedElement(2, [](QJsonObject &e) { e["text"] = "{stopName"; }); }},
    {"lone brace", [] { return changedElement(2, [](QJsonObject &e) { e["text"] = "a}b"; }); }},
    {"width on a text field", [] { return changedElement(2, [](QJsonObject &e) { e["text"] = "{stopName:3}"; }); }},
    {"width 0", [] { return changedElement(3, [](QJsonObject &e) { e["text"] = "{month:0}"; }); }},
    {"text field in a barcode", [] { return changedElement(5, [](QJsonObject &e) { e["data"] = "{stopName}"; }); }},
    {"letter in an ITF barcode", [] { return changedElement(6, [](QJsonObject &e) { e["data"] = "12A{stop}"; }); }},
    {"guard in NW-7 data", [] { return changedElement(5, [](QJsonObject &e) { e["data"] = "1A2"; }); }},
    {"unknown symbology", [] { return changedElement(5, [](QJsonObject &e) { e["symbology"] = "qr"; }); }},
    {"bad NW-7 start", [] { return changedElement(5, [](QJsonObject &e) { e["start"] = "E"; }); }},
    {"ITF with a stop", [] { return changedElement(6, [](QJsonObject &e) { e["stop"] = "A"; }); }},
    {"wide under twice narrow", [] { return changedElement(5, [](QJsonObject &e) { e["wide"] = 3; }); }},
    {"font too large",
     [] { return changedElement(2, [](QJsonObject &e) {
              e["font"] = QJsonObject{{"size", 501}};
          }); }},
    {"bad weight",
     [] { return changedElement(2, [](QJsonObject &e) {
              // Replaces the element's whole font object, whose weight reads as 700 in the full
              // description, with one that has a word for the weight.
              e["font"] = QJsonObject{{"weight", "heavy"}};
          }); }},
    {"bad align", [] { return changedElement(2, [](QJsonObject &e) { e["align"] = "middle"; }); }},
    {"bad colour", [] { return changedElement(0, [](QJsonObject &e) { e["color"] = "red"; }); }},
    {"text without box", [] { return changedElement(2, [](QJsonObject &e) { e.remove("width"); }); }},
    {"coordinate far off", [] { return changedElement(4, [](QJsonObject &e) { e["x2"] = 1e9; }); }},
    {"over 1 MB", [] { return changed([](QJsonObject &o) { o["comment"] = QString(1024 * 1024, u'x'); }); }},
};

// Each table row becomes a test of its own, named by the function below from the row's index and
// its text.
INSTANTIATE_TEST_SUITE_P(Files, BrokenPlugin, ::testing::ValuesIn(kBroken),
                         [](const ::testing::TestParamInfo<BrokenCase> &info) {
                             // GoogleTest accepts only ASCII letters, digits and underscores in
                             // these names, so other characters become "_". Names must also be
                             // unique: "width 0" occurs twice in the table, and the index in front
                             // turns it into 13_width_0 and 29_width_0.
                             std::string name;
                             // The cast keeps isalnum defined, which takes no negative char
                             // values.
                             for (const char *c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return std::to_string(info.index) + "_" + name;
                         });

// Covers the step before parsing: an empty path, a path with no file, a folder and a file over the
// size limit give no plugin, while a good file does.
TEST(PluginReader, FileReadingRefusesWhatIsNoPluginFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(readTicketPlugin(QString()).plugin);
    EXPECT_FALSE(readTicketPlugin(dir.filePath("missing.4SP")).plugin);
    EXPECT_FALSE(readTicketPlugin(dir.path()).plugin); // a folder

    QFile good(dir.filePath("good.4SP"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    // Comparing the written size makes sure the reader gets the complete description and not a
    // short write.
    ASSERT_EQ(good.write(bytesOf(fullPlugin())), bytesOf(fullPlugin()).size());
    // Closing flushes QFile's buffer; without it the reader could find an incomplete file on the
    // disk.
    good.close();
    EXPECT_TRUE(readTicketPlugin(good.fileName()).plugin);

    // Just over the limit, also when the extra is only blanks after valid JSON.
    QFile big(dir.filePath("big.4SP"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    QByteArray bytes = bytesOf(fullPlugin());
    // Pads to one byte over the limit. Blanks after a JSON value are legal, so the size is the one
    // reason left for refusing the file.
    bytes.append(QByteArray(kMaxPluginBytes + 1 - bytes.size(), ' '));
    ASSERT_EQ(big.write(bytes), bytes.size());
    big.close();
    EXPECT_FALSE(readTicketPlugin(big.fileName()).plugin);
    // One byte less lands on kMaxPluginBytes itself, which shows that the limit is inclusive. The
    // parser is called directly here; the "over 1 MB" case shows that it applies a limit of its
    // own.
    bytes.chop(1);
    EXPECT_TRUE(parseTicketPlugin(bytes).plugin); // exactly 1 MB is still read
}
