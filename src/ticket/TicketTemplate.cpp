/*
 * Parses texts with fields such as "{route:4}" into templates and fills them in from a ticket's
 * inputs. parseTemplate splits a text into literal and field parts and collects the capabilities
 * it needs; fieldValues converts the inputs once into texts and optional numbers; expandText and
 * expandCode then join the parts with those values. expandText is lenient and skips a number that
 * is absent, while expandCode, used for barcode data, gives no result rather than a wrong code.
 * The numeric value of TemplateField links the name list, the number slots and the test for number
 * fields.
 */
#include "ticket/TicketTemplate.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace yoruka::ticket {

namespace {

constexpr int kMaxWidth = 18; // digits of the largest value a field can hold
constexpr int kMaxParts = 64;

int index(TemplateField f)
{
    return int(f);
}

unsigned needsOf(TemplateField f)
{
    switch (f) {
    case TemplateField::StopName:
        return NeedsStopName;
    case TemplateField::Date:
    case TemplateField::Year:
    case TemplateField::Month:
    case TemplateField::Day:
        return NeedsDate;
    case TemplateField::Time:
    case TemplateField::Hour:
    case TemplateField::Minute:
    case TemplateField::Second:
        return NeedsTime;
    case TemplateField::Route:
    case TemplateField::RouteNumber:
    case TemplateField::Direction:
        return NeedsRoute;
    // Company, ticket, stop and companyIndex depend on no capability, so they never cause a text
    // to be left out.
    default:
        return 0;
    }
}

// "mm-dd-yyyy" from the system-date modes, "yyyy/mm/dd" from the fixed date.
bool parseDate(const QString &text, int &year, int &month, int &day)
{
    static const QRegularExpression mdy(QStringLiteral("^(\\d{2})-(\\d{2})-(\\d{4})$"));
    static const QRegularExpression ymd(QStringLiteral("^(\\d{4})/(\\d{2})/(\\d{2})$"));
    if (const auto m = mdy.match(text); m.hasMatch()) {
        month = m.captured(1).toInt();
        day = m.captured(2).toInt();
        year = m.captured(3).toInt();
        return true;
    }
    if (const auto m = ymd.match(text); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        return true;
    }
    return false;
}

bool parseTime(const QString &text, int &hour, int &minute, int &second)
{
    static const QRegularExpression hms(QStringLiteral("^(\\d{2}):(\\d{2}):(\\d{2})$"));
    const auto m = hms.match(text);
    if (!m.hasMatch())
        return false;
    hour = m.captured(1).toInt();
    minute = m.captured(2).toInt();
    second = m.captured(3).toInt();
    return true;
}

// Width is a minimum and leaves out the sign: 7 at width 3 is "007", -7 is "-007", and 1234 stays
// "1234". Width 0 adds no zeros.
QString padded(qint64 value, int width)
{
    QString digits = QString::number(value < 0 ? -value : value);
    if (digits.size() < width)
        digits = QString(width - digits.size(), u'0') + digits;
    return value < 0 ? u'-' + digits : digits;
}

} // namespace

// parseTemplate casts a name's position in this list to TemplateField, so the order here must
// match the enum's. A name inserted in one place only would shift every field after it.
const std::vector<QString> &templateFieldNames()
{
    static const std::vector<QString> names{
        QStringLiteral("stopName"),     QStringLiteral("company"), QStringLiteral("date"),
        QStringLiteral("time"),         QStringLiteral("route"),   QStringLiteral("routeNumber"),
        QStringLiteral("direction"),    QStringLiteral("ticket"),  QStringLiteral("stop"),
        QStringLiteral("companyIndex"), QStringLiteral("year"),    QStringLiteral("month"),
        QStringLiteral("day"),          QStringLiteral("hour"),    QStringLiteral("minute"),
        QStringLiteral("second"),
    };
    return names;
}

bool isNumberField(TemplateField field)
{
    // Relies on the order of the enum: the text fields come before Route and the numbers from
    // Route on. A new text field placed after Route would be taken for a number.
    return index(field) >= index(TemplateField::Route);
}

// Reads the text once from left to right. "No. {ticket:4}" becomes the literal "No. " and the
// field ticket with width 4, while "{{x}}" becomes the plain text "{x}". On an error the result is
// empty and `why`, which may be null, receives the message.
std::optional<TicketTemplate> parseTemplate(const QString &text, QString *why)
{
    auto fail = [why](const QString &message) {
        if (why)
            *why = message;
        return std::optional<TicketTemplate>();
    };
    TicketTemplate t;
    QString literal;
    // Literal characters, unescaped braces among them, are collected into one part until a field
    // or the end of the text. An empty run adds no part, so adjacent fields have nothing between
    // them.
    auto flushLiteral = [&] {
        if (!literal.isEmpty()) {
            t.parts.push_back({literal, std::nullopt, 0});
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'}') {
            if (i + 1 < text.size() && text.at(i + 1) == u'}') {
                literal += u'}';
                // Steps over the second brace, which would otherwise be read again as a lone one.
                ++i;
                continue;
            }
            return fail(QStringLiteral("a lone \"}\" in \"%1\" (write \"}}\" for the brace)").arg(text));
        }
        if (c != u'{') {
            literal += c;
            continue;
        }
        // The doubled brace must be tested before looking for a closing one, or the escape would
        // be read as the start of a field.
        if (i + 1 < text.size() && text.at(i + 1) == u'{') {
            literal += u'{';
            ++i;
            continue;
        }
        const qsizetype close = text.indexOf(u'}', i + 1);
        if (close < 0)
            return fail(QStringLiteral("an unclosed \"{\" in \"%1\"").arg(text));
        const QString inside = text.mid(i + 1, close - i - 1);
        const QStringList nameAndWidth = inside.split(u':');
        if (nameAndWidth.size() > 2)
            return fail(QStringLiteral("the field \"{%1}\" is not of the form {name} or {name:width}").arg(inside));
        const auto &names = templateFieldNames();
        const auto found = std::find(names.begin(), names.end(), nameAndWidth.at(0));
        if (found == names.end())
            return fail(QStringLiteral("there is no field \"%1\"").arg(nameAndWidth.at(0)));
        const auto field = TemplateField(found - names.begin());
        // 0 records that no width was given; a written width of 0 is refused below, so the two
        // cannot be confused.
        int width = 0;
        if (nameAndWidth.size() == 2) {
            bool ok = false;
            width = nameAndWidth.at(1).toInt(&ok);
            if (!ok || width < 1 || width > kMaxWidth)
                return fail(QStringLiteral("the width of \"{%1}\" must be 1 to %2").arg(inside).arg(kMaxWidth));
            if (!isNumberField(field))
                return fail(QStringLiteral("\"%1\" is a text and takes no width").arg(nameAndWidth.at(0)));
        }
        // The text before the field has to be stored first to keep the parts in reading order.
        flushLiteral();
        t.parts.push_back({QString(), field, width});
        t.needs |= needsOf(field);
        // Continues at the closing brace, and the loop's own step then moves past it.
        i = close;
        if (t.parts.size() > kMaxParts)
            return fail(QStringLiteral("more than %1 parts in \"%2\"").arg(kMaxParts).arg(text.left(40)));
    }
    flushLiteral();
    return t;
}

