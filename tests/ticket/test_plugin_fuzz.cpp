// Thousands of damaged plugin files: the reader refuses or accepts each
// without crashing, and whatever it accepts draws only inside the ticket.
#include "plugin_fixture.h"

#include "ticket/TicketRenderer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <random>

using namespace yoruka::ticket;
using namespace yoruka::ticket::test;

namespace {

// Differs from plain black and white, so a bar or a background spilling over the edge shows.
constexpr QRgb kMarker = qRgb(1, 2, 3);
// Width in pixels of the rim to the right of and below the ticket. The picture begins at the
// ticket's top left corner, so there is none on the other two sides.
constexpr int kMargin = 24;

// Damages a plugin in two ways: edits to the raw bytes, which often break the JSON syntax, and
// changes to parsed values, which keep the syntax whole and get further into the reader. All
// choices come from one generator, so adding or removing a draw changes everything after it. The
// distribution is not fixed by the C++ standard, so another standard library may give other rounds
// for the same seed.
class Mutator
{
public:
    explicit Mutator(unsigned seed) : m_rng(seed) {}

    // Gives 0 to n - 1. n must be at least 1, so callers check for empty containers first.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }

    QByteArray bytes(QByteArray b)
    {
        // One to eight edits. The loop ends early once the bytes are empty, since no position is
        // left to choose.
        const int edits = 1 + below(8);
        for (int i = 0; i < edits && !b.isEmpty(); ++i) {
            const int at = below(int(b.size()));
            switch (below(5)) {
            case 0:
                b[at] = char(below(256));
                break;
            case 1:
                b.remove(at, 1 + below(16));
                break;
            case 2:
                // Inserts one of 13 characters, repeated one to four times: JSON punctuation,
                // parts of numbers, a backslash, or 0xff, which is never valid in UTF-8.
                b.insert(at, QByteArray(1 + below(4), "{}[]\":,0-9x\\\xff"[below(13)]));
                break;
            case 3:
                b.truncate(at);
                break;
            default:
                // Copies up to 63 bytes from a random place to another, which can repeat whole
                // keys or elements.
                b.insert(at, b.mid(below(int(b.size())), below(64)));
                break;
            }
        }
        return b;
    }

    // Follows one random path down the tree and makes at most one change. On the way an object
    // loses a key, or an array repeats one of its elements at the end, one time in eight;
    // otherwise the descent goes on. A leaf is replaced without regard to its old type, so a
    // number may become a text. Empty objects and arrays come back unchanged.
    QJsonValue value(const QJsonValue &v, int depth = 0)
    {
        if (v.isObject()) {
            QJsonObject o = v.toObject();
            const QStringList keys = o.keys();
            if (!keys.isEmpty()) {
                const QString key = keys.at(below(int(keys.size())));
                if (below(8) == 0)
                    o.remove(key);
                else
                    o[key] = value(o.value(key), depth + 1);
            }
            return o;
        }
        if (v.isArray()) {
            QJsonArray a = v.toArray();
            if (!a.isEmpty()) {
                const int i = below(int(a.size()));
                if (below(8) == 0)
                    a.append(a.at(i));
                else
                    a[i] = value(a.at(i), depth + 1);
            }
            return a;
        }
        return leaf();
    }

private:
    QJsonValue leaf()
    {
        // Values on and just beyond round limits, such as 2000 and 2001, and others that are no
        // integer or fit in none, such as 0.5 and 1e300.
        static const QJsonValue numbers[] = {0,    1,    -1,   2,    3,     20,    499,          500,           1999,
                                             2000, 2001, 4000, 4001, -2000, -2001, 2147483647.0, -2147483648.0, 1e300,
                                             0.5,  -0.0};
        // Broken and valid placeholders, good and bad colours, and the type names themselves, so
        // that an element can turn into another type while keeping its old fields.
        static const char *texts[] = {"{stopName}",
                                      "{ticket:18}",
                                      "{stop:19}",
                                      "{{",
                                      "}}",
                                      "}",
                                      "{",
                                      "{:}",
                                      "{route:3}{stop:3}",
                                      "AB",
                                      "0123456789",
                                      "bold",
                                      "center",
                                      "#ff0000",
                                      "#zzzzzz",
                                      "nw7",
                                      "itf",
                                      "text",
                                      "barcode",
                                      "ticketNumber",
                                      "frame",
                                      "line",
                                      "",
                                      "本町三丁目本町三丁目本町三丁目"};
        switch (below(4)) {
        case 0:
            return numbers[below(int(std::size(numbers)))];
        case 1:
            return QString::fromUtf8(texts[below(int(std::size(texts)))]);
        case 2:
            return bool(below(2));
        default:
            // One digit repeated up to 699 times; a count of 0 gives an empty string.
            return QJsonValue(QString(below(700), QChar(u'0' + below(10))));
        }
    }

