/*
 * Reads and writes a route's signs as UTF-8 lines of the form key=value. Reading feeds each line
 * that is neither blank nor a comment to a Reader, which collects the contents, and hands them
 * over only once the whole text has been accepted. Writing first checks the contents against the
 * rules the reader keeps, then encodes them and replaces the file. The two directions must change
 * together, or a written file may be refused when read back.
 */
#include "signs/SignFile.h"

#include "board/FareTable.h"
#include "board/RouteNumber.h"
#include "files/FileWrite.h"
#include "files/SmallFileRead.h"
#include "text/Utf8Lines.h"

#include <QCoreApplication>
#include <QSet>

#include <optional>

namespace yoruka::signs {
namespace {

QString located(const QString &where, int line, const QString &why)
{
    return QCoreApplication::translate("SignFile", "%1: line %2: %3").arg(where).arg(line).arg(why);
}

bool hasControl(const QString &text)
{
    // Line ends and tabs are in the control category, but the Unicode line and paragraph
    // separators have categories of their own and must be named.
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return true;
    }
    return false;
}

std::optional<QRgb> colourOf(const QString &text)
{
    // Exactly seven characters are taken, so short forms such as #fff and colour names are
    // refused.
    if (text.size() != 7 || text[0] != u'#')
        return std::nullopt;
    bool ok = false;
    const uint value = text.mid(1).toUInt(&ok, 16);
    for (QChar c : text.mid(1)) {
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
    }
    if (!ok)
        return std::nullopt;
    // For "#ff8000" the shifts give 255, 128 and 0.
    return qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
}

QString colourText(QRgb rgb)
{
    // The mask drops the alpha byte that QRgb carries, and the padding keeps leading zeros, so
    // pure blue becomes #0000ff.
    return QStringLiteral("#%1").arg(rgb & 0xffffffu, 6, 16, QLatin1Char('0'));
}

QString coloursText(SignColours colours)
{
    switch (colours) {
    case SignColours::Amber:
        return QStringLiteral("amber");
    case SignColours::White:
        return QStringLiteral("white");
    case SignColours::Full:
        return QStringLiteral("full");
    }
    return {};
}

std::optional<SignColours> coloursOf(const QString &text)
{
    // Compares with the words the writer uses, so both directions share one spelling; case
    // matters.
    for (SignColours c : {SignColours::Amber, SignColours::White, SignColours::Full}) {
        if (text == coloursText(c))
            return c;
    }
    return std::nullopt;
}

// What the writer would refuse in the contents, or an empty text.
QString faultOf(const SignContents &c)
{
    // The reader trims values, so blanks at either end would be lost on the way back, and a line
    // end would split the value into two lines.
    const auto badText = [](const QString &t) { return hasControl(t) || t != t.trimmed(); };
    if (c.number.size() > kMaxNumberLength)
        return QCoreApplication::translate("SignFile", "the number is longer than %1 characters").arg(kMaxNumberLength);
    if (badText(c.number) || badText(c.outOfService))
        return QCoreApplication::translate(
            "SignFile", "a text holds a line end, another control character or blanks at either end");
    // The first stage is written without a "from" line, so one that starts at another stop could
    // not be expressed.
    if (c.stages.empty() || c.stages.front().fromStop != 1)
        return QCoreApplication::translate("SignFile", "no destination from the first stop");
    // Starting from 0 lets the first stage begin at stop 1, and from there each stage must start
    // later than the one before.
    int previous = 0;
    for (const SignStage &stage : c.stages) {
        if (stage.fromStop <= previous || stage.fromStop > board::kFareRows)
            return QCoreApplication::translate("SignFile", "the stop %1 does not follow %2 within 1 to %3")
                .arg(stage.fromStop)
                .arg(previous)
                .arg(board::kFareRows);
        previous = stage.fromStop;
        if (stage.destination.isEmpty())
            return QCoreApplication::translate("SignFile", "the destination from stop %1 is empty").arg(stage.fromStop);
        if (badText(stage.destination) || badText(stage.via))
            return QCoreApplication::translate(
                "SignFile", "a text holds a line end, another control character or blanks at either end");
    }
    return {};
}

// The reading of one file, line by line.
class Reader
{
public:
    explicit Reader(const QString &where) : m_where(where) {}

