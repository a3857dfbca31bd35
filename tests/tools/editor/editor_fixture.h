#pragma once
// Routes built by the editor model's tests, and the bytes of the files in
// their temporary route folders.

#include "tools/editor/RouteContent.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace yoruka::editor::testing {

// n stops named "停留所1".., stop k issuing ticket min(k, 40), kilometre
// posts (Data 150) from posts when given.
inline std::vector<Stop> numberedStops(int n, const std::vector<int> &posts = {})
{
    std::vector<Stop> stops(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        Stop &s = stops[std::size_t(k)];
        s.row.StopName = QStringLiteral("停留所%1").arg(k + 1);
        s.row.TicketNumber = std::int16_t(std::min(k + 1, 40));
        if (k < int(posts.size()))
            s.row.Data(150) = std::int16_t(posts[std::size_t(k)]);
    }
    return stops;
}

inline RouteContent numberedRoute(int n)
{
    RouteContent route;
    route.stops = numberedStops(n);
    route.announcements = defaultAnnouncements(n);
    return route;
}

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file written by hand, as another program would leave it.
inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace yoruka::editor::testing
