// The plugin file format: a JSON description, read strictly. Anything this
// reader does not know is refused with a reason rather than guessed at, so a
// typing mistake in a hand-written plugin shows at once.
#include "ticket/TicketPlugin.h"

#include "files/MatchedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cmath>
#include <limits>

namespace yoruka::ticket {

namespace {

const QString kFormatName = QStringLiteral("yoruka-ticket-plugin");
// Compared for equality in readPlugin, so raising it makes every file marked with the old number a
// refused one unless that test is widened too.
constexpr int kVersion = 1;
constexpr int kMaxElements = 256;
constexpr int kMaxCompanies = 100;
constexpr int kMaxTextLength = 500;
constexpr int kMaxCommentLength = 20000;
constexpr int kMaxFontPixels = 500;
// Positions may lie outside the ticket: with a side limit of 2000 they run from -2000 to 4000, so
// an element can start left of or above the picture.
constexpr int kMinCoordinate = -kMaxTicketSide;
constexpr int kMaxCoordinate = 2 * kMaxTicketSide;

// Thrown wherever a rule of the format is broken and caught in parseTicketPlugin, which turns the
// text into PluginRead::why. Code that calls these helpers from elsewhere would have to catch it
// as well.
struct Refused
{
    QString why;
};

// One JSON object with the name it has in the file, for the messages.
class ObjectReader
{
public:
    ObjectReader(const QJsonObject &object, QString where) : m_object(object), m_where(std::move(where)) {}

    // Puts the object's place before the reason, as in: plugin.info: "PreviewWidth" is missing.
    // Because it never returns, callers may use a value right after their check without an else
    // branch.
    [[noreturn]] void refuse(const QString &what) const { throw Refused{m_where + QStringLiteral(": ") + what}; }

    // Compares names exactly, case included. Each reader passes its complete key list, so a key
    // newly read anywhere must be added to that list too, or files that use it are refused.
    void onlyKeys(std::initializer_list<const char *> allowed) const
    {
        for (auto it = m_object.begin(); it != m_object.end(); ++it) {
            bool known = false;
            for (const char *name : allowed)
                known = known || it.key() == QLatin1String(name);
            if (!known)
                refuse(QCoreApplication::translate("TicketPlugin", "unknown key \"%1\"").arg(it.key()));
        }
    }

    bool has(const char *key) const { return m_object.contains(QLatin1String(key)); }
    QJsonValue value(const char *key) const { return m_object.value(QLatin1String(key)); }

