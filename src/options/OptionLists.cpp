/*
 * Supplies the fixed texts for the option lists and the filter strings for the file pickers. Each
 * function builds its result afresh and keeps no state; the filters share nulPairs, which joins
 * descriptions and patterns with NUL characters.
 */
#include "options/OptionLists.h"

#include <initializer_list>

namespace yoruka::options {

namespace {

// Every item gets a NUL after it and one more closes the list, so "a" and "b" become a, NUL, b,
// NUL, NUL. Callers must pass description and pattern alternately.
QString nulPairs(std::initializer_list<QString> items)
{
    QString out;
    for (const QString &item : items)
        out += item + QChar(0);
    return out + QChar(0);
}

} // namespace

QStringList ticketStyleEntries()
{
    struct Style
    {
        const char16_t *text;
        int last;
    };
    // The row's position is the style number, so the order must not change. The second value is
    // the last number on the forty labels: a start at 1 ends at 40 and a start at 0 at 39. Where a
    // word takes the first label, 39 labels remain, giving 1 to 39 or 2 to 40.
    static constexpr Style styles[] = {
        {u"1,2,3...", 40},           {u"0,1,2...", 39},           {u"「なし」、1,2...", 39},
        {u"「なし」、2,3...", 40},   {u"「無券」、1,2...", 39},   {u"「無券」、2,3...", 40},
        {u"「券なし」、1,2...", 39}, {u"「券なし」、2,3...", 40}, {u"「券無し」、1,2...", 39},
        {u"「券無し」、2,3...", 40}, {u"(無地)、1,2...", 39},     {u"(無地)、2,3...", 40},
    };
    QStringList entries;
    for (const Style &s : styles)
        entries << QString::fromUtf16(s.text) + u' ' + QString::number(s.last);
    // The loop has already added the last number, so this entry reads "1,2,3... 40" followed by
    // the note.
    entries[0] += QStringLiteral(" （既定の表示）");
    return entries;
}

QStringList stopNameFontEntries()
{
    return {QStringLiteral("ゴシック体"), QStringLiteral("明朝体"), QStringLiteral("漢字はゴシック、それ以外は明朝"),
            QStringLiteral("漢字は明朝、それ以外はゴシック"), QStringLiteral("英数字はゴシック、それ以外は明朝")};
}

QStringList prefixModeEntries()
{
    return {QStringLiteral("「次は」表示なし"), QStringLiteral("「次は」を表示（「は」が小さい）"),
            QStringLiteral("「次は」を表示（同じ大きさ）")};
}

QStringList prefixFontEntries()
{
    return {QStringLiteral("すべてゴシック体"), QStringLiteral("「は」だけ明朝体"), QStringLiteral("すべて明朝体"),
            QStringLiteral("「は」だけゴシック体")};
}

// A last value below 1 gives an empty list. Entry 0 reads "1", so an index is one less than the
// number shown.
QStringList numberEntries(int last)
{
    QStringList entries;
    for (int n = 1; n <= last; ++n)
        entries << QString::number(n);
    return entries;
}

QString soundFileFilter()
{
    return nulPairs({QStringLiteral("Waveサウンド(*.wav)"), QStringLiteral("*.wav"),
                     QStringLiteral("MIDIサウンド(*.mid)"), QStringLiteral("*.mid")});
}

QString panelPictureFilter()
{
    return nulPairs({QStringLiteral("ビットマップ(*.bmp)"), QStringLiteral("*.bmp"), QStringLiteral("GIF画像(*.gif)"),
                     QStringLiteral("*.gif"), QStringLiteral("JPEG画像(*.jpg)"), QStringLiteral("*.jpg")});
}

QString pluginFileFilter()
{
    return nulPairs({QStringLiteral("整理券プラグイン(*.4SP)"), QStringLiteral("*.4SP")});
}

} // namespace yoruka::options
