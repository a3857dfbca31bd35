#pragma once
// How a stop name in another language than Japanese goes onto the display's
// cells: Latin letters as the half-width characters of a Japanese name (two
// to a cell), Chinese and Korean one wide character to a cell; and the word
// for "next" that stands in the first two cells instead of "次は".

#include "widgets/StopNameFaces.h"
#include "widgets/StopNameLayout.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace yoruka::widgets {

// True for the languages written one wide character a cell (zh-*, ko).
bool isWideLanguage(const QString &language);

// The face a name in the language is printed in: Wide for the wide
// languages, else Gothic, the face of a Japanese name's half-width letters
// (font mode 0; another font mode prints a Latin name as it prints those).
DotFace languageDotFace(const QString &language);

// The installed family of that face: what the display draws the language in.
QString languageFamily(const QString &language);

// The characters of a wide name, one a cell (a character beyond the basic
// plane stays whole).
QStringList wideNamePieces(const QString &text);

// The layout of a Latin name of pieceCount pieces (two letters each): its
// letters run on without gaps, centred in the room beside the prefix, unlike
// a Japanese name's characters, which are spread over it; a name that does
// not fit scrolls as a Japanese one does.
StopNameLayout latinNameLayout(int pieceCount, bool withPrefix);

struct NextWordPiece
{
    QString text;
    int x = 0;         // left edge on the strip
    int pixelSize = 0; // of the printed text
    int penY = 0;      // top of the printed text on the work surface
    bool wide = false; // printed in the wide face (else the prefix's own)
};

// "Next" (en and any Latin-written language), "下一站" (zh-*), "다음" (ko),
// placed within the two prefix cells.
QList<NextWordPiece> nextWordPieces(const QString &language);

} // namespace yoruka::widgets
