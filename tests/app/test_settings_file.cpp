// The settings file's bytes: layout, texts, the fixed tail, and the reading
// of damaged and short files.
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings_fixture.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <type_traits>

using namespace yoruka::settings;
using namespace settings_fixture;

namespace {

// Checks the settings file's bytes against expectations made without the encoder, then reads
// whole, shortened and damaged bytes back. Records go through encodeSettings(), the bytes are
// looked at as little-endian numbers or texts, and parseSettings() fills a second set of records
// for comparison. Fields in front of the tail move with the lengths of the texts, so they are
// found with offsetOf() for the same records; the last 340 bytes have a fixed shape and are
// addressed from the end.
qint16 i16At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint16>(b.constData() + at);
}
qint32 i32At(const QByteArray &b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}

// The date and the window position are fixed here so that the expected bytes depend neither on the
// day nor on the screen. Positions are stored as 15 units to a pixel, so this panel stands at 927,
// 851.
SettingsRecords firstRun()
{
    return firstStart(QStringLiteral("2026/12/20"), 15 * 927, 15 * 851);
}

TEST(SettingsFileBytes, FirstRunIs498BytesWithTheDateAsTheOnlyText)
{
    const SettingsRecords r = firstRun();
    const QByteArray b = encodeSettings(r);
    // 148 bytes of numbers and empty text counts, the 10 characters of the date and the 340-byte
    // tail make 498.
    ASSERT_EQ(b.size(), 498);
    const qsizetype date = offsetOf(r, QStringLiteral("SeirikenInfo.Label10"));
    // The count 10 comes first, low byte first, then the ten characters. The literal is split
    // because the digits of the year would otherwise be read as part of the \x00 escape, and its
    // length is given because it holds a zero byte.
    EXPECT_EQ(b.mid(date, 12), QByteArray("\x0A\x00"
                                          "2026/12/20",
                                          12));
    // Every option-button field holds FF FF or 00 00.
    visitFields(r, [&](const QString &name, FieldKind kind, const auto &) {
        if (kind != FieldKind::Option)
            return;
        const qint16 v = i16At(b, offsetOf(r, name));
        EXPECT_TRUE(v == -1 || v == 0) << name.toStdString();
    });
}

// Every field a value of its own, so that any two fields in the wrong order show.
SettingsRecords allDistinct()
{
    SettingsRecords r;
    int n = 1;
    // One counter runs through texts and numbers alike, giving "T1", "T2" or plain 1, 2 according
    // to the field's type. With equal values, two swapped fields of the same width would go
    // unnoticed.
    visitFields(r, [&](const QString &, FieldKind, auto &v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
            v = QStringLiteral("T%1").arg(n++);
        else
            v = std::decay_t<decltype(v)>(n++);
    });
    return r;
}

