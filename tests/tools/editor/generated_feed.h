/*
 * Builds stops.txt, routes.txt, trips.txt and stop_times.txt as CSV text in memory, then writes
 * them into a folder that must already exist. The stop ids S0 to S199 and the route and trip ids
 * are counted up from zero, so the tables refer to each other without any lookup.
 */
#pragma once
// A feed folder written by a test, large enough that reading it takes a while:
// routes routes, each with one trip calling at calls of the stops.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace yoruka::editor::testing {

// Replaces the file's old content. A failed open, or fewer bytes taken than given, returns false.
inline bool writeFeedFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline bool writeGeneratedFeed(const QString &folder, int routes, int calls)
{
    constexpr int kStops = 200;
    QByteArray stops = "stop_id,stop_name\n";
    for (int s = 0; s < kStops; ++s)
        stops += "S" + QByteArray::number(s) + ",停留所" + QByteArray::number(s) + '\n';
    QByteArray routeRows = "route_id,route_short_name\n";
    QByteArray trips = "route_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence,arrival_time,departure_time\n";
    for (int r = 0; r < routes; ++r) {
        const QByteArray id = QByteArray::number(r);
        routeRows += "R" + id + ",系統" + id + '\n';
        trips += "R" + id + ",T" + id + ',' + QByteArray::number(r % 2) + '\n';
        // Each route starts one stop further on and wraps round: route 199 calls at S199, then S0.
        // Sequence numbers start at 1.
        for (int c = 0; c < calls; ++c)
            times += "T" + id + ",S" + QByteArray::number((r + c) % kStops) + ',' + QByteArray::number(c + 1)
                     + ",08:00:00,08:00:00\n";
    }
    const QDir dir(folder);
    // The first failed write ends the chain, and the files written before it stay in the folder.
    return writeFeedFile(dir.filePath(QStringLiteral("stops.txt")), stops)
           && writeFeedFile(dir.filePath(QStringLiteral("routes.txt")), routeRows)
           && writeFeedFile(dir.filePath(QStringLiteral("trips.txt")), trips)
           && writeFeedFile(dir.filePath(QStringLiteral("stop_times.txt")), times);
}

} // namespace yoruka::editor::testing
