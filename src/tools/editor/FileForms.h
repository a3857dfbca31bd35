#pragma once
// The bytes a route's files were read with. Code page 932 has two codes for
// some characters (NEC-selected and IBM extensions, NEC row 13), and reading
// maps both to one character; writing a name or text back as it was read, or
// in the form the files already use for such a character, keeps the files
// byte for byte what they were.

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace yoruka::editor {

class Cp932Forms
{
public:
    // Notes the form of every character of these bytes that has another.
    void learn(const QByteArray &bytes);
    // Code page 932 bytes with each character in the form learned for it.
    QByteArray prefer(const QByteArray &bytes) const;

private:
    QHash<QByteArray, QByteArray> m_forms; // the writer's code -> the files' code
};

// The bytes of a text: `asRead` when it still reads as the text, otherwise
// the text in code page 932 with the learned forms.
QByteArray textBytes(const QString &text, const QByteArray &asRead, const Cp932Forms &forms);

// The lines of a file, each with its line end (CR LF, CR or LF; the last one
// may have none).
std::vector<QByteArray> linesOf(const QByteArray &bytes);

} // namespace yoruka::editor
