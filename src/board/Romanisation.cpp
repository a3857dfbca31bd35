/*
 * Turns a Japanese stop name and its kana reading into spaced, capitalised English words. The
 * reading supplies the sound, while the kanji name mainly shows where the reading can be cut.
 * romanisedStopName brings both to one form, rejects readings it cannot spell and hands the parts
 * to wordsOf. That strips known pieces from the ends of name and reading together, so the two must
 * stay in step, and hepburn spells what is left. The lookup tables are function-local statics,
 * built on first use and only read afterwards.
 */
#include "board/Romanisation.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace yoruka::board {
namespace {

// Hepburn of each katakana syllable, the two-kana ones (キャ, ティ) included.
const QHash<QString, QString> &syllables()
{
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        // Pairs the kana with the Latin by position, so both lists of a row need the same length
        // and order; a Latin entry too many would index past the end of the kana.
        const auto row = [&](const char16_t *kana, std::initializer_list<const char *> latin) {
            const QString k = QString::fromUtf16(kana);
            qsizetype i = 0;
            for (const char *l : latin)
                t.insert(QString(k[i++]), QString::fromLatin1(l));
        };
        row(u"アイウエオ", {"a", "i", "u", "e", "o"});
        row(u"カキクケコ", {"ka", "ki", "ku", "ke", "ko"});
        row(u"サシスセソ", {"sa", "shi", "su", "se", "so"});
        row(u"タチツテト", {"ta", "chi", "tsu", "te", "to"});
        row(u"ナニヌネノ", {"na", "ni", "nu", "ne", "no"});
        row(u"ハヒフヘホ", {"ha", "hi", "fu", "he", "ho"});
        row(u"マミムメモ", {"ma", "mi", "mu", "me", "mo"});
        row(u"ヤユヨ", {"ya", "yu", "yo"});
        row(u"ラリルレロ", {"ra", "ri", "ru", "re", "ro"});
        row(u"ワヰヱヲ", {"wa", "i", "e", "o"});
        row(u"ガギグゲゴ", {"ga", "gi", "gu", "ge", "go"});
        row(u"ザジズゼゾ", {"za", "ji", "zu", "ze", "zo"});
        row(u"ダヂヅデド", {"da", "ji", "zu", "de", "do"});
        row(u"バビブベボ", {"ba", "bi", "bu", "be", "bo"});
        row(u"パピプペポ", {"pa", "pi", "pu", "pe", "po"});
        // Small kana get an entry of their own for the places where they do not join the kana
        // before them into a pair.
        row(u"ヴァィゥェォャュョヮヵヶ", {"vu", "a", "i", "u", "e", "o", "ya", "yu", "yo", "wa", "ka", "ga"});
        // The y-sounds: a syllable of the i-column and a small ャ, ュ or ョ.
        const struct
        {
            char16_t kana;
            const char *start;
        } ySounds[] = {{u'キ', "ky"}, {u'シ', "sh"}, {u'チ', "ch"}, {u'ニ', "ny"}, {u'ヒ', "hy"}, {u'ミ', "my"},
                       {u'リ', "ry"}, {u'ギ', "gy"}, {u'ジ', "j"},  {u'ヂ', "j"},  {u'ビ', "by"}, {u'ピ', "py"}};
        // Each start takes the bare vowel, so シ gives sha, shu and sho, and ジ gives ja, ju and jo
        // without a y.
        for (const auto &y : ySounds) {
            const QString start = QString::fromLatin1(y.start);
            t.insert(QString(QChar(y.kana)) + u'ャ', start + u'a');
            t.insert(QString(QChar(y.kana)) + u'ュ', start + u'u');
            t.insert(QString(QChar(y.kana)) + u'ョ', start + u'o');
        }
        // Sounds of loanwords.
        const struct
        {
            const char16_t *kana;
            const char *latin;
        } extended[] = {{u"シェ", "she"}, {u"ジェ", "je"},  {u"チェ", "che"}, {u"ティ", "ti"},  {u"ディ", "di"},
                        {u"トゥ", "tu"},  {u"ドゥ", "du"},  {u"テュ", "tyu"}, {u"デュ", "dyu"}, {u"ファ", "fa"},
                        {u"フィ", "fi"},  {u"フェ", "fe"},  {u"フォ", "fo"},  {u"フュ", "fyu"}, {u"ウィ", "wi"},
                        {u"ウェ", "we"},  {u"ウォ", "wo"},  {u"ヴァ", "va"},  {u"ヴィ", "vi"},  {u"ヴェ", "ve"},
                        {u"ヴォ", "vo"},  {u"ツァ", "tsa"}, {u"ツィ", "tsi"}, {u"ツェ", "tse"}, {u"ツォ", "tso"},
                        {u"イェ", "ye"},  {u"クァ", "kwa"}, {u"グァ", "gwa"}};
        for (const auto &e : extended)
            t.insert(QString::fromUtf16(e.kana), QString::fromLatin1(e.latin));
        return t;
    }();
    return table;
}

