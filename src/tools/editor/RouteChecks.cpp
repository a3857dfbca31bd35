/*
 * Builds the list of findings for a route, each with the tab, row and column it concerns. The
 * plain checkRoute goes through the stops, then each ticket's fares, then the destination and
 * announcement records, and carries on after an error so that one run reports everything. The
 * overload with a GlyphCoverage starts from that list and appends font warnings for names in other
 * languages. Neither changes the route; hasErrors reduces a list to whether it holds an error.
 * Rows and columns are 0-based, while messages count stops, tickets and records from 1, hence the
 * + 1 in their arguments.
 */
#include "tools/editor/RouteChecks.h"

#include "tools/editor/FareTriangle.h"
#include "tools/editor/RouteFiles.h"

#include <algorithm>

namespace yoruka::editor {

std::vector<Finding> checkRoute(const RouteContent &route)
{
    std::vector<Finding> findings;
    const auto add = [&](Severity severity, const QString &message, EditorTab tab, int row, int column) {
        findings.push_back({severity, message, tab, row, column});
    };
    const int n = int(route.stops.size());
    // The row is clamped to a valid one: no stops gives 0, and 305 stops give 300, the last stop
    // within the limit. The checks below still run over all n stops.
    if (n < 1 || n > board::kFareRows)
        add(Severity::Error, QStringLiteral("停留所は 1 から 301 までです（いま %1）。").arg(n), EditorTab::Stops,
            std::max(0, std::min(n, board::kFareRows) - 1), NameField);

    for (int k = 0; k < n; ++k) {
        const board::FareRow &row = route.stops[std::size_t(k)].row;
        // The blank test comes first and the rest is an else, so a stop's name gives at most one
        // finding; the reading and ticket number are judged separately.
        if (row.StopName.trimmed().isEmpty())
            add(Severity::Error, QStringLiteral("停留所 %1 の名前がありません。").arg(k + 1), EditorTab::Stops, k,
                NameField);
        else if (const QString why = unwritableMessage(row.StopName); !why.isEmpty())
            add(Severity::Error, QStringLiteral("停留所 %1「%2」: %3。").arg(k + 1).arg(row.StopName, why),
                EditorTab::Stops, k, NameField);
        if (const QString why = unwritableMessage(route.stops[std::size_t(k)].reading); !why.isEmpty())
            add(Severity::Error, QStringLiteral("停留所 %1 の読み: %2。").arg(k + 1).arg(why), EditorTab::Stops, k,
                ReadingField);
        if (row.TicketNumber < 0 || row.TicketNumber > kTriangleRows)
            add(Severity::Error,
                QStringLiteral("停留所 %1 の整理券番号 %2 は 0 から 40 の外です。").arg(k + 1).arg(row.TicketNumber),
                EditorTab::Stops, k, TicketField);
    }

    const IssuedTickets issued(route.stops);
    for (int r = 0; r < kTriangleRows; ++r) {
        // A fare where the ticket is not issued yet: the panel never shows it.
        int strayAt = -1, strays = 0;
        // Walks the whole row of ticket r + 1, keeping the first stray cell and a count. A fare of
        // 0 is a blank cell and is never stray.
        for (int k = 0; k < n; ++k) {
            if (issued.issued(r, k) || route.stops[std::size_t(k)].row.Data(dataIndexOfRow(r)) == 0)
                continue;
            if (strays++ == 0)
                strayAt = k;
        }
        // A single stray is reported with its fare. With more, the message names the first stop
        // and counts the others: strays at stops 2, 3 and 4 read as stop 2 and 2 more.
        if (strays == 1)
            add(Severity::Error,
                QStringLiteral("整理券 %1 はまだ発行されていないのに、停留所 %2 の欄に運賃 %3 円があります。")
                    .arg(r + 1)
                    .arg(strayAt + 1)
                    .arg(route.stops[std::size_t(strayAt)].row.Data(dataIndexOfRow(r))),
                EditorTab::Fares, r, strayAt);
        else if (strays > 1)
            add(Severity::Error,
                QStringLiteral("整理券 %1 はまだ発行されていないのに、停留所 %2 ほか %3 か所の欄に運賃があります。")
                    .arg(r + 1)
                    .arg(strayAt + 1)
                    .arg(strays - 1),
                EditorTab::Fares, r, strayAt);
        // Negative when no stop issues this ticket. The trip checks below need an issuing stop,
        // but stray fares of such a ticket have been reported by now.
        const int first = issued.firstStop(r);
        if (first < 0)
            continue;
        bool anyFare = false;
        std::int16_t previous = 0;
        // Starts after the issuing stop, so a fare in that stop's own cell neither counts as a
        // fare of the ticket nor enters the comparison.
        for (int k = first + 1; k < n; ++k) {
            const std::int16_t fare = route.stops[std::size_t(k)].row.Data(dataIndexOfRow(r));
            // Skipped without touching previous, so the comparison reaches across blanks: 200,
            // blank, 180 warns at the 180.
            if (fare == 0)
                continue;
            anyFare = true;
            if (previous != 0 && fare < previous)
                add(Severity::Warning,
                    QStringLiteral("整理券 %1 の運賃が停留所 %2 で %3 円から %4 円に下がります。")
                        .arg(r + 1)
                        .arg(k + 1)
                        .arg(previous)
                        .arg(fare),
                    EditorTab::Fares, r, k);
            // Updated after a fall too, so each fare is compared with the last one before it, not
            // with the highest: 200, 180, 190 gives one warning, at 180.
            previous = fare;
        }
        // A ticket issued at the last stop has no later stop to hold a fare, so it is not warned
        // about.
        if (!anyFare && first + 1 < n)
            add(Severity::Warning,
                QStringLiteral("整理券 %1（停留所 %2 で発行）の運賃がどこにもありません。").arg(r + 1).arg(first + 1),
                EditorTab::Stops, first, TicketField);
    }

    const int records = int(route.announcements.size());
    // A record following the reading speaks the stop's name or reading, found
    // above; the welcome also names the destination, as it is spoken (a
    // stop's reading it takes is that stop's fault, found above).
    const QString typedDestination = !route.destinationReading.isEmpty()          ? route.destinationReading
                                     : defaultDestinationReading(route).isEmpty() ? route.destination
                                                                                  : QString();
    // The finding points at the first record, so with no records none is made.
    if (const QString why = unwritableMessage(typedDestination); !why.isEmpty() && records > 0)
        add(Severity::Error, QStringLiteral("行先: %1。").arg(why), EditorTab::Announcements, 0, 0);
    for (int i = 0; i < records; ++i) {
        const Announcement &record = route.announcements[std::size_t(i)];
        if (record.followsReading)
            continue;
        if (const QString why = unwritableMessage(record.text); !why.isEmpty())
            add(Severity::Error, QStringLiteral("放送 %1: %2。").arg(i + 1).arg(why), EditorTab::Announcements, i, 0);
    }
    // The first record is spoken at the first stop; stepping the display with
    // it would leave the first stop at the tape's first step.
    if (records > 1 && n > 1 && route.announcements.front().advanceFlag == 1)
        add(Severity::Warning,
            QStringLiteral("放送 1 の送り連動が 1 です。テープの最初の「送り」で、表示が最初の停留所から進みます。"),
            EditorTab::Announcements, 0, 0);
    // Points at the last record that has a stop: 12 records for 10 stops give row 9, 8 records
    // give row 7, and no records give row 0.
    if (records != n)
        add(Severity::Warning,
            QStringLiteral("放送が %1 件、停留所が %2 あります。停留所ごとに一つが普通です。").arg(records).arg(n),
            EditorTab::Announcements, std::max(0, std::min(records, n) - 1), 0);
    return findings;
}

std::vector<Finding> checkRoute(const RouteContent &route, const GlyphCoverage &coverage)
{
    std::vector<Finding> findings = checkRoute(route);
    // Indexed by the same i as board::kStopNameLanguages and languageField(i); the three orders
    // must agree or a warning names the wrong language.
    static const char16_t *const languageNames[] = {u"英語名", u"中国語名（簡体字）", u"中国語名（繁体字）",
                                                    u"韓国語名"};
    // A language no font draws is one finding, at its first name, not one a stop.
    int unfonted[kLanguageFields] = {};
    int firstUnfonted[kLanguageFields] = {};
    for (int k = 0; k < int(route.stops.size()); ++k) {
        for (int i = 0; i < kLanguageFields; ++i) {
            const QString &language = board::kStopNameLanguages[i];
            const QString name = nameIn(route.stops[std::size_t(k)], language);
            if (name.isEmpty() || !coverage.knows(language))
                continue;
            const QString family = coverage.family(language);
            // Only counted here and reported after the loop; the continue keeps its characters
            // from being tested one by one as well.
            if (family.isEmpty()) {
                if (unfonted[i]++ == 0)
                    firstUnfonted[i] = k;
                continue;
            }
            QString missing;
            // Goes by code points, not UTF-16 units, so a character stored as a surrogate pair is
            // tested and shown whole. Each missing character is listed once, in order of
            // appearance.
            for (const char32_t c : name.toUcs4()) {
                const QString one = QString::fromUcs4(&c, 1);
                if (!coverage.canDraw(language, c) && !missing.contains(one))
                    missing += one;
            }
            if (!missing.isEmpty())
                findings.push_back(
                    {Severity::Warning,
                     QStringLiteral("停留所 %1 の%2「%3」: 「%4」は表示器のフォント %5 で表示できません。")
                         .arg(k + 1)
                         .arg(QString::fromUtf16(languageNames[i]), name, missing, family),
                     EditorTab::Stops, k, languageField(i)});
        }
    }
    for (int i = 0; i < kLanguageFields; ++i) {
        // Names at stops 3, 5 and 9 give firstUnfonted 2 and a count of 3, shown as stop 3 and 2
        // others.
        if (unfonted[i] > 0)
            findings.push_back(
                {Severity::Warning,
                 QStringLiteral("%1（停留所 %2 ほか %3 件）: 表示器でこの言語を表示できるフォントがありません。")
                     .arg(QString::fromUtf16(languageNames[i]))
                     .arg(firstUnfonted[i] + 1)
                     .arg(unfonted[i] - 1),
                 EditorTab::Stops, firstUnfonted[i], languageField(i)});
    }
    return findings;
}

bool hasErrors(const std::vector<Finding> &findings)
{
    // An empty list or one of warnings alone gives false.
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

} // namespace yoruka::editor
