// The MIDI file reader: timing of what it reads, and refusal of broken files
// without ever reading past the bytes it was given.
#include "sound/MidiFile.h"
#include "sound/sound_fixture.h"

#include <gtest/gtest.h>

namespace yoruka::sound {
namespace {

using testing::midiHeader;
using testing::trackChunk;
using testing::varLen;

std::optional<MidiSong> parse(const QByteArray &bytes)
{
    // A copy of exactly the file's size, so any read past its end is caught by ASan.
    std::vector<std::uint8_t> exact(bytes.begin(), bytes.end());
    return parseMidiFile(exact);
}

// Takes ints so that values above 0x7F can be written in the list without a narrowing error;
// char(v) keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

// A delta time of 0 followed by the end-of-track meta event. A track that should end later than
// its last event writes its own delta time instead.
const QByteArray kEnd = varLen(0) + bytes({0xFF, 0x2F, 0x00});

TEST(MidiFile, SingleNoteTimesFollowTheTempo)
{
    const auto song = parse(testing::singleNoteMidi(1.5));
    ASSERT_TRUE(song);
    // The three events are a program change, a note on and a note off. The end of track is not
    // among them; it shows only in lengthUs.
    ASSERT_EQ(song->events.size(), 3u);
    EXPECT_EQ(song->events[0].status, 0xC0);
    EXPECT_EQ(song->events[1].status, 0x90);
    EXPECT_EQ(song->events[1].timeUs, 0);
    EXPECT_EQ(song->events[2].status, 0x80);
    EXPECT_EQ(song->events[2].timeUs, 1'500'000);
    EXPECT_EQ(song->lengthUs, 1'500'000);
}

TEST(MidiFile, FormatOneTempoMapAppliesToEveryTrackAndTempoChangesMidway)
{
    // Track 0: 120 bpm, then at tick 480 (0.5 s) 60 bpm. Track 1: notes at ticks 480 and 960.
    const QByteArray tempo = varLen(0) + bytes({0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + varLen(480)
                             + bytes({0xFF, 0x51, 3, 0x0F, 0x42, 0x40}) + kEnd;
    // 480 ticks make a quarter note, so tick 480 falls at 0.5 s under the first tempo (0x07A120 =
    // 500000 us). The next 480 ticks run at 0x0F4240 = 1000000 us and end at 1.5 s. The last 240
    // take another 0.5 s, which puts this track's end at 2.0 s, while the tempo track ends at 0.5
    // s.
    const QByteArray notes = varLen(480) + bytes({0x91, 60, 90}) + varLen(480) + bytes({0x81, 60, 0}) + varLen(240)
                             + bytes({0xFF, 0x2F, 0x00});
    const auto song = parse(midiHeader(1, 2, 480) + trackChunk(tempo) + trackChunk(notes));
    ASSERT_TRUE(song);
    ASSERT_EQ(song->events.size(), 2u);
    EXPECT_EQ(song->events[0].timeUs, 500'000);
    EXPECT_EQ(song->events[1].timeUs, 1'500'000);
    EXPECT_EQ(song->lengthUs, 2'000'000); // the later end of track counts
}

TEST(MidiFile, RunningStatusAndSmpteDivision)
{
    // 25 frames of 40 ticks: one tick per millisecond.
    const QByteArray events = varLen(0) + bytes({0x92, 60, 100}) + varLen(100) + bytes({62, 100}) + varLen(100)
                              + bytes({0xC2, 5}) + varLen(100) + bytes({6}) + kEnd;
    // In 0xE728 the high byte is -25 as a signed number, the frame rate negated, and the low byte
    // is 40, so tempo plays no part in the times.
    const auto song = parse(midiHeader(0, 1, 0xE728) + trackChunk(events));
    ASSERT_TRUE(song);
    ASSERT_EQ(song->events.size(), 4u);
    // The second event has no status byte of its own and takes over 0x92. The fourth takes over
    // 0xC2, whose events carry a single data byte, so the 6 alone completes it.
    EXPECT_EQ(song->events[1].status, 0x92);
    EXPECT_EQ(song->events[1].data1, 62);
    EXPECT_EQ(song->events[1].timeUs, 100'000);
    EXPECT_EQ(song->events[3].status, 0xC2);
    EXPECT_EQ(song->events[3].data1, 6);
    EXPECT_EQ(song->lengthUs, 300'000);
}

TEST(MidiFile, SysExAndUnknownChunksAreSkipped)
{
    const QByteArray events = varLen(0) + bytes({0xF0, 4, 0x7E, 0x7F, 0x09, 0xF7}) + varLen(0) + bytes({0x90, 60, 100})
                              + kEnd;
    // The size 11 is given because the literal holds zero bytes: four of name, four of length (3,
    // big-endian) and three of content. A reader has to step over all of them to find the track.
    const QByteArray file = midiHeader(0, 1, 480) + QByteArray("XTRA\0\0\0\3abc", 11) + trackChunk(events);
    const auto song = parse(file);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->events.size(), 1u);
}

struct BrokenFile
{
    const char *what;
    QByteArray bytes;
};

std::vector<BrokenFile> brokenFiles()
{
    const QByteArray note = varLen(0) + bytes({0x90, 60, 100});
    QByteArray lyingTrack = midiHeader(0, 1, 480) + trackChunk(note + kEnd);
    // The header chunk takes 14 bytes and the track's name four more, so its big-endian length
    // starts at 18 and 18 + 3 is the lowest byte. It now says 127, where only 8 bytes follow.
    lyingTrack[18 + 3] = char(0x7F); // the track claims more bytes than the file has
    QByteArray lyingHeader = midiHeader(0, 1, 480) + trackChunk(note + kEnd);
    // Byte 7 is the lowest byte of the header's own length: 96 instead of 6, in a file of 30
    // bytes.
    lyingHeader[7] = char(0x60);
    // Some cases turn on numbers. A delta time may have four bytes at most, so four continuation
    // bytes and a fifth are too many. 0x0FFFFFFF ticks at 480 per quarter and the default 120 bpm
    // last about 279620 s, over three days. The high byte of 0xE028 is -32, and 32 is not one of
    // the frame rates 24, 25, 29 and 30.
    return {
        {"empty", {}},
        {"not a MIDI file", QByteArray("RIFF\0\0\0\0WAVEfmt ", 16)},
        {"header only", midiHeader(0, 1, 480)},
        {"track length beyond the file", lyingTrack},
        {"header length beyond the file", lyingHeader},
        {"running status with nothing to run on",
         midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({60, 100}) + kEnd)},
        {"delta time of five bytes",
         midiHeader(0, 1, 480) + trackChunk(bytes({0x81, 0x80, 0x80, 0x80, 0x00}) + bytes({0x90, 60, 100}) + kEnd)},
        {"delta times adding up to days",
         midiHeader(0, 1, 480) + trackChunk(note + varLen(0x0FFFFFFF) + bytes({0x80, 60, 0}) + kEnd)},
        {"event cut off by the end of its track", midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({0x90, 60}))},
        {"meta event longer than its track",
         midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({0xFF, 0x01, 0x40, 'a'}))},
        {"sysex longer than its track", midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({0xF0, 0x7F, 1}))},
        {"data byte with the top bit set",
         midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({0x90, 60, 0xC0}) + kEnd)},
        {"system real-time byte in a track", midiHeader(0, 1, 480) + trackChunk(varLen(0) + bytes({0xF8}) + kEnd)},
        {"fewer tracks than announced", midiHeader(1, 3, 480) + trackChunk(note + kEnd)},
        {"format 2", midiHeader(2, 1, 480) + trackChunk(note + kEnd)},
        {"format 0 with two tracks", midiHeader(0, 2, 480) + trackChunk(note + kEnd) + trackChunk(note + kEnd)},
        {"zero ticks per quarter", midiHeader(0, 1, 0) + trackChunk(note + kEnd)},
        {"unknown frame rate", midiHeader(0, 1, 0xE028) + trackChunk(note + kEnd)},
    };
}

TEST(MidiFile, BrokenFilesAreRefused)
{
    for (const BrokenFile &file : brokenFiles())
        EXPECT_FALSE(parse(file.bytes)) << file.what;
}

TEST(MidiFile, EveryTruncationOfAGoodFileIsRefusedOrReadWithinBounds)
{
    const QByteArray whole = testing::singleNoteMidi(0.5);
    ASSERT_TRUE(parse(whole));
    // The loop stops one short of the full size, since the whole file is the one length that must
    // be accepted, as checked just before.
    for (qsizetype length = 0; length < whole.size(); ++length) {
        const auto song = parse(whole.left(length));
        // Only a cut exactly after the last event (a track without its end marker
        // but with a matching length) could be read; the chunk length forbids it here.
        EXPECT_FALSE(song) << "cut at " << length;
    }
}

TEST(MidiFile, ReadsFilesAndRefusesWhatIsNotThere)
{
    testing::SoundFiles files;
    EXPECT_TRUE(readMidiFile(files.midi("a.mid", 0.25)));
    EXPECT_FALSE(readMidiFile(files.path("missing.mid")));
    EXPECT_FALSE(readMidiFile(files.path("")));
}

} // namespace
} // namespace yoruka::sound