    // An absent optional key yields `fallback` without a range check; that is why callers can pass
    // 0 beside a lower bound of 1 when the key is required. A key that is present must hold a JSON
    // number without a fraction: 3.0 passes, while 3.5, "3" and null are refused.
    qint64 integer(const char *key, qint64 fallback, qint64 low, qint64 high, bool required = false) const
    {
        if (!has(key)) {
            if (required)
                refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" is missing").arg(QLatin1String(key)));
            return fallback;
        }
        const QJsonValue v = value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || !std::isfinite(d) || d != std::floor(d))
            refuse(
                QCoreApplication::translate("TicketPlugin", "\"%1\" must be a whole number").arg(QLatin1String(key)));
        // The bounds passed in this reader all fit 32 bits, which a double holds exactly. This
        // test is also what makes the callers' casts to int lossless, so a wider range needs a
        // look at those casts.
        if (d < double(low) || d > double(high))
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be %2 to %3")
                       .arg(QLatin1String(key))
                       .arg(low)
                       .arg(high));
        return qint64(d);
    }

    int coordinate(const char *key, bool required = true) const
    {
        return int(integer(key, 0, kMinCoordinate, kMaxCoordinate, required));
    }

    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    // An empty text passes even when the key is required; callers that need content test for it
    // themselves.
    QString string(const char *key, const QString &fallback, int maxLength, bool required = false) const
    {
        if (!has(key)) {
            if (required)
                refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" is missing").arg(QLatin1String(key)));
            return fallback;
        }
        const QJsonValue v = value(key);
        if (!v.isString())
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be a text").arg(QLatin1String(key)));
        const QString s = v.toString();
        if (s.size() > maxLength)
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" is longer than %2 characters")
                       .arg(QLatin1String(key))
                       .arg(maxLength));
        return s;
    }

    bool boolean(const char *key, bool fallback) const
    {
        if (!has(key))
            return fallback;
        if (!value(key).isBool())
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be true or false").arg(QLatin1String(key)));
        return value(key).toBool();
    }

    QColor color(const char *key, const QColor &fallback) const
    {
        if (!has(key))
            return fallback;
        const QString text = string(key, QString(), 7);
        const QColor c = QColor::fromString(text);
        // QColor also understands colour names and shorter or longer # forms. The length and #
        // tests narrow that to six hex digits: "magenta" has seven characters and is a valid
        // QColor name, yet fails for want of the #.
        if (text.size() != 7 || !text.startsWith(u'#') || !c.isValid())
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be a colour \"#rrggbb\"")
                       .arg(QLatin1String(key)));
        return c;
    }

    // The path grows with each step down, so a font inside the third element reports as
    // elements[2].font. An absent key is refused as not being an object, hence optional objects
    // need a has() test first.
    ObjectReader object(const char *key) const
    {
        const QJsonValue v = value(key);
        if (!v.isObject())
            refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be an object { ... }")
                       .arg(QLatin1String(key)));
        return ObjectReader(v.toObject(), m_where + u'.' + QLatin1String(key));
    }

    // The template is parsed while the plugin loads, so one that parseTemplate rejects refuses the
    // whole file with its reason instead of surfacing when a ticket is drawn.
    TicketTemplate text(const char *key) const
    {
        const QString source = string(key, QString(), kMaxTextLength, true);
        QString why;
        auto parsed = parseTemplate(source, &why);
        if (!parsed)
            refuse(QStringLiteral("\"%1\": %2").arg(QLatin1String(key), why));
        return *parsed;
    }

    // Keys left out keep the defaults of TicketFont, so { "size": 20 } gives IPAGothic at 20
    // pixels and weight 400.
    TicketFont font() const
    {
        TicketFont f;
        if (!has("font"))
            return f;
        const ObjectReader r = object("font");
        r.onlyKeys({"family", "size", "weight"});
        f.family = r.string("family", f.family, 100);
        f.pixelSize = int(r.integer("size", f.pixelSize, 1, kMaxFontPixels));
        // The value may be a word or a number, so its type is looked at before integer() is
        // called, which would refuse the words. A number still goes through it, so 950 or 450.5 is
        // refused there.
        if (r.has("weight")) {
            const QJsonValue w = r.value("weight");
            if (w.isString() && w.toString() == QLatin1String("normal"))
                f.weight = 400;
            else if (w.isString() && w.toString() == QLatin1String("bold"))
                f.weight = 700;
            else if (w.isDouble())
                f.weight = int(r.integer("weight", 400, 100, 900));
            else
                r.refuse(QCoreApplication::translate("TicketPlugin",
                                                     "\"weight\" must be \"normal\", \"bold\" or 100 to 900"));
        }
        return f;
    }

    // All four keys are required. Width and height start at 1, so the rectangle is never empty.
    // C++ leaves the order of these arguments open, so with several bad keys it is not fixed which
    // one the message names.
    QRect box() const
    {
        return QRect(coordinate("x"), coordinate("y"), int(integer("width", 0, 1, kMaxCoordinate, true)),
                     int(integer("height", 0, 1, kMaxCoordinate, true)));
    }

private:
    // Held by value, since object() and readPlugin build readers from temporary objects; a
    // reference would dangle.
    QJsonObject m_object;
    QString m_where;
};