FieldValues fieldValues(const TicketInputs &in, const PluginInfo &info, const QStringList &companies)
{
    FieldValues v;
    v.stopName = in.stopName;
    v.time = in.time;
    // The selection may be -1 for none or lie beyond the list; the company name is then not set.
    // The index itself is still stored as a number below.
    if (in.companyIndex >= 0 && in.companyIndex < companies.size())
        v.company = companies.at(in.companyIndex);
    v.numbers[index(TemplateField::Route)] = in.route;
    // Sequential numbering codes the route as set; the other scheme reads its
    // last digit as the outbound (0) / return (1) flag.
    if (info.BarcodeRouteScheme == 1) {
        v.numbers[index(TemplateField::RouteNumber)] = in.route;
        v.numbers[index(TemplateField::Direction)] = 0;
    } else {
        // Route 1231 gives the route number 123 and the direction 1, the same split that
        // barcodePrinted checks.
        v.numbers[index(TemplateField::RouteNumber)] = in.route / 10;
        v.numbers[index(TemplateField::Direction)] = in.route % 10;
    }
    v.numbers[index(TemplateField::Ticket)] = in.ticketNumber;
    v.numbers[index(TemplateField::Stop)] = in.stopIndex;
    v.numbers[index(TemplateField::CompanyIndex)] = in.companyIndex;
    int y = 0, mo = 0, d = 0;
    // A recognised date is brought to one form, so "05-07-2024" is shown as 2024/05/07. Any other
    // text is shown as it came, and its year, month and day are not set.
    if (parseDate(in.date, y, mo, d)) {
        v.date = QStringLiteral("%1/%2/%3")
                     .arg(y, 4, 10, QLatin1Char('0'))
                     .arg(mo, 2, 10, QLatin1Char('0'))
                     .arg(d, 2, 10, QLatin1Char('0'));
        v.numbers[index(TemplateField::Year)] = y;
        v.numbers[index(TemplateField::Month)] = mo;
        v.numbers[index(TemplateField::Day)] = d;
    } else {
        v.date = in.date;
    }
    int h = 0, mi = 0, s = 0;
    if (parseTime(in.time, h, mi, s)) {
        v.numbers[index(TemplateField::Hour)] = h;
        v.numbers[index(TemplateField::Minute)] = mi;
        v.numbers[index(TemplateField::Second)] = s;
    }
    return v;
}

QString expandText(const TicketTemplate &t, const FieldValues &values)
{
    QString out;
    for (const TemplatePart &p : t.parts) {
        if (!p.field) {
            out += p.literal;
            continue;
        }
        switch (*p.field) {
        case TemplateField::StopName:
            out += values.stopName;
            break;
        case TemplateField::Company:
            out += values.company;
            break;
        case TemplateField::Date:
            out += values.date;
            break;
        case TemplateField::Time:
            out += values.time;
            break;
        default:
            // A number that was not set adds nothing, not even zeros for its width; the parts
            // around it are still written.
            if (const auto &n = values.numbers[index(*p.field)])
                out += padded(*n, p.width);
            break;
        }
    }
    return out;
}

// Returns a result only if every field can be written as plain digits of the stated width. A
// template without fields yields its literals, and an empty one an empty string, which is not the
// same as no result.
std::optional<QString> expandCode(const TicketTemplate &t, const FieldValues &values)
{
    QString out;
    for (const TemplatePart &p : t.parts) {
        if (!p.field) {
            out += p.literal;
            continue;
        }
        if (!isNumberField(*p.field))
            return std::nullopt;
        const auto &n = values.numbers[index(*p.field)];
        // A minus sign must not reach the coded digits; a company index of -1, for example, gives
        // no code at all.
        if (!n || *n < 0)
            return std::nullopt;
        const QString digits = padded(*n, p.width);
        // padded never cuts, so a value too long for its field shows here: 12345 in "{route:4}"
        // gives five digits and is refused, because it would shift all that follows. A field
        // without a width takes any length.
        if (p.width > 0 && digits.size() > p.width)
            return std::nullopt;
        out += digits;
    }
    return out;
}

} // namespace yoruka::ticket
