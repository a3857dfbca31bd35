/*
 * Converts the settings records to and from the bytes of the file. Writer, Reader and Counter are
 * visitors for visitFields, so writing, reading and counting follow one field order. The field's
 * C++ type picks the operator and with it the width in the file, and reading stops at the first
 * field that doesn't fit.
 */
#include "settings/SettingsFile.h"

#include "settings/SettingsLayout.h"
#include "text/Cp932.h"

#include <QtEndian>

#include <type_traits>

namespace yoruka::settings {

namespace {

// Cuts a text's bytes to what a count can state, at a character boundary.
QByteArray storableBytes(const QString &text)
{
    QByteArray bytes = text::toCp932(text);
    if (bytes.size() <= kMaxTextBytes)
        return bytes;
    // Scans from the start because a trail byte can look like a lead byte. With two-byte
    // characters only, the cut falls at 32766, as one more would reach 32768.
    qsizetype end = 0;
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype width = text::isCp932LeadByte(uchar(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        if (i + width > kMaxTextBytes)
            break;
        i += width;
        end = i;
    }
    bytes.truncate(end);
    return bytes;
}

struct Writer
{
    QByteArray out;

    // The type of the argument sets the width: a qint16 writes two bytes, a qint32 four.
    template<class T>
    void number(T value)
    {
        char buffer[sizeof(T)];
        qToLittleEndian(value, buffer);
        out.append(buffer, qsizetype(sizeof(T)));
    }

    template<class Name>
    void operator()(const Name &, FieldKind, const qint16 &v)
    {
        number(v);
    }
    template<class Name>
    void operator()(const Name &, FieldKind, const qint32 &v)
    {
        number(v);
    }
    template<class Name>
    void operator()(const Name &, FieldKind, const QString &v)
    {
        const QByteArray bytes = storableBytes(v);
        // The narrowing keeps the value, since storableBytes returns at most 32767 bytes.
        number(qint16(bytes.size()));
        out.append(bytes);
    }
};

// The walk can't be broken off from inside a visitor, so stopped turns the remaining calls into
// no-ops. The input is held by reference and must outlive the reader.
struct Reader
{
    const QByteArray &in;
    qsizetype pos = 0;
    bool stopped = false;
    SettingsParse result;

    qsizetype left() const { return in.size() - pos; }

    template<class T>
    bool number(T &value)
    {
        if (stopped)
            return false;
        // Three bytes left for a qint32 end the reading without an error; value and pos stay as
        // they were.
        if (left() < qsizetype(sizeof(T))) {
            stopped = true; // the file ends here
            return false;
        }
        value = qFromLittleEndian<T>(in.constData() + pos);
        pos += qsizetype(sizeof(T));
        return true;
    }

    void fail(int code, const QString &detail)
    {
        stopped = true;
        result.error = SettingsError::make(code, detail);
    }

    // The names are made into text only for an error.
    template<class Name>
    void operator()(const Name &, FieldKind, qint16 &v)
    {
        if (number(v))
            ++result.fieldsRead;
    }
    template<class Name>
    void operator()(const Name &, FieldKind, qint32 &v)
    {
        if (number(v))
            ++result.fieldsRead;
    }
    template<class Name>
    void operator()(const Name &name, FieldKind, QString &v)
    {
        qint16 count = 0;
        if (!number(count))
            return;
        if (count < 0)
            return fail(SettingsError::kInvalidArgument, QStringLiteral("%1: %2").arg(QString(name)).arg(count));
        // Unlike a cut number this is an error: a count of 5 with 3 bytes left stops here, and the
        // text keeps its old value.
        if (count > left())
            return fail(SettingsError::kInputPastEnd, QString(name));
        v = text::fromCp932(in.mid(pos, count));
        pos += count;
        // Counted only once the whole text is in, so a field cut short is not included.
        ++result.fieldsRead;
    }
};

struct Counter
{
    int n = 0;
    template<class Name, class T>
    void operator()(const Name &, FieldKind, const T &)
    {
        ++n;
    }
};

} // namespace

QByteArray encodeSettings(const SettingsRecords &records)
{
    // The cell count is fixed on a copy, which leaves the caller's records untouched.
    SettingsRecords copy = records;
    copy.StoredCellCount = kCellCount;
    Writer w;
    visitFields(std::as_const(copy), w);
    return w.out;
}

SettingsParse parseSettings(const QByteArray &bytes, SettingsRecords &records)
{
    Reader r{bytes, 0, false, {}};
    // Fields go straight into records, so those before an error have already been overwritten when
    // it is found.
    visitFields(records, r);
    // Bytes after the last field don't affect this.
    r.result.complete = r.result.error.ok() && r.result.fieldsRead == settingsFieldCount();
    return r.result;
}

int settingsFieldCount()
{
    // Counted once on default records and then kept; the number depends on the layout, not on the
    // values.
    static const int count = [] {
        SettingsRecords r;
        Counter c;
        visitFields(std::as_const(r), c);
        return c.n;
    }();
    return count;
}

} // namespace yoruka::settings