// Reserved0 and CompanyCount are not accepted as keys: the first stays 0, the second is filled by
// readPlugin from the list of names.
PluginInfo readInfo(const ObjectReader &r)
{
    r.onlyKeys({"PreviewWidth", "PreviewHeight", "CanPrintDate", "CanPrintTime", "CanPrintRoute", "CanPrintStopName",
                "CanPrintBarcode", "BarcodeCount", "MaxRoute", "BarcodeRouteScheme", "FirstStop", "LastStop"});
    constexpr qint64 lo = std::numeric_limits<std::int32_t>::min();
    constexpr qint64 hi = std::numeric_limits<std::int32_t>::max();
    PluginInfo info;
    info.PreviewWidth = std::int32_t(r.integer("PreviewWidth", 0, 1, kMaxTicketSide, true));
    info.PreviewHeight = std::int32_t(r.integer("PreviewHeight", 0, 1, kMaxTicketSide, true));
    // The capability flags are numbers, so JSON true is refused. Any 32-bit value is stored as
    // written, and a 2 is kept as 2, which does not count as yes.
    info.CanPrintDate = std::int32_t(r.integer("CanPrintDate", 0, lo, hi));
    info.CanPrintTime = std::int32_t(r.integer("CanPrintTime", 0, lo, hi));
    info.CanPrintRoute = std::int32_t(r.integer("CanPrintRoute", 0, lo, hi));
    info.CanPrintStopName = std::int32_t(r.integer("CanPrintStopName", 0, lo, hi));
    info.CanPrintBarcode = std::int32_t(r.integer("CanPrintBarcode", 0, lo, hi));
    info.BarcodeCount = std::int32_t(r.integer("BarcodeCount", 0, 0, kMaxElements));
    info.MaxRoute = std::int32_t(r.integer("MaxRoute", 0, lo, hi));
    info.BarcodeRouteScheme = std::int32_t(r.integer("BarcodeRouteScheme", 0, lo, hi));
    info.FirstStop = std::int32_t(r.integer("FirstStop", 0, lo, hi));
    info.LastStop = std::int32_t(r.integer("LastStop", 0, lo, hi));
    return info;
}

// "type" stands in the key list of each element reader, although only readElement uses it, because
// both look at the same object.
TicketElement readText(const ObjectReader &r)
{
    r.onlyKeys({"type", "text", "x", "y", "width", "height", "font", "align", "fit", "color"});
    TextElement e;
    e.text = r.text("text");
    e.box = r.box();
    e.font = r.font();
    const QString align = r.string("align", QStringLiteral("left"), 10);
    if (align == QLatin1String("left"))
        e.align = TextAlign::Left;
    else if (align == QLatin1String("center"))
        e.align = TextAlign::Center;
    else if (align == QLatin1String("right"))
        e.align = TextAlign::Right;
    else
        r.refuse(QCoreApplication::translate("TicketPlugin", "\"align\" must be \"left\", \"center\" or \"right\""));
    e.fit = r.boolean("fit", false);
    e.color = r.color("color", e.color);
    return e;
}

TicketElement readLine(const ObjectReader &r)
{
    r.onlyKeys({"type", "x1", "y1", "x2", "y2", "lineWidth", "color"});
    LineElement e;
    e.from = QPoint(r.coordinate("x1"), r.coordinate("y1"));
    e.to = QPoint(r.coordinate("x2"), r.coordinate("y2"));
    e.lineWidth = int(r.integer("lineWidth", 1, 1, 100));
    e.color = r.color("color", e.color);
    return e;
}

TicketElement readFrame(const ObjectReader &r)
{
    r.onlyKeys({"type", "x", "y", "width", "height", "lineWidth", "color", "fill"});
    FrameElement e;
    e.box = r.box();
    // A frame accepts width 0, whereas a line starts at 1.
    e.lineWidth = int(r.integer("lineWidth", 1, 0, 100));
    e.color = r.color("color", e.color);
    // An absent "fill" leaves the optional empty, which is distinct from a white fill. The white
    // passed here is never used, as the key is known to exist.
    if (r.has("fill"))
        e.fill = r.color("fill", Qt::white);
    return e;
}