namespace yoruka::sound {
namespace {

TEST(MidiFile, DamagedFilesAreReadWithinBoundsOrRefused)
{
    // A two-track file with running status and a tempo change, damaged byte by byte.
    const QByteArray tempo = varLen(0) + bytes({0xFF, 0x51, 3, 0x07, 0xA1, 0x20}) + varLen(240)
                             + bytes({0xFF, 0x51, 3, 0x03, 0xD0, 0x90}) + kEnd;
    // Without damage, notes 60 and 64 start at ticks 0 and 120 and both end at 240, the second
    // note off by running status. A short SysEx follows at tick 250, so the damage can hit several
    // kinds of event.
    const QByteArray notes = varLen(0) + bytes({0x90, 60, 100}) + varLen(120) + bytes({64, 100}) + varLen(120)
                             + bytes({0x80, 60, 0}) + varLen(0) + bytes({64, 0}) + varLen(10)
                             + bytes({0xF0, 2, 1, 0xF7}) + kEnd;
    const QByteArray good = midiHeader(1, 2, 480) + trackChunk(tempo) + trackChunk(notes);
    ASSERT_TRUE(parse(good));
    // The fixed seed gives the same damage on each run, so a failing round can be repeated. The
    // unsigned arithmetic wraps at 32 bits by design.
    std::uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = good;
        // One to three bytes are overwritten, possibly the same one twice. The right side of the
        // assignment is evaluated first, so the value is drawn before the position; swapping the
        // draws would change the whole sequence.
        for (int hits = 1 + int(next() % 3); hits > 0; --hits)
            damaged[qsizetype(next() % std::uint32_t(damaged.size()))] = char(next() >> 24);
        const auto song = parse(damaged);
        // Refusing a damaged file is a good result. Only songs that were accepted have to keep the
        // limits below.
        if (!song)
            continue;
        EXPECT_LE(song->lengthUs, kMaxMidiSongUs);
        for (std::size_t i = 1; i < song->events.size(); ++i)
            EXPECT_LE(song->events[i - 1].timeUs, song->events[i].timeUs);
        // Damage can leave a song without events, and back() on an empty vector is undefined.
        if (!song->events.empty()) {
            EXPECT_LE(song->events.back().timeUs, song->lengthUs);
        }
    }
}

} // namespace
} // namespace yoruka::sound
