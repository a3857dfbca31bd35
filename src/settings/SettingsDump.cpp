/*
 * Turns a settings file into readable text by parsing it into records and walking those with the
 * same visitFields order. The number of fields parsed limits the printing, so defaults of unread
 * fields don't appear as stored values. A damaged or short file still yields the fields before the
 * break, together with an error text and exit code 1.
 */
#include "settings/SettingsDump.h"

#include <QCoreApplication>

#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsStore.h"

namespace yoruka::settings {

namespace {

// Control characters are escaped, a tab as \x09, so a line break inside a text can't split its
// field over two lines.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

struct Printer
{
    int limit = 0; // fields to print
    int index = 0;
    QString out;

    // Counts the call even when it refuses, so each operator must call it exactly once per field.
    bool take() { return index++ < limit; }
    void operator()(const QString &name, FieldKind, const qint16 &v)
    {
        if (take())
            out += name + u' ' + QString::number(v) + u'\n';
    }
    void operator()(const QString &name, FieldKind kind, const qint32 &v)
    {
        if (!take())
            return;
        // The cast to unsigned keeps a minus sign out of the hex digits; 255 prints as 0x000000FF.
        if (kind == FieldKind::Colour)
            out += name + QStringLiteral(" 0x") + QString::number(quint32(v), 16).toUpper().rightJustified(8, u'0')
                   + u'\n';
        else
            out += name + u' ' + QString::number(v) + u'\n';
    }
    void operator()(const QString &name, FieldKind, const QString &v)
    {
        if (take())
            out += name + u' ' + quoted(v) + u'\n';
    }
};

} // namespace

DumpResult dumpSettingsFile(const QString &path)
{
    const SettingsRead read = readSettingsFile(path);
    if (!read.error.ok())
        return {1, {}, (QStringLiteral("%1: ").arg(path) + read.error.description + u'\n').toUtf8()};
    SettingsRecords records;
    const SettingsParse parse = parseSettings(read.bytes, records);
    Printer p;
    // Must be set before the walk, as the default limit of 0 prints nothing.
    p.limit = parse.fieldsRead;
    visitFields(std::as_const(records), p);
    DumpResult r{0, p.out.toUtf8(), {}};
    // Checked before complete, which is false after an error too.
    if (!parse.error.ok()) {
        r.exitCode = 1;
        // The message box text has a line break in it; a space instead keeps the report on one
        // line.
        r.err = (QCoreApplication::translate("SettingsDump", "%1: after %2 fields: ").arg(path).arg(parse.fieldsRead)
                 + settingsErrorMessage(parse.error).replace(QStringLiteral("\r\n"), QStringLiteral(" ")) + u'\n')
                    .toUtf8();
    } else if (!parse.complete) {
        r.exitCode = 1;
        r.err = QCoreApplication::translate("SettingsDump", "%1: the file ends after %2 of %3 fields\n")
                    .arg(path)
                    .arg(parse.fieldsRead)
                    .arg(settingsFieldCount())
                    .toUtf8();
    }
    return r;
}

} // namespace yoruka::settings