// Looks at the lower-case Latin output, not at kana. y does not count as a vowel, so hepburn tests
// for it separately.
bool isVowel(QChar c)
{
    return c == u'a' || c == u'i' || c == u'u' || c == u'e' || c == u'o';
}

// The range runs from ァ to ヺ. The next code point, ・, stays out because it parts words, and ー,
// which lies beyond it, is let in by name.
bool isKatakana(QChar c)
{
    return (c.unicode() >= 0x30A1 && c.unicode() <= 0x30FA) || c == u'ー';
}

// NFKC in katakanaOf has already made the full-width blank and hyphen and the half-width dot into
// these three. Keep the set equal to the pattern in separators(), or an accepted character would
// end up inside a word.
bool isSeparator(QChar c)
{
    return c == u' ' || c == u'・' || c == u'-';
}

bool isAsciiAlnum(QChar c)
{
    // The bound is needed because isLetterOrNumber is also true for kanji and other scripts.
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

// One form for every reading: half-width kana and full-width letters made
// ordinary (NFKC joins ｶﾞ into ガ), hiragana as katakana.
QString katakanaOf(const QString &reading)
{
    // This has to come before romanisable and the table lookups, which know full-width katakana
    // only.
    QString out = reading.normalized(QString::NormalizationForm_KC).trimmed();
    for (QChar &c : out) {
        // Each hiragana lies 0x60 below its katakana: か is 0x304B and カ is 0x30AB.
        if ((c.unicode() >= 0x3041 && c.unicode() <= 0x3096) || c.unicode() == 0x309D || c.unicode() == 0x309E)
            c = QChar(char16_t(c.unicode() + 0x60));
    }
    return out;
}

bool romanisable(const QString &reading)
{
    // The empty reading needs its own test, since all_of is true for an empty range.
    return !reading.isEmpty() && std::all_of(reading.cbegin(), reading.cend(), [](QChar c) {
        return isKatakana(c) || isSeparator(c) || isAsciiAlnum(c);
    });
}

// One word of katakana (and ASCII) in Hepburn, lower case.
QString hepburn(const QString &kana)
{
    const QHash<QString, QString> &table = syllables();
    QString out;
    bool doubleNext = false; // after ッ
    bool lengthened = false; // the last syllable's vowel already dropped one long vowel
    bool afterN = false;     // after ン
    for (qsizetype i = 0; i < kana.size();) {
        const QChar c = kana[i];
        // ー writes nothing but uses up the one vowel that may be dropped, so the ウ of オーウチ is
        // still written: "ouchi".
        if (c == u'ー') {
            // A long vowel is not written.
            lengthened = true;
            ++i;
            continue;
        }
        if (c == u'ッ') {
            doubleNext = true;
            ++i;
            continue;
        }
        // ン is written at once, but whether a hyphen follows depends on the next syllable, so
        // afterN carries the question over to the next turn of the loop.
        if (c == u'ン') {
            out += u'n';
            afterN = true;
            doubleNext = false;
            lengthened = false;
            ++i;
            continue;
        }
        QString syllable;
        qsizetype length = 1;
        // Two kana are tried before one; otherwise キャ would come out as "kiya" instead of "kya".
        if (i + 1 < kana.size()) {
            const auto two = table.constFind(kana.mid(i, 2));
            if (two != table.cend()) {
                syllable = *two;
                length = 2;
            }
        }
        // A character without an entry, such as an ASCII letter or digit, stands for itself in
        // lower case. The syllable is therefore not empty from here on, and syllable[0] is valid.
        if (syllable.isEmpty())
            syllable = table.value(QString(c), QString(c).toLower());
        // The long vowel test looks at the Latin written so far, so it works after any syllable
        // ending in o or u, キョ as well as コ. In オオウチ the second オ is dropped and sets lengthened,
        // which keeps the ウ: "ouchi".
        const QChar last = out.isEmpty() ? QChar() : out.back();
        // おお, おう and うう are one long vowel, written once.
        if (length == 1 && !lengthened && !afterN && !doubleNext
            && ((c == u'ウ' && (last == u'o' || last == u'u')) || (c == u'オ' && last == u'o'))) {
            lengthened = true;
            ++i;
            continue;
        }
        // シンオオサカ: after "shin" the first オ adds "-o", the second is dropped as a long vowel, and
        // the result is "shin-osaka".
        if (afterN && (isVowel(syllable[0]) || syllable[0] == u'y'))
            out += u'-';
        // ガッコウ doubles the k to give "gakko", while ハッチョウ takes a t before "cho" to give "hatcho".
        // Before a vowel ッ is dropped, and at the end of a word no syllable follows to bring it
        // here.
        if (doubleNext && !isVowel(syllable[0]))
            out += syllable.startsWith(QStringLiteral("ch")) ? u't' : syllable[0];
        out += syllable;
        doubleNext = false;
        afterN = false;
        lengthened = false;
        i += length;
    }
    return out;
}

QString capitalised(QString word)
{
    if (!word.isEmpty())
        word[0] = word[0].toUpper();
    return word;
}

// The readings of a common part of stop names, each also with ー for the ウ of
// a long vowel (コーギョー for コウギョウ).
struct Part
{
    QString kanji;
    QStringList readings;
};

// Builds a lookup list from pairs of kanji and readings. The given readings keep their order, each
// followed by its ー form if that differs, so the first reading stays at the front, where wordsOf
// takes it for start parts.
std::vector<Part>
parts(std::initializer_list<std::pair<const char16_t *, std::initializer_list<const char16_t *>>> list)
{
    std::vector<Part> out;
    for (const auto &[kanji, readings] : list) {
        Part part{QString::fromUtf16(kanji), {}};
        for (const char16_t *r : readings) {
            const QString reading = QString::fromUtf16(r);
            part.readings << reading;
            QString bar = reading;
            // Starts at 1 because the kana before is what decides: コ is "ko" and ョ alone is "yo",
            // so both ウ of コウギョウ become ー. The ウ of ジュウタク stays, since ュ is "yu". All such ウ
            // change together, so a reading that mixes the two spellings is not listed.
            for (qsizetype i = 1; i < bar.size(); ++i) {
                if (bar[i] == u'ウ' && hepburn(bar.mid(i - 1, 1)).endsWith(u'o'))
                    bar[i] = u'ー';
            }
            if (bar != reading)
                part.readings << bar;
        }
        out.push_back(std::move(part));
    }
    // The longest first: 小学校 before 学校.
    std::stable_sort(out.begin(), out.end(),
                     [](const Part &a, const Part &b) { return a.kanji.size() > b.kanji.size(); });
    return out;
}

// Parts a name ends with.
const std::vector<Part> &endParts()
{
    // A part is cut only when kanji and reading both match, so an entry does not split a name that
    // is read differently. parts() sorts by length, so the order here matters only between entries
    // of equal length.
    static const std::vector<Part> list = parts({
        {u"入口", {u"イリグチ", u"イリクチ"}},
        {u"出口", {u"デグチ"}},
        {u"団地", {u"ダンチ"}},
        {u"工業", {u"コウギョウ"}},
        {u"公園", {u"コウエン"}},
        {u"病院", {u"ビョウイン"}},
        {u"小学校", {u"ショウガッコウ"}},
        {u"中学校", {u"チュウガッコウ"}},
        {u"高等学校", {u"コウトウガッコウ"}},
        {u"高校", {u"コウコウ"}},
        {u"大学", {u"ダイガク"}},
        {u"学校", {u"ガッコウ"}},
        {u"市役所", {u"シヤクショ"}},
        {u"区役所", {u"クヤクショ"}},
        {u"役場", {u"ヤクバ"}},
        {u"営業所", {u"エイギョウショ"}},
        {u"車庫", {u"シャコ"}},
        {u"温泉", {u"オンセン"}},
        {u"神社", {u"ジンジャ"}},
        {u"公民館", {u"コウミンカン"}},
        {u"会館", {u"カイカン"}},
        {u"図書館", {u"トショカン"}},
        {u"体育館", {u"タイイクカン"}},
        {u"住宅", {u"ジュウタク"}},
        {u"交差点", {u"コウサテン"}},
        {u"郵便局", {u"ユウビンキョク"}},
        {u"支所", {u"シショ"}},
        {u"漁港", {u"ギョコウ"}},
        {u"海岸", {u"カイガン"}},
        {u"北口", {u"キタグチ"}},
        {u"南口", {u"ミナミグチ"}},
        {u"東口", {u"ヒガシグチ"}},
        {u"西口", {u"ニシグチ"}},
    });
    return list;
}

// Parts a name begins with.
const std::vector<Part> &startParts()
{
    // wordsOf takes at most one of these from a name, after any leading Latin letters.
    static const std::vector<Part> list = parts({
        {u"県立", {u"ケンリツ"}},
        {u"市立", {u"シリツ", u"イチリツ"}},
        {u"町立", {u"チョウリツ"}},
        {u"国立", {u"コクリツ"}},
        {u"都立", {u"トリツ"}},
        {u"府立", {u"フリツ"}},
        {u"市民", {u"シミン"}},
    });
    return list;
}

// The value of the number a name ends with (三, 十二, 3, ２３), and how many
// characters it takes; 0 when there is none.
int trailingNumber(const QString &name, qsizetype &length)
{
    static const QString kanjiDigits = QStringLiteral("〇一二三四五六七八九");
    length = 0;
    qsizetype i = name.size();
    // Only ASCII digits are looked for, because romanisedStopName has already normalised
    // full-width ones. They win over kanji digits, which are tried only when no ASCII digit ends
    // the name.
    while (i > 0 && name[i - 1] >= u'0' && name[i - 1] <= u'9')
        --i;
    if (i < name.size()) {
        length = name.size() - i;
        return name.mid(i).toInt();
    }
    while (i > 0 && (kanjiDigits.contains(name[i - 1]) || name[i - 1] == u'十'))
        --i;
    const QString digits = name.mid(i);
    int value = 0, current = 0;
    // 二十三: 二 sets current to 2, 十 makes value 20 and clears current, 三 sets current to 3, and the
    // sum is 23. A 十 with nothing before it counts as one ten, so 十二 is 12. Digits without 十 are
    // read by place, so 二三 is 23 too.
    for (QChar c : digits) {
        if (c == u'十') {
            value += (current == 0 ? 1 : current) * 10;
            current = 0;
        } else {
            current = current * 10 + int(kanjiDigits.indexOf(c));
        }
    }
    value += current;
    // A value of 0 takes no characters, so a name ending in 〇 alone keeps it.
    length = value > 0 ? digits.size() : 0;
    return value;
}

// How a number from 1 to 99 can be read before 丁目 (イッ, サン, ニジュウイチ ...).
QStringList numberReadings(int n)
{
    // The full reading first: it is the one the tens take (ハチジュウ).
    static const std::vector<QStringList> units = {
        {},
        {QStringLiteral("イチ"), QStringLiteral("イッ")},
        {QStringLiteral("ニ")},
        {QStringLiteral("サン")},
        {QStringLiteral("ヨン"), QStringLiteral("ヨ"), QStringLiteral("シ")},
        {QStringLiteral("ゴ")},
        {QStringLiteral("ロク"), QStringLiteral("ロッ")},
        {QStringLiteral("ナナ"), QStringLiteral("シチ")},
        {QStringLiteral("ハチ"), QStringLiteral("ハッ")},
        {QStringLiteral("キュウ"), QStringLiteral("キュー"), QStringLiteral("ク")},
    };
    // For numbers that end in ten: 20 gives ニジュッ, ニジッ, ニジュウ and ニジュー.
    static const QStringList tenLast = {QStringLiteral("ジュッ"), QStringLiteral("ジッ"), QStringLiteral("ジュウ"),
                                        QStringLiteral("ジュー")};
    static const QStringList ten = {QStringLiteral("ジュウ"), QStringLiteral("ジュー")};
    // Any other number has no readings, so its 丁目 is not split off and stays part of the word.
    if (n < 1 || n > 99)
        return {};
    if (n < 10)
        return units[std::size_t(n)];
    const int tens = n / 10, ones = n % 10;
    // Ten itself has no digit before it. For 21 the lead is ニ, and the loops below give ニジュウイチ,
    // ニジュウイッ and the same two with ジュー.
    const QString lead = tens == 1 ? QString() : units[std::size_t(tens)].front();
    QStringList out;
    if (ones == 0) {
        for (const QString &t : tenLast)
            out << lead + t;
        return out;
    }
    for (const QString &t : ten) {
        for (const QString &u : units[std::size_t(ones)])
            out << lead + t + u;
    }
    return out;
}

// Strips the suffix from both when the name ends with kanji and the reading
// with one of the readings, leaving something of each.
bool stripEnd(QString &name, QString &reading, const QString &kanji, const QStringList &readings)
{
    // The size tests here and below keep a part from being the whole name or the whole reading, so
    // 公園 alone is not emptied. On false neither string has changed, and callers rely on that to
    // try the next part.
    if (!name.endsWith(kanji) || name.size() <= kanji.size())
        return false;
    for (const QString &r : readings) {
        if (reading.endsWith(r) && reading.size() > r.size()) {
            name.chop(kanji.size());
            reading.chop(r.size());
            return true;
        }
    }
    return false;
}

// The counterpart of stripEnd for the front, with the same promise: both strings are cut, or
// neither is.
bool stripStart(QString &name, QString &reading, const QString &kanji, const QStringList &readings)
{
    if (!name.startsWith(kanji) || name.size() <= kanji.size())
        return false;
    for (const QString &r : readings) {
        if (reading.startsWith(r) && reading.size() > r.size()) {
            name.remove(0, kanji.size());
            reading.remove(0, r.size());
            return true;
        }
    }
    return false;
}

// The katakana name of each Latin letter, as readings spell JR, NHK ...
const QHash<QChar, QStringList> &letterNames()
{
    static const QHash<QChar, QStringList> names = {
        {u'A', {QStringLiteral("エー"), QStringLiteral("エイ")}},
        {u'B', {QStringLiteral("ビー")}},
        {u'C', {QStringLiteral("シー")}},
        {u'D', {QStringLiteral("ディー"), QStringLiteral("デー")}},
        {u'E', {QStringLiteral("イー")}},
        {u'F', {QStringLiteral("エフ")}},
        {u'G', {QStringLiteral("ジー")}},
        {u'H', {QStringLiteral("エイチ"), QStringLiteral("エッチ")}},
        {u'I', {QStringLiteral("アイ")}},
        {u'J', {QStringLiteral("ジェイ"), QStringLiteral("ジェー")}},
        {u'K', {QStringLiteral("ケイ"), QStringLiteral("ケー")}},
        {u'L', {QStringLiteral("エル")}},
        {u'M', {QStringLiteral("エム")}},
        {u'N', {QStringLiteral("エヌ")}},
        {u'O', {QStringLiteral("オー")}},
        {u'P', {QStringLiteral("ピー")}},
        {u'Q', {QStringLiteral("キュー")}},
        {u'R', {QStringLiteral("アール")}},
        {u'S', {QStringLiteral("エス")}},
        {u'T', {QStringLiteral("ティー"), QStringLiteral("テー")}},
        {u'U', {QStringLiteral("ユー")}},
        {u'V', {QStringLiteral("ブイ")}},
        {u'W', {QStringLiteral("ダブリュー")}},
        {u'X', {QStringLiteral("エックス")}},
        {u'Y', {QStringLiteral("ワイ")}},
        {u'Z', {QStringLiteral("ゼット"), QStringLiteral("ズィー")}},
    };
    return names;
}

// A name beginning with Latin letters (JR桜川駅前) keeps them when the
// reading spells them out (ジェイアール) or writes them too.
QString leadingLetters(QString &name, QString &reading)
{
    qsizetype count = 0;
    while (count < name.size() && name[count].unicode() < 0x80 && name[count].isLetter())
        ++count;
    // A name made of letters alone is left to its reading, since nothing would remain to be paired
    // with the rest.
    if (count == 0 || count == name.size())
        return {};
    const QString letters = name.left(count).toUpper();
    if (reading.startsWith(letters, Qt::CaseInsensitive) && reading.size() > count) {
        name.remove(0, count);
        reading.remove(0, count);
        return letters;
    }
    qsizetype pos = 0;
    // Walks the reading letter by letter: for JR, ジェイ moves pos to 3 and アール to 6. Nothing is
    // removed until all the letters have matched and some reading is left, so a failure midway
    // leaves both strings whole.
    for (QChar letter : letters) {
        const QStringList spelled = letterNames().value(letter);
        const auto match = std::find_if(spelled.cbegin(), spelled.cend(), [&](const QString &s) {
            return QStringView(reading).sliced(pos).startsWith(s);
        });
        if (match == spelled.cend())
            return {};
        pos += match->size();
    }
    if (pos >= reading.size())
        return {};
    name.remove(0, count);
    reading.remove(0, pos);
    return letters;
}

// The hyphen stands last in the class so that it means itself and not a range. The + makes a run
// of separators count as one.
const QRegularExpression &separators()
{
    static const QRegularExpression pattern(QStringLiteral("[ ・-]+"));
    return pattern;
}

// The words of one part of a name and its reading.
QStringList wordsOf(QString name, QString reading)
{

    QStringList front; // words taken from the start of the name
    // The letters go first, because startParts() is compared with the very beginning of the name
    // and would not be found behind them.
    const QString letters = leadingLetters(name, reading);
    if (!letters.isEmpty())
        front << letters;
    for (const Part &part : startParts()) {
        if (stripStart(name, reading, part.kanji, part.readings)) {
            // The word is spelled from the first reading listed, whichever of them matched.
            front << capitalised(hepburn(part.readings.front()));
            break;
        }
    }

    QStringList back; // words taken from the end, the last first
    bool before = false;
    // 駅前 must be tested before 前: otherwise 桜川駅前 would lose its 前, then its 駅, and end as
    // "Sakuragawa Station-mae" instead of "Sakuragawa Station".
    if (stripEnd(name, reading, QStringLiteral("駅前"), {QStringLiteral("エキマエ")}))
        back << QStringLiteral("Station");
    else if (name.size() >= 3 && stripEnd(name, reading, QStringLiteral("前"), {QStringLiteral("マエ")}))
        before = true;
    // Each pass takes one part off the end and looks again, so 中央図書館入口 gives up 入口, then 図書館, and
    // leaves チュウオウ. Every success shortens the name, so the loop ends.
    for (bool found = true; found;) {
        found = false;
        if (name.endsWith(QStringLiteral("丁目"))) {
            // Works on copies: name and reading change only once the number's reading has matched
            // too. For 本町三丁目, rest becomes 本町 with number 3, and ホンマチサンチョウメ loses チョウメ and then
            // サン.
            QString rest = name.chopped(2);
            qsizetype digits = 0;
            const int number = trailingNumber(rest, digits);
            rest.chop(digits);
            for (const QString &chome :
                 {QStringLiteral("チョウメ"), QStringLiteral("チョーメ"), QStringLiteral("チョメ")}) {
                // Without a number or a name before it, 丁目 is not split off: 三丁目 alone goes on to
                // hepburn as one word, "Sanchome".
                if (number == 0 || rest.isEmpty() || !reading.endsWith(chome))
                    continue;
                QString numberReading = reading.chopped(chome.size());
                QStringList readings = numberReadings(number);
                std::sort(readings.begin(), readings.end(),
                          [](const QString &a, const QString &b) { return a.size() > b.size(); });
                for (const QString &r : readings) {
                    if (numberReading.endsWith(r) && numberReading.size() > r.size()) {
                        reading = numberReading.chopped(r.size());
                        name = rest;
                        back << QString::number(number) + QStringLiteral("-chome");
                        found = true;
                        break;
                    }
                }
                if (found)
                    break;
            }
            if (found)
                continue;
        }
        // Handles 駅 at the end or before a part already removed. It is translated, not spelled, so
        // it cannot be an entry of endParts().
        if (stripEnd(name, reading, QStringLiteral("駅"), {QStringLiteral("エキ")})) {
            back << QStringLiteral("Station");
            found = true;
            continue;
        }
        for (const Part &part : endParts()) {
            // stripEnd shortens reading, so the copy is what still holds the tail. Spelling that
            // tail keeps the reading actually given: 入口 as イリクチ becomes "Irikuchi", not
            // "Iriguchi".
            QString r = reading;
            if (stripEnd(name, reading, part.kanji, part.readings)) {
                back << capitalised(hepburn(r.mid(reading.size())));
                found = true;
                break;
            }
        }
    }

    // Order of the result: the front words, what is left of the reading split at its separators,
    // then the end words turned round, since they were collected from the last to the first.
    QStringList words = front;
    for (const QString &word : reading.split(separators(), Qt::SkipEmptyParts))
        words << capitalised(hepburn(word));
    std::reverse(back.begin(), back.end());
    words += back;
    // The suffix joins the last word, whatever it is: 文化会館前 gives "Bunka Kaikan-mae". The test for
    // empty matters because a remainder of separators alone yields no words, and back() needs one.
    if (before && !words.isEmpty())
        words.back() += QStringLiteral("-mae");
    return words;
}

} // namespace