TicketElement readTicketNumber(const ObjectReader &r)
{
    r.onlyKeys({"type", "x", "y", "width", "height", "font", "digits", "inverse", "color"});
    TicketNumberElement e;
    e.box = r.box();
    e.font = r.font();
    // Without a size of its own the number takes the box height instead of TicketFont's 12: a box
    // 60 high gives 60 pixels, one 800 high is held to 500. Calling object("font") is sound here
    // because font() has already refused a value that is not an object.
    if (!r.has("font") || !r.object("font").has("size"))
        e.font.pixelSize = std::min(e.box.height(), kMaxFontPixels);
    e.digits = int(r.integer("digits", 0, 0, 6));
    e.inverse = r.boolean("inverse", false);
    e.color = r.color("color", e.color);
    return e;
}

// The order of reading matters: the symbology decides which literals "data" may hold and whether
// guards are allowed, and the narrow width sets the range for the wide one.
TicketElement readBarcode(const ObjectReader &r)
{
    r.onlyKeys(
        {"type", "symbology", "data", "x", "y", "height", "narrow", "wide", "start", "stop", "showText", "font"});
    BarcodeElement e;
    const QString symbology = r.string("symbology", QString(), 20, true);
    if (symbology == QLatin1String("codabar") || symbology == QLatin1String("nw7"))
        e.symbology = Symbology::Codabar;
    else if (symbology == QLatin1String("itf"))
        e.symbology = Symbology::Itf;
    else
        r.refuse(
            QCoreApplication::translate("TicketPlugin", "\"symbology\" must be \"nw7\" (or \"codabar\") or \"itf\""));
    e.data = r.text("data");
    // Each part is a field or a literal. Only number fields are let through, since a stop name or
    // other text could not be coded. Literals are tested against the symbology: "12-3" passes for
    // Codabar but not for ITF, and "A" fails in both, being a guard character in Codabar.
    for (const TemplatePart &p : e.data.parts) {
        if (p.field && !isNumberField(*p.field))
            r.refuse(QCoreApplication::translate("TicketPlugin",
                                                 "\"data\": the field \"%1\" is a text; a barcode takes numbers only")
                         .arg(templateFieldNames().at(std::size_t(*p.field))));
        if (!p.field && !isCodableText(e.symbology, p.literal))
            r.refuse(QCoreApplication::translate("TicketPlugin", "\"data\": \"%1\" cannot be coded in this barcode")
                         .arg(p.literal));
    }
    // barcodeWidths gives nothing for empty data, so a template without parts is refused at load.
    if (e.data.parts.empty())
        r.refuse(QCoreApplication::translate("TicketPlugin", "\"data\" is empty"));
    e.position = QPoint(r.coordinate("x"), r.coordinate("y"));
    e.height = int(r.integer("height", 0, 1, kMaxTicketSide, true));
    e.narrow = int(r.integer("narrow", 1, 1, 20));
    // The wide width must be two to three times the narrow one, three by default: narrow 2 allows
    // 4 to 6 and gives 6 when the key is left out.
    e.wide = int(r.integer("wide", 3 * e.narrow, 2 * e.narrow, 3 * e.narrow));
    if (e.symbology == Symbology::Codabar) {
        auto guard = [&r](const char *key) {
            const QString g = r.string(key, QStringLiteral("A"), 1);
            // The limit of 1 passed above stops longer texts but not an empty one; the size test
            // catches that before at(0) is reached.
            if (g.size() != 1 || !isCodabarGuard(g.at(0)))
                r.refuse(QCoreApplication::translate("TicketPlugin", "\"%1\" must be \"A\", \"B\", \"C\" or \"D\"")
                             .arg(QLatin1String(key)));
            return g.at(0);
        };
        e.start = guard("start");
        e.stop = guard("stop");
    } else if (r.has("start") || r.has("stop")) {
        // onlyKeys lets these two names through because its list serves both symbologies, so the
        // ITF case has to refuse them itself rather than silently ignore them.
        r.refuse(QCoreApplication::translate("TicketPlugin", "an ITF barcode has no \"start\" or \"stop\" characters"));
    }
    e.showText = r.boolean("showText", false);
    e.font = r.font();
    return e;
}

