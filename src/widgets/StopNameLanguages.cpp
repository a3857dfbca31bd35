/*
 * Sorts a language tag into wide or Latin, and from that follow the face, the cutting into cells
 * and the word for "next". The functions keep no state; Latin names reuse stopNameLayout to decide
 * whether they scroll, and only the placement of a fitting name is replaced.
 */
#include "widgets/StopNameLanguages.h"

#include "widgets/DotGlyphSampler.h"
#include "widgets/StopNameLayout.h"

namespace yoruka::widgets {
namespace {

// Three characters in two cells: 12 dots each, at the small prefix size.
constexpr int kThirdOfPrefix = kStopNameCellPixels * 2 / 3;
constexpr int kThreeInTwoPixels = 12;
constexpr int kThreeInTwoPenY = 3; // centred in the 18 rows

} // namespace

bool isWideLanguage(const QString &language)
{
    // Matching is case-sensitive, and ko needs an exact match or a hyphen, so a tag such as "kok"
    // counts as Latin.
    return language.startsWith(u"zh") || language == u"ko" || language.startsWith(u"ko-");
}

DotFace languageDotFace(const QString &language)
{
    return isWideLanguage(language) ? DotFace::Wide : DotFace::Gothic;
}

QString languageFamily(const QString &language)
{
    return dotFaceFamily(languageDotFace(language));
}

QStringList wideNamePieces(const QString &text)
{
    QStringList pieces;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An unpaired surrogate becomes a piece of its own.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        pieces << text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return pieces;
}

StopNameLayout latinNameLayout(int pieceCount, bool withPrefix)
{
    StopNameLayout layout = stopNameLayout(qint32(pieceCount) * 2, withPrefix);
    // Three pieces without a prefix start at (8 - 3) * 54 / 2 = 135; with one, at 108 + (6 - 3) *
    // 54 / 2 = 189. A scrolling name keeps the table's placement.
    if (!layout.scrolls) {
        const int prefixCells = withPrefix ? 2 : 0;
        const int room = kStopNameFrameWidth / kStopNameCellPixels - prefixCells;
        layout.step = kStopNameCellPixels;
        layout.firstX = prefixCells * kStopNameCellPixels + (room - pieceCount) * kStopNameCellPixels / 2;
    }
    return layout;
}

QList<NextWordPiece> nextWordPieces(const QString &language)
{
    // Chinese must be tested first, since isWideLanguage is true for it too and would give the
    // Korean word. Its characters start at 0, 36 and 72.
    if (language.startsWith(u"zh")) {
        QList<NextWordPiece> pieces;
        const QString word = QStringLiteral("下一站");
        for (int i = 0; i < word.size(); ++i)
            pieces.append({word.mid(i, 1), i * kThirdOfPrefix, kThreeInTwoPixels, kThreeInTwoPenY, true});
        return pieces;
    }
    if (isWideLanguage(language))
        return {{QStringLiteral("다"), 0, kDotFontPixels, 0, true},
                {QStringLiteral("음"), kStopNameCellPixels, kDotFontPixels, 0, true}};
    return {{QStringLiteral("Ne"), 0, kDotFontPixels, 0, false},
            {QStringLiteral("xt"), kStopNameCellPixels, kDotFontPixels, 0, false}};
}

} // namespace yoruka::widgets
