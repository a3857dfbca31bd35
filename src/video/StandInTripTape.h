#pragma once
// The voice tape of a trip until the program's own tape is connected here
// (see TapeConnection.cpp): the route's "<route>tp.csv" records, the tape
// position, and "送り" with its pre-announcement sound on "S3", the speech,
// and "データ送り" for a record whose advance flag is 1, in the tape's order.

#include "video/TripTape.h"

namespace yoruka::video {

class StandInTripTape : public TripTape
{
public:
    struct Record
    {
        QString text;
        int advanceFlag = 0;
        int soundFlag = 0;
    };

    // `speech` null: the tape plays its sounds and steps, and says nothing.
    StandInTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech);

    bool load(const QString &folder, const QString &routeText, QString &reason) override;
    void TapeNext() override;

    int TapePosition() const { return m_position; }
    const std::vector<Record> &records() const { return m_records; }

    // The records of a file's bytes (code page 932, one record a line: text,
    // advance flag, sound flag); false when the bytes hold no valid table.
    static bool parse(const QByteArray &bytes, std::vector<Record> &records);

private:
    const Record &record(int i) const;

    TapeTargets m_targets;
    std::unique_ptr<SpeechSource> m_speech;
    std::vector<Record> m_records;
    int m_position = 0;
};

} // namespace yoruka::video
