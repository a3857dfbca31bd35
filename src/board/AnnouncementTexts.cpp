/*
 * Builds the spoken texts of a route: routeAnnouncements picks one of three sentence forms by stop
 * position and cleans the destination for the welcome through destinationName.
 */
#include "board/AnnouncementTexts.h"

namespace yoruka::board {

QString welcomeText(const QString &destination)
{
    return QStringLiteral("ご乗車ありがとうございます。このバスは%1行きです。").arg(destination);
}

QString nextStopText(const QString &stop)
{
    return QStringLiteral("次は、%1です。").arg(stop);
}

QString lastStopText(const QString &stop)
{
    return QStringLiteral("次は、終点、%1です。").arg(stop);
}

QString destinationName(const QString &headsign)
{
    QString name = headsign.trimmed();
    // One ending at most is taken off, and a name that consists of nothing but the ending stays:
    // "温泉行き" gives "温泉", "行き" stays "行き".
    for (const QString &suffix : {QStringLiteral("行き"), QStringLiteral("ゆき"), QStringLiteral("行")}) {
        if (name.size() > suffix.size() && name.endsWith(suffix)) {
            name.chop(suffix.size());
            break;
        }
    }
    return name.trimmed();
}

QStringList routeAnnouncements(const QStringList &spokenStops, const QString &destination)
{
    QStringList texts;
    const qsizetype n = spokenStops.size();
    if (n == 0)
        return texts;
    // The stop name used as fallback is spoken as given, with no ending removed.
    const QString goingTo = destinationName(destination).isEmpty() ? spokenStops.back() : destinationName(destination);
    for (qsizetype k = 0; k < n; ++k) {
        // With a single stop this test fails, so it is announced as the terminal without a
        // welcome.
        if (k == 0 && n > 1)
            texts << welcomeText(goingTo) + nextStopText(spokenStops[k]);
        else if (k == n - 1)
            texts << lastStopText(spokenStops[k]);
        else
            texts << nextStopText(spokenStops[k]);
    }
    return texts;
}

} // namespace yoruka::board