// The reading is checked before the name is looked at, so an unusable reading gives an empty
// string whatever the kanji are.
QString romanisedStopName(const QString &kanjiName, const QString &kanaReading)
{
    const QString reading = katakanaOf(kanaReading);
    if (!romanisable(reading))
        return {};
    const QString name = kanjiName.normalized(QString::NormalizationForm_KC).trimmed();
    // A name in parts (中央図書館・文化会館前) whose reading has as many parts:
    // each part is read on its own, so that its common words are found.
    const QStringList nameParts = name.split(separators(), Qt::SkipEmptyParts);
    const QStringList readingParts = reading.split(separators(), Qt::SkipEmptyParts);
    QStringList words;
    // Parts are paired by position, which only makes sense when the counts agree. Otherwise the
    // name is handled whole, and separators in the reading still part words inside wordsOf.
    if (nameParts.size() > 1 && nameParts.size() == readingParts.size()) {
        for (qsizetype i = 0; i < nameParts.size(); ++i)
            words += wordsOf(nameParts[i], readingParts[i]);
    } else {
        words = wordsOf(name, reading);
    }
    return words.join(u' ');
}

// Compares whole words, so "Station" inside a longer word stays. Splitting keeps empty pieces, so
// repeated blanks survive the join.
QString shortStationName(const QString &englishName)
{
    QStringList words = englishName.split(u' ');
    for (QString &word : words) {
        if (word == u"Station")
            word = QStringLiteral("Sta.");
    }
    return words.join(u' ');
}

} // namespace yoruka::board
