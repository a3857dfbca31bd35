#pragma once
// A small feed written as a folder: route R1 of four stops both ways (the
// fare rules go from lower zones to higher, so the way back misses most of
// its fares), route R2 whose stop time names no stop (refused),
// and a platform whose station is not in stops.txt (a warning).

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace yoruka::editor::testing {

inline QString writeFaultyFeed(const QString &dir)
{
    const auto file = [&](const char *name, std::initializer_list<const char *> rows) {
        QFile f(QDir(dir).filePath(QString::fromUtf8(name)));
        if (!f.open(QIODevice::WriteOnly))
            return;
        for (const char *row : rows)
            f.write(QByteArray(row) + '\n');
    };
    file("agency.txt",
         {"agency_id,agency_name,agency_url,agency_timezone", "AG,桜川交通,https://example.invalid,Asia/Tokyo"});
    file("stops.txt",
         {"stop_id,stop_name,zone_id,parent_station", "A,駅前,Z1,", "B,本町,Z2,", "C,市役所,Z2,Q", "D,温泉,Z3,"});
    file("routes.txt",
         {"route_id,agency_id,route_short_name,route_long_name,route_type", "R1,AG,1,駅前－温泉,3", "R2,AG,2,ほか,3"});
    file("trips.txt",
         {"route_id,service_id,trip_id,direction_id", "R1,WD,T1,0", "R1,WD,T2,0", "R1,WD,T3,1", "R2,WD,T9,0"});
    file("stop_times.txt", {"trip_id,arrival_time,departure_time,stop_id,stop_sequence", "T1,08:00:00,08:00:00,A,1",
                            "T1,08:05:00,08:05:00,B,2", "T1,08:08:00,08:08:00,C,3", "T1,08:15:00,08:15:00,D,4",
                            "T2,09:00:00,09:00:00,A,1", "T2,09:05:00,09:05:00,B,2", "T2,09:08:00,09:08:00,C,3",
                            "T2,09:15:00,09:15:00,D,4", "T3,10:00:00,10:00:00,D,1", "T3,10:07:00,10:07:00,C,2",
                            "T3,10:10:00,10:10:00,B,3", "T3,10:15:00,10:15:00,A,4", "T9,12:00:00,12:00:00,A,1",
                            "T9,12:10:00,12:10:00,X,2"});
    file("fare_attributes.txt", {"fare_id,price,currency_type,payment_method,transfers", "F170,170,JPY,0,0",
                                 "F210,210,JPY,0,0", "F250,250,JPY,0,0"});
    file("fare_rules.txt",
         {"fare_id,route_id,origin_id,destination_id", "F170,,Z1,Z2", "F170,,Z2,Z2", "F250,,Z1,Z3", "F210,,Z2,Z3"});
    return dir;
}

} // namespace yoruka::editor::testing