    std::mt19937 m_rng;
};

// Inputs are random as well, because an accepted plugin must stay inside the ticket for unusual
// values too, such as an empty date or a negative route.
TicketInputs randomInputs(Mutator &m)
{
    static const char *dates[] = {"03-07-2026", "2009/03/05", "", "99-99-9999", "2026/13/40", "garbage"};
    TicketInputs in;
    in.stopName = QString(m.below(40), QChar(0x3042 + m.below(80)));
    in.date = QString::fromLatin1(dates[m.below(int(std::size(dates)))]);
    in.time = m.below(2) ? QStringLiteral("23:59:59") : QStringLiteral("x");
    in.route = m.below(3) == 0 ? -m.below(100000) : m.below(100000);
    // Covers the full 16-bit range, -32768 to 32767.
    in.ticketNumber = std::int16_t(m.below(65536) - 32768);
    in.stopIndex = std::int16_t(m.below(400) - 50);
    // Gives -1 to 4, while the base plugin names two companies, so the index often lies outside
    // the list.
    in.companyIndex = std::int16_t(m.below(6) - 1);
    return in;
}

// Draws on a picture larger than the ticket and checks the rim stayed untouched.
bool drawsInsideOnly(const TicketPlugin &plugin, const TicketInputs &in)
{
    // With a picture exactly as large as the ticket, the picture's own edge would cut off stray
    // drawing and hide it; the margin makes it visible.
    const int w = plugin.info.PreviewWidth, h = plugin.info.PreviewHeight;
    QImage image(w + kMargin, h + kMargin, QImage::Format_RGB32);
    image.fill(kMarker);
    drawTicket(image, plugin, in);
    // Rows beside the ticket are checked from its right edge on, rows below it from column 0. A
    // ticket of 200 x 100 gives a picture of 224 x 124: columns 200 to 223 in rows 0 to 99, then
    // rows 100 to 123 in full.
    for (int y = 0; y < image.height(); ++y)
        for (int x = y < h ? w : 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kMarker)
                return false;
    return true;
}

} // namespace

TEST(PluginFuzz, DamagedFilesNeverCrashTheReaderNorDrawOutsideTheTicket)
{
    // The fixed seed makes a failing round come back in the next run.
    Mutator m(20260307);
    const QJsonObject base = fullPlugin();
    const QByteArray baseBytes = bytesOf(base);
    int accepted = 0, drawnCount = 0;
    for (int round = 0; round < 6000; ++round) {
        QByteArray bytes;
        // A third of the rounds, 2000, edit raw bytes; the other 4000 change values.
        if (round % 3 == 0) {
            bytes = m.bytes(baseBytes);
        } else {
            // Stacks one to three changes. The top level stays an object, because the mutator
            // returns an object for an object, so toObject loses nothing.
            QJsonValue v = base;
            for (int k = 0, n = 1 + m.below(3); k < n; ++k)
                v = m.value(v);
            bytes = bytesOf(v.toObject());
        }
        const PluginRead read = parseTicketPlugin(bytes);
        // Exactly one of the two must be set: a plugin without a reason, or a reason without a
        // plugin.
        ASSERT_NE(bool(read.plugin), !read.why.isEmpty()) << "round " << round;
        if (!read.plugin)
            continue;
        ++accepted;
        const PluginInfo &info = read.plugin->info;
        // Both sides are checked before they are used to size a picture.
        ASSERT_TRUE(info.PreviewWidth >= 1 && info.PreviewWidth <= kMaxTicketSide) << "round " << round;
        ASSERT_TRUE(info.PreviewHeight >= 1 && info.PreviewHeight <= kMaxTicketSide) << "round " << round;
        if (info.PreviewWidth * info.PreviewHeight > 800 * 800)
            continue; // valid, but too slow to check pixel by pixel thousands of times
        ++drawnCount;
        // The inputs come from the same generator as the damage, so a change in what the reader
        // accepts also shifts all later rounds.
        ASSERT_TRUE(drawsInsideOnly(*read.plugin, randomInputs(m))) << "round " << round << "\n" << bytes.toStdString();
    }
    // The mutations must reach the drawing, not only the refusals.
    EXPECT_GT(accepted, 300);
    // Counted apart from the accepted ones, since large tickets are skipped above and would
    // otherwise hide that little was drawn.
    EXPECT_GT(drawnCount, 300);
}

TEST(PluginFuzz, ElementsPlacedOffTheTicketStayOff)
{
    QJsonObject o = fullPlugin();
    // Each element reaches past the 200 x 100 ticket: the frame and the line cross it entirely,
    // while the number, text and barcode start inside and run over the right and bottom edges. The
    // sizes must stay within what the reader accepts, or the test would end at the refusal and
    // never draw.
    o["elements"] = QJsonArray{
        QJsonObject{
            {"type", "frame"}, {"x", -2000}, {"y", -2000}, {"width", 4000}, {"height", 4000}, {"fill", "#000000"}},
        QJsonObject{{"type", "line"}, {"x1", -2000}, {"y1", 50}, {"x2", 4000}, {"y2", 50}, {"lineWidth", 100}},
        QJsonObject{{"type", "ticketNumber"}, {"x", 150}, {"y", 50}, {"width", 4000}, {"height", 4000}},
        QJsonObject{{"type", "text"},
                    {"text", "{stopName}{stopName}"},
                    {"x", 190},
                    {"y", 90},
                    {"width", 4000},
                    {"height", 400},
                    {"font", QJsonObject{{"size", 500}}}},
        QJsonObject{{"type", "barcode"},
                    {"symbology", "nw7"},
                    {"data", "{route:9}{stop:9}"},
                    {"x", 150},
                    {"y", 80},
                    {"height", 2000},
                    {"narrow", 20},
                    {"wide", 60},
                    {"showText", true}},
    };
    const PluginRead read = parseTicketPlugin(bytesOf(o));
    ASSERT_TRUE(read.plugin) << read.why.toStdString();
    // The text element uses the stop name twice, so 300 characters become 600 at size 500.
    EXPECT_TRUE(drawsInsideOnly(*read.plugin, {QString(300, u'長'), "03-07-2026", "08:00:00", 12, 5, 7, 0}));
}
