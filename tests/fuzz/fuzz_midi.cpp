// The standard MIDI file reader: any bytes are refused or read into a song
// whose events are channel messages in time order within its length.
#include "fuzz_check.h"

#include "sound/MidiFile.h"

using namespace yoruka::sound;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<MidiSong> song = parseMidiFile(std::span(data, size));
    if (!song)
        return 0;
    FUZZ_CHECK(song->lengthUs >= 0 && song->lengthUs <= kMaxMidiSongUs);
    std::int64_t previous = 0;
    for (const MidiEvent &e : song->events) {
        FUZZ_CHECK(e.status >= 0x80 && e.status <= 0xEF);
        FUZZ_CHECK(e.data1 < 0x80 && e.data2 < 0x80);
        FUZZ_CHECK(e.timeUs >= previous && e.timeUs <= song->lengthUs);
        previous = e.timeUs;
    }
    return 0;
}
