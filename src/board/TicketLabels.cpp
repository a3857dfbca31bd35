/*
 * Works out the captions and the label 1 face for a numbering style as plain data, touching no
 * widget. SeirikenNumSet picks which labels get a number and leaves the wording to ticketStyleWord
 * and the digits to ticketNumberText.
 */
#include "board/TicketLabels.h"

#include <QStringList>

namespace yoruka::board {

QString ticketNumberText(int n, bool leadingZero)
{
    QString ascii = QString::number(n);
    if (leadingZero && ascii.size() < 2)
        ascii.prepend(u'0');
    QString wide;
    wide.reserve(ascii.size());
    // Moves each ASCII digit to its full-width form by its distance from '0'; a minus sign stays
    // as it is.
    for (QChar c : ascii)
        wide.append(c.isDigit() ? QChar(u'０' + (c.unicode() - u'0')) : c);
    return wide;
}

QString ticketStyleWord(int style)
{
    switch (style) {
    case 2:
    case 3:
        return QStringLiteral("な し");
    case 4:
    case 5:
        return QStringLiteral("無 券");
    case 6:
    case 7:
        return QStringLiteral("券なし");
    case 8:
    case 9:
        return QStringLiteral("券無し");
    default:
        return QString();
    }
}

TicketLabelCaptions SeirikenNumSet(int style, int leadingZero)
{
    TicketLabelCaptions out;
    const bool zero = leadingZero != 0;
    if (style < 2) {
        out.label1Font = TicketLabelFont::Digit;
    } else {
        out.label1Font = TicketLabelFont::ProportionalGothic;
        // An empty word is still a set caption, so it blanks label 1, whereas an unset optional
        // would leave it alone.
        out.captions[1] = ticketStyleWord(style);
    }
    if (style < 0 || style >= kTicketStyleCount)
        return out;

    if (style == 0) {
        for (int n = 1; n <= kTicketLabelCount; ++n)
            out.captions[std::size_t(n)] = ticketNumberText(n, zero);
    } else if (style == 1 || style % 2 == 0) {
        // Numbering from 0 (style 1) or from 1 after the word: label n+1 shows n.
        const int first = style == 1 ? 0 : 1;
        // Style 1 runs 0 to 39 over labels 1 to 40; even styles put 1 on label 2 and 39 on label
        // 40.
        for (int n = first; n < kTicketLabelCount; ++n)
            out.captions[std::size_t(n + 1)] = ticketNumberText(n, zero);
    } else {
        // Odd styles from 3 keep number and label equal, so label 1 holds the word and 1 is not
        // shown.
        for (int n = 2; n <= kTicketLabelCount; ++n)
            out.captions[std::size_t(n)] = ticketNumberText(n, zero);
    }
    return out;
}

QString seirikenErrorText(int code, const QString &description)
{
    const QStringList lines{
        QStringLiteral("エラーです！"),
        QString(),
        QStringLiteral("コード：") + QString::number(code),
        QString(),
        QStringLiteral("内容：") + description,
        QString(),
        QStringLiteral("モジュール：IniIO-SeirikenNumSet( )"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace yoruka::board