// Chooses the reader by the exact spelling of "type". A new kind of element needs a branch here, a
// reader with its own key list and an alternative in the TicketElement variant.
TicketElement readElement(const ObjectReader &r)
{
    const QString type = r.string("type", QString(), 30, true);
    if (type == QLatin1String("text"))
        return readText(r);
    if (type == QLatin1String("line"))
        return readLine(r);
    if (type == QLatin1String("frame"))
        return readFrame(r);
    if (type == QLatin1String("ticketNumber"))
        return readTicketNumber(r);
    if (type == QLatin1String("barcode"))
        return readBarcode(r);
    // No return follows, as refuse() always throws.
    r.refuse(QCoreApplication::translate("TicketPlugin", "unknown element \"%1\"").arg(type));
}

// Order, duplicates and empty texts are kept as the file has them, so a position in the result is
// the position in the file. An empty list is fine. `where` is the full path for messages, since
// there is no ObjectReader for a list.
QStringList readTextList(const QJsonValue &v, const QString &where, int maxItems, int maxLength)
{
    if (!v.isArray())
        throw Refused{where + QCoreApplication::translate("TicketPlugin", ": must be a list [ ... ] of texts")};
    const QJsonArray array = v.toArray();
    if (array.size() > maxItems)
        throw Refused{where + QCoreApplication::translate("TicketPlugin", ": more than %1 entries").arg(maxItems)};
    QStringList out;
    for (const QJsonValue &item : array) {
        if (!item.isString() || item.toString().size() > maxLength)
            throw Refused{
                where
                + QCoreApplication::translate("TicketPlugin", ": every entry must be a text of up to %1 characters")
                      .arg(maxLength)};
        out << item.toString();
    }
    return out;
}

TicketPlugin readPlugin(const QJsonObject &root)
{
    const ObjectReader r(root, QStringLiteral("plugin"));
    // Tested before the keys, so that some other JSON file is told it is no ticket plugin instead
    // of getting a complaint about its first unknown key. A missing or non-text "format" reads as
    // an empty text and fails here as well.
    if (r.value("format").toString() != kFormatName)
        r.refuse(QCoreApplication::translate("TicketPlugin", "not a ticket plugin (\"format\" is not \"%1\")")
                     .arg(kFormatName));
    r.onlyKeys({"format", "version", "info", "comment", "companies", "elements"});
    // The wide range lets an unsupported number such as 2 reach the clearer message below, which
    // names both versions.
    const qint64 version = r.integer("version", 0, 0, 1000000, true);
    if (version != kVersion)
        r.refuse(QCoreApplication::translate("TicketPlugin", "version %1 is not known (this program reads version %2)")
                     .arg(version)
                     .arg(kVersion));
    if (!r.has("info"))
        r.refuse(QCoreApplication::translate("TicketPlugin", "\"info\" with the ticket's size is missing"));

    TicketPlugin plugin;
    plugin.info = readInfo(r.object("info"));
    if (r.has("comment")) {
        const QJsonValue c = r.value("comment");
        // A comment may be one text or a list of lines, which are joined with line breaks. The
        // overall limit is applied to the joined result, breaks included: 30 lines of 1000
        // characters pass the list's own limits but are refused afterwards.
        plugin.comment = c.isString() ? c.toString()
                                      : readTextList(c, QStringLiteral("plugin.comment"), 1000, 1000).join(u'\n');
        if (plugin.comment.size() > kMaxCommentLength)
            r.refuse(QCoreApplication::translate("TicketPlugin", "\"comment\" is longer than %1 characters")
                         .arg(kMaxCommentLength));
    }
    if (r.has("companies"))
        plugin.companies = readTextList(r.value("companies"), QStringLiteral("plugin.companies"), kMaxCompanies, 100);
    // Set after readInfo, which would otherwise overwrite it, and taken from the list so that
    // count and names cannot disagree. Without "companies" it is 0.
    plugin.info.CompanyCount = std::int32_t(plugin.companies.size());

    if (r.has("elements")) {
        const QJsonValue v = r.value("elements");
        if (!v.isArray())
            r.refuse(QCoreApplication::translate("TicketPlugin", "\"elements\" must be a list [ ... ]"));
        const QJsonArray elements = v.toArray();
        if (elements.size() > kMaxElements)
            r.refuse(QCoreApplication::translate("TicketPlugin", "more than %1 elements").arg(kMaxElements));
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const QString where = QStringLiteral("elements[%1]").arg(i);
            if (!elements.at(i).isObject())
                throw Refused{where + QCoreApplication::translate("TicketPlugin", ": must be an object { ... }")};
            // Elements keep their order in the file. The first bad one throws, so everything read
            // before it is discarded along with the plugin.
            plugin.elements.push_back(readElement(ObjectReader(elements.at(i).toObject(), where)));
        }
    }
    return plugin;
}

} // namespace

