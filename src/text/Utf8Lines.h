#pragma once
// The lines of a UTF-8 text file that this system writes beside a route, one
// at a time: a byte order mark at the start is passed over, a line ends at LF
// or CR LF (the end is not part of it), and a last line without an end is a
// line too. Each line is decoded on its own, so a bad byte is told with the
// number of its line.

#include <QByteArrayView>
#include <QString>

namespace yoruka::text {

class Utf8Lines
{
public:
    explicit Utf8Lines(QByteArrayView bytes);

    // No line is left.
    bool atEnd() const { return m_rest.isEmpty(); }

    // Takes the next line (an empty one at the end); false when it is not
    // UTF-8.
    bool next(QString &text);

    // The number of the line taken last, 1 for the first; 0 before any.
    int number() const { return m_number; }

private:
    QByteArrayView m_rest;
    int m_number = 0;
};

} // namespace yoruka::text
