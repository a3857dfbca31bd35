#include "sound/MidiSynth.h"

#include "files/MatchedFile.h"
#include "sound/MidiFile.h"

#include <QFile>
#include <QtGlobal>

#include "sound/LazyLibrary.h"

#include <algorithm>

#include <unistd.h>

namespace yoruka::sound {
namespace {

void silenceFluidLog(const FluidSynthApi &fs)
{
    // The program shows no sound messages; FluidSynth would print its own.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fs.fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

QString defaultSoundFontPath()
{
    // An unset variable and an empty one both select the default path.
    const QString chosen = qEnvironmentVariable("YORUKA_SOUNDFONT");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2") : chosen;
}

MidiSynth::MidiSynth(int sampleRate, int blocks) : m_fs(fluidSynth()), m_sampleRate(sampleRate), m_blocks(blocks)
{
    // FluidSynth is opened here, when the first MIDI file plays.
    if (!m_fs)
        return;
    silenceFluidLog(*m_fs);
    m_settings = m_fs->new_fluid_settings();
    if (!m_settings)
        return;
    // The settings must be complete before new_fluid_synth, which builds the synth from them.
    m_fs->fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
    m_fs->fluid_settings_setint(m_settings, "synth.midi-channels", 16 * blocks);
    // Calls are already serialised by the mixer's lock.
    m_fs->fluid_settings_setint(m_settings, "synth.threadsafe-api", 0);
    // FluidSynth's default gain is far quieter than a WAV sound at full level.
    m_fs->fluid_settings_setnum(m_settings, "synth.gain", 0.6);
    m_synth = m_fs->new_fluid_synth(m_settings);
}

MidiSynth::~MidiSynth()
{
    // The synth goes first because it still uses the settings it was created with.
    if (m_synth)
        m_fs->delete_fluid_synth(m_synth);
    if (m_settings)
        m_fs->delete_fluid_settings(m_settings);
}

bool MidiSynth::loadSoundFont(const QString &path)
{
    if (!m_synth)
        return false;
    if (m_soundFontLoaded)
        return true;
    // FluidSynth opens the file itself and would wait for ever on a FIFO: it
    // is given the name of our own descriptor of the regular file instead,
    // which cannot be swapped for anything else while it is open (the name
    // itself only where /proc is missing, just after it was found regular).
    QFile file;
    if (!files::openRegularFile(path, file).ok())
        return false;
    const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.handle());
    const QByteArray name = ::access(opened.constData(), R_OK) == 0 ? opened : QFile::encodeName(path);
    if (m_fs->fluid_is_soundfont(name.constData()) == 0)
        return false;
    m_soundFontLoaded = m_fs->fluid_synth_sfload(m_synth, name.constData(), 1) != FLUID_FAILED;
    if (m_soundFontLoaded) {
        for (int b = 0; b < m_blocks; ++b)
            resetBlock(b);
    }
    return m_soundFontLoaded;
}

void MidiSynth::resetBlock(int block)
{
    if (!m_synth || block < 0 || block >= m_blocks)
        return;
    // Brings the block to a known state, so that a song does not inherit settings from the one
    // before. Index 9 is the drum channel: in block 2 that is channel 41.
    for (int i = 0; i < 16; ++i) {
        const int ch = block * 16 + i;
        m_fs->fluid_synth_all_sounds_off(m_synth, ch);
        m_fs->fluid_synth_set_channel_type(m_synth, ch, i == 9 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        m_fs->fluid_synth_cc(m_synth, ch, 121, 0); // reset all controllers
        // Resetting the controllers leaves volume, pan and the effect levels alone, so these are
        // set one by one. Pan 64 and, below, bend 8192 are the centre positions.
        m_fs->fluid_synth_cc(m_synth, ch, 7, 100);
        m_fs->fluid_synth_cc(m_synth, ch, 10, 64);
        m_fs->fluid_synth_cc(m_synth, ch, 91, 40);
        m_fs->fluid_synth_cc(m_synth, ch, 93, 0);
        m_fs->fluid_synth_pitch_bend(m_synth, ch, 8192);
        m_fs->fluid_synth_pitch_wheel_sens(m_synth, ch, 2);
        m_fs->fluid_synth_bank_select(m_synth, ch, i == 9 ? 128 : 0);
        // Comes after the bank select, which takes effect with the next program change.
        m_fs->fluid_synth_program_change(m_synth, ch, 0);
    }
}

void MidiSynth::releaseBlock(int block)
{
    if (!m_synth || block < 0 || block >= m_blocks)
        return;
    // Notes go into their release and fade out, unlike the immediate cut in resetBlock.
    for (int i = 0; i < 16; ++i)
        m_fs->fluid_synth_all_notes_off(m_synth, block * 16 + i);
}

void MidiSynth::send(int block, const MidiEvent &event)
{
    if (!m_synth || block < 0 || block >= m_blocks)
        return;
    // The low four bits are the channel within the song: status 0x93 in block 1 goes to channel
    // 19.
    const int ch = block * 16 + (event.status & 0x0F);
    switch (event.status >> 4) {
    case 0x8:
        m_fs->fluid_synth_noteoff(m_synth, ch, event.data1);
        break;
    case 0x9:
        // MIDI treats a note-on with velocity 0 as a note-off.
        if (event.data2 == 0)
            m_fs->fluid_synth_noteoff(m_synth, ch, event.data1);
        else
            m_fs->fluid_synth_noteon(m_synth, ch, event.data1, event.data2);
        break;
    case 0xA:
        m_fs->fluid_synth_key_pressure(m_synth, ch, event.data1, event.data2);
        break;
    case 0xB:
        m_fs->fluid_synth_cc(m_synth, ch, event.data1, event.data2);
        break;
    case 0xC:
        m_fs->fluid_synth_program_change(m_synth, ch, event.data1);
        break;
    case 0xD:
        m_fs->fluid_synth_channel_pressure(m_synth, ch, event.data1);
        break;
    case 0xE:
        // Two 7-bit halves, low one first: data bytes 0 and 64 give 8192, no bend.
        m_fs->fluid_synth_pitch_bend(m_synth, ch, event.data1 | (event.data2 << 7));
        break;
    default:
        break;
    }
}

bool MidiSynth::hasActiveVoices() const
{
    // Counts the voices of all blocks together, so it cannot tell whether one particular block has
    // gone quiet.
    return m_synth && m_fs->fluid_synth_get_active_voice_count(m_synth) > 0;
}

void MidiSynth::renderAdd(float *out, int frames)
{
    if (!m_synth)
        return;
    // Longer requests are rendered in parts that fit the member buffers, so nothing is allocated
    // here.
    constexpr int kPart = int(sizeof(m_left) / sizeof(m_left[0]));
    while (frames > 0) {
        const int n = std::min(frames, kPart);
        m_fs->fluid_synth_write_float(m_synth, n, m_left, 0, 1, m_right, 0, 1);
        for (int i = 0; i < n; ++i) {
            // Adds to interleaved stereo, so out must already hold valid samples, two floats for
            // each frame.
            out[2 * i] += m_left[i];
            out[2 * i + 1] += m_right[i];
        }
        out += 2 * n;
        frames -= n;
    }
}

} // namespace yoruka::sound
