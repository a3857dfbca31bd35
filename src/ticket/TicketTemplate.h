#pragma once
// Texts with fields taken from the ticket's inputs: "{stopName}", "{ticket:2}"
// (a number zero-padded to two digits), "{{" and "}}" for the braces themselves.

#include "ticket/PluginInfo.h"
#include "ticket/TicketInputs.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace yoruka::ticket {

enum class TemplateField {
    StopName,
    Company,
    Date,
    Time, // texts
    Route,
    RouteNumber,
    Direction,
    Ticket,
    Stop, // numbers
    CompanyIndex,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Second,
};

// Capabilities a field needs before a text using it is printed.
enum Capability : unsigned { NeedsDate = 1, NeedsTime = 2, NeedsRoute = 4, NeedsStopName = 8 };

struct TemplatePart
{
    QString literal; // used when `field` is empty
    std::optional<TemplateField> field;
    int width = 0; // numbers: zero-padded to this many digits (0: as they are)
};

struct TicketTemplate
{
    std::vector<TemplatePart> parts;
    unsigned needs = 0; // Capability bits of the fields used
};

// The field names as written in a plugin, in TemplateField order.
const std::vector<QString> &templateFieldNames();
bool isNumberField(TemplateField field);

// Parses a template; on a fault returns nothing and says why.
std::optional<TicketTemplate> parseTemplate(const QString &text, QString *why);

// The values of the fields for one ticket. Numbers that cannot be known (a
// date text in neither form) are missing.
struct FieldValues
{
    QString stopName, company, date, time;
    std::optional<qint64> numbers[int(TemplateField::Second) + 1];
};

FieldValues fieldValues(const TicketInputs &inputs, const PluginInfo &info, const QStringList &companies);

// A text element's text: numbers as they are or padded, missing ones empty.
QString expandText(const TicketTemplate &t, const FieldValues &values);

// A barcode's characters, or nothing when a value is missing, negative or
// longer than its width (the code would carry a wrong value).
std::optional<QString> expandCode(const TicketTemplate &t, const FieldValues &values);

} // namespace yoruka::ticket
