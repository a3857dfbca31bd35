#pragma once
// Small feeds built by the tests, written as a folder of .txt files or as a
// zip file (packed with libzip).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>

#include <ostream>

#include <zip.h>

namespace yoruka::gtfs::testing {

enum class FeedForm { Folder, Zip };

inline const char *formName(FeedForm form)
{
    return form == FeedForm::Zip ? "Zip" : "Folder";
}

inline void PrintTo(FeedForm form, std::ostream *os)
{
    *os << formName(form);
}

using FeedFiles = QMap<QString, QByteArray>;

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Writes the feed under dir and returns the FEED argument for it.
inline QString writeFeed(const QString &dir, const FeedFiles &files, FeedForm form)
{
    if (form == FeedForm::Folder) {
        const QString folder = QDir(dir).filePath(QStringLiteral("feed"));
        QDir().mkpath(folder);
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            writeFile(QDir(folder).filePath(it.key()), it.value());
        return folder;
    }
    const QString path = QDir(dir).filePath(QStringLiteral("feed.zip"));
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return {};
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // The map outlives zip_close, which is when libzip reads the buffers.
        zip_source_t *src = zip_source_buffer(z, it.value().constData(), zip_uint64_t(it.value().size()), 0);
        if (!src || zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return {};
        }
    }
    return zip_close(z) == 0 ? path : QString();
}

// Lines joined with LF.
inline QByteArray lines(std::initializer_list<const char *> rows)
{
    QByteArray out;
    for (const char *r : rows) {
        out += r;
        out += '\n';
    }
    return out;
}

// A line route R1 of four stops A..D in three zones (B and C share Z2), two
// trips in direction 0, an all-routes fare table and a cheaper rule for R1 (Z1 to Z3) and a cheaper one for another route.
inline FeedFiles smallFeed()
{
    FeedFiles f;
    f["agency.txt"] = lines(
        {"agency_id,agency_name,agency_url,agency_timezone", "AG,桜川交通,https://example.invalid,Asia/Tokyo"});
    f["stops.txt"] = lines({"stop_id,stop_name,zone_id", "A,駅前,Z1", "B,本町,Z2", "C,市役所,Z2", "D,温泉,Z3"});
    f["routes.txt"] = lines(
        {"route_id,agency_id,route_short_name,route_long_name,route_type", "R1,AG,1,駅前－温泉,3", "R2,AG,2,ほか,3"});
    f["trips.txt"] = lines({"route_id,service_id,trip_id,direction_id", "R1,WD,T1,0", "R1,WD,T2,0"});
    f["stop_times.txt"] = lines({"trip_id,arrival_time,departure_time,stop_id,stop_sequence",
                                 "T1,08:00:00,08:00:00,A,1", "T1,08:05:00,08:05:00,B,2", "T1,08:08:00,08:08:00,C,3",
                                 "T1,08:15:00,08:15:00,D,4", "T2,09:00:00,09:00:00,A,1", "T2,09:05:00,09:05:00,B,2",
                                 "T2,09:08:00,09:08:00,C,3", "T2,09:15:00,09:15:00,D,4"});
    f["fare_attributes.txt"] = lines({"fare_id,price,currency_type,payment_method,transfers", "F170,170,JPY,0,0",
                                      "F210,210,JPY,0,0", "F250,250,JPY,0,0", "F190,190,JPY,0,0", "F100,100,JPY,0,0"});
    f["fare_rules.txt"] = lines({"fare_id,route_id,origin_id,destination_id", "F170,,Z2,Z2", "F210,,Z1,Z2",
                                 "F250,,Z1,Z3", "F210,,Z2,Z3", "F190,R1,Z1,Z3", "F100,R2,Z1,Z2"});
    return f;
}

} // namespace yoruka::gtfs::testing