    bool line(int number, const QString &text, QString &error)
    {
        // Only the first equals sign divides the line, so a value may contain more of them. A
        // position of 0 is refused along with a missing sign, because the key would be empty.
        const qsizetype equals = text.indexOf(u'=');
        if (equals <= 0) {
            error = located(m_where, number, QCoreApplication::translate("SignFile", "not \"key=value\""));
            return false;
        }
        const QString key = text.first(equals).trimmed();
        const QString value = text.sliced(equals + 1).trimmed();
        const QString why = take(key, value);
        if (!why.isEmpty()) {
            error = located(m_where, number, why);
            return false;
        }
        m_lastLine = number;
        return true;
    }

    bool finish(SignContents &contents, QString &error)
    {
        // The flag is cleared by each "from", so this also catches a last stage that was opened
        // but given no destination.
        if (m_contents.stages.empty() || m_contents.stages.back().destination.isEmpty() || !m_hasDestination) {
            error = located(m_where, m_lastLine + 1,
                            QCoreApplication::translate("SignFile", "a destination is missing"));
            return false;
        }
        // The caller's contents change only here, so a refused file leaves them as they were.
        contents = m_contents;
        return true;
    }

private:
    QString take(const QString &key, const QString &value)
    {
        if (hasControl(value))
            return QCoreApplication::translate("SignFile", "the value holds a control character");
        // Handled before the check for repeats, since "from" may occur many times.
        if (key == u"from")
            return startStage(value);
        const bool stageKey = key == u"destination" || key == u"via";
        // Stage keys may occur once per stage, the others once per file. Before a stage exists the
        // number is already 1, the same as after the first destination or via creates it, so the
        // first stage's repeats are caught: the entries read "1 via", "2 via" or "route number".
        const QString part = stageKey ? QString::number(qMax<qsizetype>(1, qsizetype(m_contents.stages.size())))
                                      : QStringLiteral("route");
        const QString seenKey = part + u' ' + key;
        if (m_seen.contains(seenKey))
            return QCoreApplication::translate("SignFile", "\"%1\" is given twice").arg(key);
        m_seen.insert(seenKey);
        if (key == u"destination" || key == u"via") {
            // The first stage needs no "from" line; whichever of the two keys comes first opens it
            // at stop 1.
            if (m_contents.stages.empty())
                m_contents.stages.push_back({1, {}, {}});
            SignStage &stage = m_contents.stages.back();
            if (key == u"via") {
                stage.via = value;
                return {};
            }
            if (value.isEmpty())
                return QCoreApplication::translate("SignFile", "the destination is empty");
            stage.destination = value;
            m_hasDestination = true;
            return {};
        }
        // One stage is still allowed, so route keys may follow the first destination as long as no
        // "from" has come.
        if (m_contents.stages.size() > 1)
            return QCoreApplication::translate("SignFile", "\"%1\" belongs before the first \"from\"").arg(key);
        if (key == u"number") {
            if (value.size() > kMaxNumberLength)
                return QCoreApplication::translate("SignFile", "the number is longer than %1 characters")
                    .arg(kMaxNumberLength);
            m_contents.number = value;
        } else if (key == u"number-background" || key == u"number-text") {
            const std::optional<QRgb> colour = colourOf(value);
            if (!colour)
                return QCoreApplication::translate("SignFile", "\"%1\" is no colour (#rrggbb)").arg(value);
            (key == u"number-text" ? m_contents.numberText : m_contents.numberBackground) = colour;
        } else if (key == u"colours") {
            const std::optional<SignColours> colours = coloursOf(value);
            if (!colours)
                return QCoreApplication::translate("SignFile", "colours is amber, white or full, not \"%1\"")
                    .arg(value);
            m_contents.colours = *colours;
        } else if (key == u"out-of-service") {
            // An empty value is accepted and makes the sign go dark out of service.
            m_contents.outOfService = value;
        } else {
            return QCoreApplication::translate("SignFile", "unknown key \"%1\"").arg(key);
        }
        return {};
    }

