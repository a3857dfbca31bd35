/*
 * Builds the sign contents for one trip pattern from the feed's texts and colours. importedSigns()
 * starts from signs::defaultSignContents(), overrides the first stage, and then adds a stage for
 * each later stop where the shown text changes. Texts taken from the feed pass through signText()
 * on the way.
 */
#include "gtfs/ImportedSigns.h"

#include "signs/SignFile.h"

#include <QRegularExpression>

#include <optional>

namespace yoruka::gtfs {
namespace {

// A text on one line without blanks at its ends, as the signs file holds it.
QString signText(const QString &text)
{
    QString line = text;
    // Control characters become spaces rather than vanish, so words on two lines stay apart.
    for (QChar &c : line) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return line.simplified();
}

std::optional<QRgb> colourOf(const QByteArray &hex)
{
    bool ok = false;
    // FF8000 gives 0xFF8000 and so 255, 128, 0. The length test refuses shorter values such as
    // FFF, which toUInt() would accept.
    const uint value = hex.toUInt(&ok, 16);
    if (hex.size() != 6 || !ok)
        return std::nullopt;
    return qRgb(int(value >> 16) & 0xff, int(value >> 8) & 0xff, int(value) & 0xff);
}

// The via stops of routes_jp.txt, however they are separated, joined by "・".
QString viaStops(const QString &text)
{
    static const QRegularExpression separators(QStringLiteral("[、,，/／・\\s]+"));
    // signText() has turned line breaks and full-width spaces into plain ones, so "A、B / C"
    // becomes "A・B・C".
    return signText(text).split(separators, Qt::SkipEmptyParts).join(u'・');
}

} // namespace

signs::SignContents importedSigns(const Feed &feed, const TripPattern &pattern)
{
    const Route &route = feed.routes[std::size_t(pattern.route)];
    const int n = int(pattern.stops.size());
    const QString lastStop = n > 0 ? signText(feed.stops[std::size_t(pattern.stops.back())].name) : QString();
    const QString tripHeadsign = signText(pattern.headsign);
    signs::SignContents contents = signs::defaultSignContents(signText(route.shortName).left(signs::kMaxNumberLength),
                                                              lastStop);
    if (contents.stages.front().destination.isEmpty())
        contents.stages.front().destination = QStringLiteral("行先未設定");
    if (!tripHeadsign.isEmpty())
        contents.stages.front().destination = tripHeadsign;
    const std::optional<QRgb> background = colourOf(route.color);
    // The text colour counts only with a valid background; if it cannot be read itself, white is
    // used.
    if (background) {
        contents.colours = signs::SignColours::Full;
        contents.numberBackground = background;
        contents.numberText = colourOf(route.textColor).value_or(qRgb(255, 255, 255));
    }
    if (!route.parentRouteId.isEmpty())
        contents.stages.front().via = viaStops(feed.viaByParentRoute.value(route.parentRouteId));

    // stop_headsign holds for its stop; a stop without one shows the trip's.
    const auto found = feed.stopHeadsigns.constFind(feed.tripIndex.value(pattern.exampleTrip, -1));
    if (found == feed.stopHeadsigns.cend())
        return contents;
    const QString &first = contents.stages.front().destination;
    std::vector<QString> atStop(std::size_t(n), tripHeadsign.isEmpty() ? first : tripHeadsign);
    // Positions are 0-based; one outside the pattern or with a blank text leaves the stops as they
    // were.
    for (const auto &[position, text] : *found) {
        const QString shown = signText(text);
        if (position >= 0 && position < n && !shown.isEmpty())
            atStop[std::size_t(position)] = shown;
    }
    contents.stages.front().destination = atStop.front();
    // Stages start where the text differs from the stop before, counted from 1: texts A, A, B, B,
    // A give A from the start, B from stop 3 and A again from stop 5.
    for (int k = 1; k < n; ++k) {
        if (atStop[std::size_t(k)] != atStop[std::size_t(k - 1)])
            contents.stages.push_back({k + 1, atStop[std::size_t(k)], {}});
    }
    return contents;
}

} // namespace yoruka::gtfs