// The layout written out by hand, item by item.
QByteArray layoutByHand(const SettingsRecords &r)
{
    // Builds the expected bytes without the encoder's own field list, so a field moved or missing
    // there shows up as a difference. The helper a field is passed to decides its form: i16 takes
    // two bytes, i32 four, and str a two-byte count with the text behind it.
    QByteArray b;
    const auto i16 = [&](qint16 v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    const auto i32 = [&](qint32 v) {
        for (int s = 0; s < 32; s += 8)
            b.append(char((v >> s) & 0xFF));
    };
    const auto str = [&](const QString &t) {
        const QByteArray bytes = yoruka::text::toCp932(t);
        // The count is in bytes of the encoded text, not in characters: "サウンド" has four characters
        // but counts 8.
        i16(qint16(bytes.size()));
        b.append(bytes);
    };
    const StoredOptions &o = r.Options;
    const auto n16 = [&](std::initializer_list<O> ids) {
        for (O id : ids)
            i16(qint16(o.number(id)));
    };
    const auto n32 = [&](std::initializer_list<O> ids) {
        for (O id : ids)
            i32(o.number(id));
    };
    const auto texts = [&](std::initializer_list<O> ids) {
        for (O id : ids)
            str(o.text(id));
    };
    texts({O::FareDataFolder, O::AnnouncementFolder});
    n16({O::TicketLabelsShown});
    n32({O::TicketLabelColourOff, O::TicketLabelColourOn1, O::TicketLabelColourOn2});
    n16({O::TicketLabelStyle, O::LeadingZero, O::BuiltInPicturesForAll, O::PicturesPerState, O::OffPictureBuiltIn,
         O::OffPictureUser, O::On1PictureBuiltIn, O::On1PictureUser, O::On2PictureBuiltIn, O::On2PictureUser});
    texts({O::OffPicturePath, O::On1PicturePath, O::On2PicturePath});
    n32({O::DigitBackColour, O::DigitUnlitColour, O::DigitLitColour});
    n16({O::PositionShown, O::PositionCell, O::PositionFromZero, O::TicketNumberShown, O::TicketNumberCell,
         O::RouteNumberShown, O::RouteNumberCell, O::DataValueShown, O::DataValueColumn, O::DataValueCell});
    n32({O::StopNameBackColour, O::StopNameTextColour});
    n16({O::StopNameFont, O::StopNameBold, O::PrefixMode});
    n32({O::PrefixColour});
    n16({O::PrefixFont, O::PrefixBold});
    texts({O::RouteSettingSound, O::ResetSound});
    n16({O::StepSoundAlwaysTheSame, O::StepSoundByColumn, O::StepSoundSynchronous, O::StepSoundAsynchronous});
    texts({O::StepSound});
    n16({O::StepSoundColumn});
    texts({O::StepSoundFor1, O::StepSoundFor2, O::StepSoundFor3});
    n16({O::PreAnnouncementSoundAlwaysTheSame, O::PreAnnouncementSoundByFlag, O::PreAnnouncementSynchronous,
         O::PreAnnouncementAsynchronous});
    texts({O::PreAnnouncementSound, O::PreAnnouncementSoundFor1, O::PreAnnouncementSoundFor2,
           O::PreAnnouncementSoundFor3});
    n16({O::TicketPreviewUsed});
    texts({O::TicketPlugin});
    n16({O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed});
    texts({O::FixedTicketDate});
    // The fixed tail begins here. The control panel takes 22 bytes, the fare panel's position 8,
    // the 17 colours 68, the cell count 2 and the 40 cells 6 each: 22 + 8 + 68 + 2 + 240 = 340.
    const CtrlDataInfo &k = r.CtrlData;
    i16(k.EntryFrame), i32(k.Sliders[0]), i32(k.Sliders[1]), i16(k.LateNight), i16(k.TicketPreviewOpen), i32(k.Left),
        i32(k.Top);
    i32(r.Form.Left), i32(r.Form.Top);
    for (qint32 v : r.CustColors)
        i32(v);
    // A constant, not r.StoredCellCount, which allDistinct() may have set to some other number.
    i16(40);
    // Cells are numbered from 1; element 0 of the array has no place in the file.
    for (int i = 1; i <= 40; ++i)
        i16(r.Cells[std::size_t(i)].Shift), i16(r.Cells[std::size_t(i)].ZeroMode),
            i16(r.Cells[std::size_t(i)].FillZero);
    return b;
}

TEST(SettingsFileBytes, ItemsFollowTheLayoutInOrder)
{
    const SettingsRecords r = allDistinct();
    const QByteArray b = encodeSettings(r);
    // Compared as spaced hex so that a failure prints readable bytes.
    EXPECT_EQ(b.toHex(' '), layoutByHand(r).toHex(' '));
    SettingsRecords back;
    ASSERT_TRUE(parseSettings(b, back).complete);
    // Encoding what was read back must give the same bytes, so no field is lost or altered on the
    // way in.
    EXPECT_EQ(encodeSettings(back), b);
}

TEST(SettingsFileBytes, FieldsSitAtTheirOffsets)
{
    const SettingsRecords r = firstRun();
    const QByteArray b = encodeSettings(r);
    const qsizetype n = b.size();
    struct Case
    {
        qsizetype at;
        int width;
        qint32 value;
        const char *what;
    };
    // The offsets from the start hold only while both folders are empty: each then takes just its
    // two-byte count, which puts the next field at 4. Three four-byte colours from 6 on lead to
    // 18. The offsets from the end do not depend on the texts.
    const Case cases[] = {
        {0, 2, 0, "fare data folder: empty text"},
        {4, 2, 1, "PanelInfo.Check1 after the two empty folders"},
        {6, 4, rgb(255, 255, 255), "Command5(0)"},
        {10, 4, rgb(192, 255, 192), "Command5(1)"},
        {18, 2, 0, "Combo2"},
        {22, 2, -1, "Option3(0)"},
        {24, 2, 0, "Option3(1)"},
        {n - 340, 2, 0, "CtrlDataInfo.EntryFrame opens the tail"},
        {n - 338, 4, 1, "HScroll1(0)"},
        {n - 334, 4, 0, "HScroll1(1)"},
        {n - 326, 4, 15 * 927, "control panel left"},
        {n - 322, 4, 15 * 851, "control panel top"},
        {n - 318, 4, 0, "fare panel left"},
        {n - 242, 2, 40, "cell count"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.width == 2 ? i16At(b, c.at) : i32At(b, c.at), c.value) << c.what;
}

TEST(SettingsFileBytes, TheLast340BytesAreTheFixedTail)
{
    SettingsRecords r = everyFieldChanged();
    const QByteArray b = encodeSettings(r);
    const qsizetype n = b.size();
    // These records hold texts of other lengths than a first run, yet the tail is still found by
    // counting from the end.
    const QByteArray tail = b.right(340);
    EXPECT_EQ(i16At(tail, 0), r.CtrlData.EntryFrame);
    EXPECT_EQ(i32At(tail, 2), 2000);
    EXPECT_EQ(i32At(tail, 6), 3000);
    EXPECT_EQ(i16At(tail, 10), 1);
    EXPECT_EQ(i16At(tail, 12), 1);
    // Pixel 40 stored at 15 units to a pixel, so 600.
    EXPECT_EQ(i32At(tail, 14), 15 * 40);
    EXPECT_EQ(i32At(tail, 18), 15 * 30);
    EXPECT_EQ(i32At(tail, 22), 15 * 70);
    EXPECT_EQ(i32At(tail, 26), 15 * 50);
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(i32At(tail, 30 + 4 * i), r.CustColors[std::size_t(i)]) << "CustColors " << i;
    EXPECT_EQ(i16At(tail, 98), 40);
    for (int i = 1; i <= 40; ++i) {
        // The cells begin at 100, after 98 bytes of other values and the two-byte count. Cell 40
        // starts at 100 + 6 * 39 = 334 and ends with the tail at 340.
        const qsizetype at = 100 + 6 * (i - 1);
        EXPECT_EQ(i16At(tail, at), r.Cells[std::size_t(i)].Shift) << "cell " << i;
        EXPECT_EQ(i16At(tail, at + 2), 1);
        EXPECT_EQ(i16At(tail, at + 4), 1);
    }
    // The count is written as 40 whatever the records hold.
    r.StoredCellCount = 7;
    // n still fits, because a number of fixed width cannot change the length of the file.
    EXPECT_EQ(i16At(encodeSettings(r), n - 242), 40);
}

TEST(SettingsFileBytes, TextsAreByteCountAndCodePage932)
{
    struct Case
    {
        QString text;
        QByteArray stored;
    };
    // Explicit lengths keep the zero bytes in the arrays. The half-width "ｱ" takes one byte, so
    // "ｱa" counts 2, and the literals are split before "a" because it would be read as another hex
    // digit.
    const Case cases[] = {
        {QString(), QByteArray("\x00\x00", 2)},
        {QStringLiteral("サウンド"), QByteArray("\x08\x00\x83\x54\x83\x45\x83\x93\x83\x68", 10)},
        {QStringLiteral("ｱa"), QByteArray("\x02\x00\xB1"
                                          "a",
                                          4)},
        // A character code page 932 has no form for becomes "?".
        {QStringLiteral("a\u00E9b"), QByteArray("\x03\x00"
                                                "a?b",
                                                5)},
    };
    for (const Case &c : cases) {
        SettingsRecords r;
        // This text is the first item of the file, so the stored form must be found right at the
        // start.
        r.Options.text(O::FareDataFolder) = c.text;
        EXPECT_EQ(encodeSettings(r).left(c.stored.size()), c.stored) << c.text.toStdString();
    }
}

TEST(SettingsFileBytes, ATextTooLongForItsCountIsCutAtACharacterBoundary)
{
    SettingsRecords r;
    // 40001 bytes are more than a signed 16-bit count can express.
    r.Options.text(O::FareDataFolder) = QString(1, u'a') + QString(20000, QChar(0x30B5)); // 1 + 40000 bytes
    const QByteArray b = encodeSettings(r);
    const qint16 count = i16At(b, 0);
    // 1 + 2 * 16383 = 32767, the largest value the count can hold, so the last character kept ends
    // exactly on the limit.
    EXPECT_EQ(count, 32767); // "a" and 16383 two-byte characters
    SettingsRecords back;
    ASSERT_TRUE(parseSettings(b, back).complete);
    // left() counts characters here, not bytes, hence 1 + 16383.
    EXPECT_EQ(back.Options.text(O::FareDataFolder), r.Options.text(O::FareDataFolder).left(1 + 16383));
}

TEST(SettingsFileRead, EveryFieldComesBack)
{
    const SettingsRecords written = everyFieldChanged();
    SettingsRecords read;
    const SettingsParse p = parseSettings(encodeSettings(written), read);
    EXPECT_TRUE(p.error.ok());
    EXPECT_TRUE(p.complete);
    EXPECT_EQ(p.fieldsRead, settingsFieldCount());
    expectSameFields(written, read, {QStringLiteral("SoundInfo.txtSelectSound(2)")});
}

TEST(SettingsFileRead, TheStoredCellCountIsIgnored)
{
    QByteArray b = encodeSettings(everyFieldChanged());
    // Puts 3 over the count, which lies 242 bytes before the end: 2 for itself and 240 for the
    // cells. All 40 cells must come back nevertheless.
    qToLittleEndian<qint16>(3, b.data() + b.size() - 242);
    SettingsRecords read;
    ASSERT_TRUE(parseSettings(b, read).complete);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(read.Cells[std::size_t(i)].Shift, qint16(1 + i % 2)) << "cell " << i;
}

TEST(SettingsFileRead, AShortFileKeepsTheFieldsItDoesNotHold)
{
    const SettingsRecords written = everyFieldChanged();
    const QByteArray full = encodeSettings(written);
    // The records to read into hold values of their own beforehand, so that a field the short file
    // leaves alone can be told from one it filled.
    const SettingsRecords before = firstRun();
    const qsizetype check1 = offsetOf(written, QStringLiteral("PanelInfo.Check1"));
    const qsizetype combo2 = offsetOf(written, QStringLiteral("PanelInfo.Combo2"));
    struct Case
    {
        qsizetype length;
        const char *lastRead; // nullptr: nothing read
    };
    // Each length stops at a field's end or inside a field, and a field cut in two counts as not
    // read. With 239 bytes missing, for example, the count is whole but only one byte of the first
    // cell is there, so CellCount is the last field read.
    const Case cases[] = {
        {0, nullptr},
        {1, nullptr},                          // inside the first count
        {check1, "DataPathInfo.Text2(1)"},     // right after the folders
        {check1 + 1, "DataPathInfo.Text2(1)"}, // inside a number
        {combo2 + 2, "PanelInfo.Combo2"},
        {full.size() - 340, "SeirikenInfo.Label10"}, // the whole tail missing
        {full.size() - 241, "CustColors(16)"},       // inside the cell count
        {full.size() - 239, "CellCount"},            // inside the first cell
        {full.size() - 1, "DegitCellInfo(40).ZeroMode"},
    };
    const auto names = fields(written);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        SettingsRecords read = before;
        const SettingsParse p = parseSettings(full.left(c.length), read);
        // Ending early is no error by itself; only complete tells it from a whole file.
        EXPECT_TRUE(p.error.ok()) << p.error.description.toStdString();
        EXPECT_FALSE(p.complete);
        // The index of the last field read, plus one, is the number of fields read: the first
        // field alone gives 1, and nullptr gives 0.
        const int expectedRead = c.lastRead ? int(std::find_if(names.begin(), names.end(),
                                                               [&](const auto &f) {
                                                                   return f.first == QLatin1String(c.lastRead);
                                                               })
                                                  - names.begin())
                                                  + 1
                                            : 0;
        EXPECT_EQ(p.fieldsRead, expectedRead);
        const auto got = fields(read), old = fields(before);
        // Fields below fieldsRead must have the file's values and the others must still have those
        // from before the call.
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i].second, int(i) < p.fieldsRead ? names[i].second : old[i].second)
                << names[i].first.toStdString();
    }
}

