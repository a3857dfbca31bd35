/*
 * Moves fares between three forms: the Data cells of the stops, a rectangular FareBlock, and
 * tab-separated text. Pasted text is split into a full grid, each cell is checked, and the values
 * go into a block row by row; copying runs the other way, from stops to block to text. A separate
 * index records which stops issue each ticket; it is a snapshot and does not follow later changes
 * to the stops.
 */
#include "tools/editor/FareTriangle.h"

#include <QCoreApplication>

#include <limits>

namespace yoruka::editor {

IssuedTickets::IssuedTickets(const std::vector<Stop> &stops)
{
    // Stops are visited in rising order, so each ticket's list is sorted and its front is the
    // earliest stop. Ticket numbers outside 1..40 have no row and are skipped.
    for (int k = 0; k < int(stops.size()); ++k) {
        const int ticket = stops[std::size_t(k)].row.TicketNumber;
        if (ticket >= 1 && ticket <= kTriangleRows)
            m_issuing[std::size_t(ticket - 1)].push_back(k);
    }
}

bool IssuedTickets::issued(int row, int stop) const
{
    const int first = firstStop(row);
    // The earliest issuing stop decides the answer: with stops 2 and 5 issuing, stop 3 is issued
    // through 2, while stop 2 itself is not.
    return first >= 0 && first < stop;
}

int IssuedTickets::firstStop(int row) const
{
    if (row < 0 || row >= kTriangleRows || m_issuing[std::size_t(row)].empty())
        return -1;
    return m_issuing[std::size_t(row)].front();
}

const std::vector<int> &IssuedTickets::stopsIssuing(int row) const
{
    static const std::vector<int> none;
    return row >= 0 && row < kTriangleRows ? m_issuing[std::size_t(row)] : none;
}

std::optional<std::int16_t> parseFare(const QString &text, QString *error)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::int16_t(0);
    bool ok = false;
    // Parsed in 64 bits so that 40000 is read whole and then refused by the range test, not
    // wrapped into 16 bits.
    const qlonglong value = trimmed.toLongLong(&ok);
    if (ok && value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max())
        return std::int16_t(value);
    if (error)
        *error
            = QStringLiteral("「%1」は運賃にできません。-32768 から 32767 までの整数を入れてください。").arg(trimmed);
    return std::nullopt;
}

QList<QStringList> parseTabText(const QString &text)
{
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // One line end is dropped, so a single line with its line end is one row, while a second line
    // end after it keeps a blank row.
    if (body.endsWith(u'\n'))
        body.chop(1);
    QList<QStringList> rows;
    if (body.isEmpty())
        return rows;
    qsizetype widest = 0;
    for (const QString &line : body.split(u'\n')) {
        rows << line.split(u'\t');
        widest = std::max(widest, rows.back().size());
    }
    for (QStringList &row : rows) {
        while (row.size() < widest)
            row << QString();
    }
    return rows;
}

QString toTabText(const QList<QStringList> &cells)
{
    QString text;
    for (const QStringList &row : cells)
        text += row.join(u'\t') + QStringLiteral("\r\n");
    return text;
}

std::optional<FareBlock> fareBlockFromText(const QString &text, QString *error)
{
    const QList<QStringList> cells = parseTabText(text);
    FareBlock block;
    block.rows = int(cells.size());
    // parseTabText pads its rows to equal length, so the first row's width holds for the whole
    // grid.
    block.columns = cells.isEmpty() ? 0 : int(cells.front().size());
    for (int r = 0; r < block.rows; ++r) {
        for (int c = 0; c < block.columns; ++c) {
            QString why;
            const auto fare = parseFare(cells[r][c], &why);
            if (!fare) {
                if (error)
                    *error = QStringLiteral("貼り付ける %1 行目 %2 列目: %3").arg(r + 1).arg(c + 1).arg(why);
                return std::nullopt;
            }
            block.values.push_back(*fare);
        }
    }
    return block;
}

QString fareBlockToText(const FareBlock &block)
{
    QList<QStringList> cells;
    for (int r = 0; r < block.rows; ++r) {
        QStringList row;
        for (int c = 0; c < block.columns; ++c) {
            const std::int16_t v = block.at(r, c);
            row << (v == 0 ? QString() : QString::number(v));
        }
        cells << row;
    }
    return toTabText(cells);
}

FareBlock fareBlockOf(const std::vector<Stop> &stops, const QRect &cells)
{
    const QRect clipped = cells.intersected(QRect(0, 0, int(stops.size()), kTriangleRows));
    FareBlock block;
    if (clipped.isEmpty())
        return block;
    block.rows = clipped.height();
    block.columns = clipped.width();
    for (int r = clipped.top(); r <= clipped.bottom(); ++r) {
        // Row by row, as at() expects. QRect's right() and bottom() are the last cells inside,
        // hence the <= in both loops.
        for (int k = clipped.left(); k <= clipped.right(); ++k)
            block.values.push_back(stops[std::size_t(k)].row.Data(dataIndexOfRow(r)));
    }
    return block;
}

} // namespace yoruka::editor