    QString startStage(const QString &value)
    {
        // This also guards the call to back() below: a destination can only have been stored in a
        // stage, so the list is not empty past this point.
        if (!m_hasDestination)
            return QCoreApplication::translate("SignFile", "a destination is missing before \"from\"");
        // A leading zero is refused, so each stop has one spelling and "07" is not taken for 7.
        const std::optional<int> stop = value.startsWith(u'0') ? std::nullopt : board::decimalDigits(value, 3);
        const int previous = m_contents.stages.back().fromStop;
        // The first stage starts at 1, so "from=1" is refused, as is any stop that repeats or goes
        // back.
        if (!stop || *stop <= previous || *stop > board::kFareRows)
            return QCoreApplication::translate("SignFile", "from is a stop after %1 and at most %2, not \"%3\"")
                .arg(previous)
                .arg(board::kFareRows)
                .arg(value);
        m_contents.stages.push_back({*stop, {}, {}});
        // The new stage now owes a destination, which the next "from" or finish() will ask for.
        m_hasDestination = false;
        return {};
    }

    QString m_where;
    SignContents m_contents;
    // Keys already met, each prefixed with its stage number or "route".
    QSet<QString> m_seen;
    // Tells whether the stage being filled has its destination yet.
    bool m_hasDestination = false;
    int m_lastLine = 0;
};

} // namespace

QString signFilePath(const QString &folder, const QString &routeDigits)
{
    // The parts are joined without adding a separator, so the folder must end in one; an empty
    // folder gives a bare file name.
    return folder + board::routeText(routeDigits) + QStringLiteral(".signs.txt");
}

bool parseSignFile(const QByteArray &bytes, const QString &where, SignContents &contents, QString &error)
{
    text::Utf8Lines lines(bytes);
    Reader reader(where);
    while (!lines.atEnd()) {
        QString text;
        if (!lines.next(text)) {
            error = located(where, lines.number(), QCoreApplication::translate("SignFile", "bytes that are not UTF-8"));
            return false;
        }
        const QString trimmed = text.trimmed();
        // Only a hash at the start of a line makes a comment; later in the line it belongs to the
        // value, as colours need it.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        if (!reader.line(lines.number(), trimmed, error))
            return false;
    }
    return reader.finish(contents, error);
}

SignFileRead readSignFile(const QString &path, SignContents &contents, QString &error)
{
    const files::SmallFile read = files::readSmallFile(path, kMaxSignFileBytes);
    // A missing file is an ordinary outcome and leaves the error text untouched; any other state
    // but a completed read is a refusal with a reason.
    if (read.state == files::SmallFileState::Missing)
        return SignFileRead::Missing;
    if (read.state != files::SmallFileState::Read) {
        error = read.error;
        return SignFileRead::Refused;
    }
    return parseSignFile(read.bytes, read.path, contents, error) ? SignFileRead::Loaded : SignFileRead::Refused;
}

bool encodeSignFile(const SignContents &c, QByteArray &bytes, QString &error)
{
    // Checked before anything is built, so the output bytes stay unchanged on refusal.
    const QString why = faultOf(c);
    if (!why.isEmpty()) {
        error = why;
        return false;
    }
    QString text = QStringLiteral("# 行先表示器\r\n");
    const auto put = [&text](const char *key, const QString &value) {
        text += QLatin1String(key) + u'=' + value + QStringLiteral("\r\n");
    };
    // An empty number is written as "number=" and reads back as empty.
    put("number", c.number);
    // Unset colours get no line, and a file without the line leaves them unset again.
    if (c.numberBackground)
        put("number-background", colourText(*c.numberBackground));
    if (c.numberText)
        put("number-text", colourText(*c.numberText));
    put("colours", coloursText(c.colours));
    // Written even when empty: without the line, reading would bring back the default text and a
    // dark sign would light up.
    put("out-of-service", c.outOfService);
    for (const SignStage &stage : c.stages) {
        // The reader refuses a "from" before any destination, so the first stage must go without
        // one.
        if (stage.fromStop != 1)
            put("from", QString::number(stage.fromStop));
        put("destination", stage.destination);
        // An absent via reads back as empty, so nothing is lost by leaving it out.
        if (!stage.via.isEmpty())
            put("via", stage.via);
    }
    bytes = text.toUtf8();
    return true;
}

bool writeSignFile(const QString &path, const SignContents &contents, QString &error)
{
    QByteArray bytes;
    QString why;
    // Contents that fail the check never reach the disk, so a file already there stays as it is.
    // The path is added to the reason here because the encoder does not know it.
    if (!encodeSignFile(contents, bytes, why)) {
        error = QCoreApplication::translate("SignFile", "%1: %2").arg(path, why);
        return false;
    }
    if (!files::writeFileAtomically(path, bytes, why)) {
        error = QCoreApplication::translate("SignFile", "%1: cannot write: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace yoruka::signs