TEST(SettingsFileRead, ABadTextCountIsAnError)
{
    const SettingsRecords written = everyFieldChanged();
    const QByteArray full = encodeSettings(written);
    const qsizetype panel0 = offsetOf(written, QStringLiteral("PanelInfo.txtSelectPanel(0)"));
    struct Case
    {
        qsizetype countAt;
        qint16 count;
        qsizetype cutTo; // -1: whole file
        int code;
    };
    // A negative count is an invalid argument, and a count larger than what is left is a read past
    // the end. In the last case the count says 5 while the cut leaves 4 bytes behind it. This
    // differs from a file that ends inside the count itself, which is merely short.
    const Case cases[] = {
        {0, -1, -1, SettingsError::kInvalidArgument},
        {panel0, qint16(0x8000), -1, SettingsError::kInvalidArgument},
        // One byte more than the file has left after the count.
        {panel0, qint16(full.size() - panel0 - 2 + 1), -1, SettingsError::kInputPastEnd},
        {panel0, 5, panel0 + 2 + 4, SettingsError::kInputPastEnd},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.count);
        QByteArray b = full;
        qToLittleEndian<qint16>(c.count, b.data() + c.countAt);
        if (c.cutTo >= 0)
            b.truncate(c.cutTo);
        SettingsRecords read;
        const SettingsParse p = parseSettings(b, read);
        EXPECT_EQ(p.error.code, c.code);
        EXPECT_FALSE(p.complete);
    }
    // Exactly what is left is fine: the text ends the file.
    QByteArray b = full.left(panel0 + 2 + 3);
    qToLittleEndian<qint16>(3, b.data() + panel0);
    SettingsRecords read;
    const SettingsParse p = parseSettings(b, read);
    EXPECT_TRUE(p.error.ok());
    EXPECT_EQ(read.Options.text(O::OffPicturePath), QStringLiteral("/p/"));
}

TEST(SettingsFileRead, BytesThatAreNotCodePage932StillRead)
{
    QByteArray b = encodeSettings(SettingsRecords{});
    // The empty text's count of 0 is replaced by a count of 2 and two bytes, so the file grows by
    // two and the fields behind it stay whole.
    b.replace(0, 2, QByteArray("\x02\x00\xFF\x81", 4)); // an invalid byte and a cut-off lead byte
    SettingsRecords read;
    const SettingsParse p = parseSettings(b, read);
    EXPECT_TRUE(p.complete);
    // Each of the two bad bytes yields one character rather than stopping the read.
    EXPECT_EQ(read.Options.text(O::FareDataFolder).size(), 2);
}

} // namespace
