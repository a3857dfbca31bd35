/*
 * Holds sections and their entries in vectors, searched from the front, so that encode() can give
 * them back in the order they came. parse() builds its result through the same sectionNamed() and
 * setValue() that callers' changes use, which keeps section names and keys unique. readKeyFile()
 * puts the checks on the file itself before parse() and turns the outcome into Loaded, Missing or
 * Refused.
 */
#include "settings/KeyFile.h"

#include "files/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace yoruka::settings {
const KeyFile::Section *KeyFile::find(const QString &section) const
{
    const auto it = std::find_if(m_sections.begin(), m_sections.end(),
                                 [&](const Section &s) { return s.name == section; });
    return it == m_sections.end() ? nullptr : &*it;
}

QString KeyFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    if (const Section *s = find(section))
        for (const Entry &e : s->entries)
            if (e.key == key)
                return e.value;
    return fallback;
}

bool KeyFile::contains(const QString &section, const QString &key) const
{
    const Section *s = find(section);
    return s && std::any_of(s->entries.begin(), s->entries.end(), [&](const Entry &e) { return e.key == key; });
}

KeyFile::Section &KeyFile::sectionNamed(const QString &section)
{
    // A section that appears twice in a file is therefore merged into its first place. The
    // returned reference lasts only until another section is added, as the vector may then move
    // its elements.
    auto it = std::find_if(m_sections.begin(), m_sections.end(), [&](const Section &s) { return s.name == section; });
    if (it == m_sections.end())
        it = m_sections.insert(m_sections.end(), Section{section, {}});
    return *it;
}

void KeyFile::setValue(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionNamed(section);
    for (Entry &e : s.entries)
        if (e.key == key) {
            e.value = value;
            return;
        }
    s.entries.push_back({key, value});
}

bool KeyFile::parse(const QByteArray &bytes, KeyFile &file, QString &error)
{
    // Filled apart from the caller's file and moved there only at the end, so a bad line leaves
    // that file as it was.
    KeyFile read;
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    QString current;
    bool inSection = false;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // A byte order mark inside the text is a character like any other: kept,
        // so that a key or value starting with one is written back as read.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        // Trimming also removes the CR of a CR LF line end. Blank and comment lines are skipped
        // without being stored, so encode() does not bring them back.
        const QString line = QString(utf8(lines[n])).trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        const auto fail = [&](const QString &what) {
            error = QCoreApplication::translate("KeyFile", "line %1: %2").arg(n + 1).arg(what);
            return false;
        };
        if (line.startsWith(u'[')) {
            // A missing "]" and an empty name such as "[ ]" both give an empty text here and share
            // one error.
            current = line.endsWith(u']') ? line.mid(1, line.size() - 2).trimmed() : QString();
            if (current.isEmpty())
                return fail(QCoreApplication::translate("KeyFile", "a section is written [name]"));
            inSection = true;
            read.sectionNamed(current); // kept even when it holds no key
            continue;
        }
        // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            return fail(QCoreApplication::translate("KeyFile", "a setting is written key=value"));
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            return fail(QCoreApplication::translate("KeyFile", "the key before \"=\" is empty"));
        if (!inSection)
            return fail(QCoreApplication::translate("KeyFile", "a setting before the first [section]"));
        // The last of a key given twice counts.
        read.setValue(current, key, line.mid(eq + 1).trimmed());
    }
    file = std::move(read);
    return true;
}

QByteArray KeyFile::encode() const
{
    QByteArray out;
    for (const Section &s : m_sections) {
        // One section comes out as "[signs]", "hold-ms=1500" and an empty line.
        out += '[' + s.name.toUtf8() + "]\n";
        for (const Entry &e : s.entries)
            out += e.key.toUtf8() + '=' + e.value.toUtf8() + '\n';
        out += '\n';
    }
    return out;
}

KeyFileRead readKeyFile(const QString &path, KeyFile &file, QString &error)
{
    const QFileInfo info(path);
    // A symbolic link whose target is gone does not exist for QFileInfo, yet it is not treated as
    // missing: it goes on and is refused below as no regular file.
    if (!info.exists() && !info.isSymLink())
        return KeyFileRead::Missing;
    const auto refuse = [&](const QString &why) {
        error = path + QStringLiteral(": ") + why;
        return KeyFileRead::Refused;
    };
    // Checked before opening, because opening a FIFO could block.
    if (!info.isFile())
        return refuse(QCoreApplication::translate("KeyFile", "not a regular file"));
    if (info.size() > kMaxKeyFileBytes)
        return refuse(QCoreApplication::translate("KeyFile", "larger than %1 bytes").arg(kMaxKeyFileBytes));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return refuse(files::translatedSystemText(in.errorString()));
    // Asking for no more than the checked size keeps the limit even if the file grows meanwhile.
    // read() returns an empty array on failure too, so only error() tells a failure from an empty
    // file, which loads with no sections.
    const QByteArray bytes = in.read(info.size());
    if (in.error() != QFileDevice::NoError)
        return refuse(files::translatedSystemText(in.errorString()));
    // Takes the "line N: what" of parse(), to which refuse() adds the path.
    QString why;
    if (!KeyFile::parse(bytes, file, why))
        return refuse(why);
    return KeyFileRead::Loaded;
}

} // namespace yoruka::settings