// Checks run from cheap to detailed: size, encoding, JSON syntax, then content. Each failure sets
// `why` and leaves `plugin` empty; on success `plugin` is set and `why` stays empty, so callers
// need to test only `plugin`.
PluginRead parseTicketPlugin(const QByteArray &bytes)
{
    PluginRead result;
    if (bytes.size() > kMaxPluginBytes) {
        result.why = QCoreApplication::translate("TicketPlugin", "larger than %1 bytes").arg(kMaxPluginBytes);
        return result;
    }
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3); // the byte-order mark some editors write
    // The decoded text is thrown away; only the error state matters. The decoder converts when its
    // result is turned into a QString, so dropping that conversion as useless would leave
    // hasError() with nothing to report.
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(text));
    if (utf8.hasError()) {
        result.why = QCoreApplication::translate("TicketPlugin", "not UTF-8 text");
        return result;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        result.why = QCoreApplication::translate("TicketPlugin", "not JSON: %1 at byte %2")
                         .arg(error.errorString())
                         .arg(error.offset);
        return result;
    }
    // A list at the top level is valid JSON too, but has no keys to read.
    if (!doc.isObject()) {
        result.why = QCoreApplication::translate("TicketPlugin", "not a ticket plugin (no { ... } object)");
        return result;
    }
    try {
        // When readPlugin throws, the assignment does not take place, so a half-read plugin never
        // gets out.
        result.plugin = readPlugin(doc.object());
    } catch (const Refused &refused) {
        result.why = refused.why;
    }
    return result;
}

PluginRead readTicketPlugin(const QString &path)
{
    PluginRead result;
    if (path.isEmpty()) {
        result.why = QCoreApplication::translate("TicketPlugin", "no plugin file named");
        return result;
    }
    // Only a regular file: a folder, device or pipe named .4SP is no plugin
    // (and reading a pipe could wait for ever).
    QFile file;
    // `file` is opened by this call and closed by its destructor on every way out.
    const files::MatchedFile opened = files::openRegularFile(path, file);
    if (!opened.ok()) {
        result.why = QStringLiteral("%1: %2").arg(path, files::describeFileState(opened));
        return result;
    }
    // One byte more than allowed tells an oversized file without reading it all.
    const QByteArray bytes = file.read(kMaxPluginBytes + 1);
    // A file of exactly 1048576 bytes is still accepted; reading 1048577 means there is more than
    // allowed. parseTicketPlugin repeats the test for callers that hand it bytes directly.
    if (bytes.size() > kMaxPluginBytes) {
        result.why = QCoreApplication::translate("TicketPlugin", "larger than %1 bytes").arg(kMaxPluginBytes);
        return result;
    }
    return parseTicketPlugin(bytes);
}

} // namespace yoruka::ticket
