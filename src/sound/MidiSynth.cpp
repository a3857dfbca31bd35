#include "sound/MidiSynth.h"

#include "sound/MidiFile.h"

#include <QFile>
#include <QtGlobal>

#include "sound/LazyLibrary.h"

#include <algorithm>

namespace yoruka::sound {
namespace {

void silenceFluidLog(const FluidSynthApi &fs)
{
    // The program shows no sound messages; FluidSynth would print its own.
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fs.fluid_set_log_function(level, nullptr, nullptr);
}

}  // namespace

QString defaultSoundFontPath()
{
    const QString chosen = qEnvironmentVariable("YORUKA_SOUNDFONT");
    return chosen.isEmpty() ? QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2") : chosen;
}

MidiSynth::MidiSynth(int sampleRate, int blocks) : fs_(fluidSynth()), sampleRate_(sampleRate), blocks_(blocks)
{
    // FluidSynth is opened here, when the first MIDI file plays.
    if (!fs_)
        return;
    silenceFluidLog(*fs_);
    settings_ = fs_->new_fluid_settings();
    if (!settings_)
        return;
    fs_->fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    fs_->fluid_settings_setint(settings_, "synth.midi-channels", 16 * blocks);
    // Calls are already serialised by the mixer's lock.
    fs_->fluid_settings_setint(settings_, "synth.threadsafe-api", 0);
    // FluidSynth's default gain is far quieter than a WAV sound at full level.
    fs_->fluid_settings_setnum(settings_, "synth.gain", 0.6);
    synth_ = fs_->new_fluid_synth(settings_);
}

MidiSynth::~MidiSynth()
{
    if (synth_)
        fs_->delete_fluid_synth(synth_);
    if (settings_)
        fs_->delete_fluid_settings(settings_);
}

bool MidiSynth::loadSoundFont(const QString &path)
{
    if (!synth_)
        return false;
    if (soundFontLoaded_)
        return true;
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty() || fs_->fluid_is_soundfont(name.constData()) == 0)
        return false;
    soundFontLoaded_ = fs_->fluid_synth_sfload(synth_, name.constData(), 1) != FLUID_FAILED;
    if (soundFontLoaded_) {
        for (int b = 0; b < blocks_; ++b)
            resetBlock(b);
    }
    return soundFontLoaded_;
}

void MidiSynth::resetBlock(int block)
{
    if (!synth_ || block < 0 || block >= blocks_)
        return;
    for (int i = 0; i < 16; ++i) {
        const int ch = block * 16 + i;
        fs_->fluid_synth_all_sounds_off(synth_, ch);
        fs_->fluid_synth_set_channel_type(synth_, ch, i == 9 ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
        fs_->fluid_synth_cc(synth_, ch, 121, 0);  // reset all controllers
        fs_->fluid_synth_cc(synth_, ch, 7, 100);
        fs_->fluid_synth_cc(synth_, ch, 10, 64);
        fs_->fluid_synth_cc(synth_, ch, 91, 40);
        fs_->fluid_synth_cc(synth_, ch, 93, 0);
        fs_->fluid_synth_pitch_bend(synth_, ch, 8192);
        fs_->fluid_synth_pitch_wheel_sens(synth_, ch, 2);
        fs_->fluid_synth_bank_select(synth_, ch, i == 9 ? 128 : 0);
        fs_->fluid_synth_program_change(synth_, ch, 0);
    }
}

void MidiSynth::releaseBlock(int block)
{
    if (!synth_ || block < 0 || block >= blocks_)
        return;
    for (int i = 0; i < 16; ++i)
        fs_->fluid_synth_all_notes_off(synth_, block * 16 + i);
}

void MidiSynth::send(int block, const MidiEvent &event)
{
    if (!synth_ || block < 0 || block >= blocks_)
        return;
    const int ch = block * 16 + (event.status & 0x0F);
    switch (event.status >> 4) {
    case 0x8:
        fs_->fluid_synth_noteoff(synth_, ch, event.data1);
        break;
    case 0x9:
        if (event.data2 == 0)
            fs_->fluid_synth_noteoff(synth_, ch, event.data1);
        else
            fs_->fluid_synth_noteon(synth_, ch, event.data1, event.data2);
        break;
    case 0xA:
        fs_->fluid_synth_key_pressure(synth_, ch, event.data1, event.data2);
        break;
    case 0xB:
        fs_->fluid_synth_cc(synth_, ch, event.data1, event.data2);
        break;
    case 0xC:
        fs_->fluid_synth_program_change(synth_, ch, event.data1);
        break;
    case 0xD:
        fs_->fluid_synth_channel_pressure(synth_, ch, event.data1);
        break;
    case 0xE:
        fs_->fluid_synth_pitch_bend(synth_, ch, event.data1 | (event.data2 << 7));
        break;
    default:
        break;
    }
}

bool MidiSynth::hasActiveVoices() const
{
    return synth_ && fs_->fluid_synth_get_active_voice_count(synth_) > 0;
}

void MidiSynth::renderAdd(float *out, int frames)
{
    if (!synth_)
        return;
    constexpr int kPart = int(sizeof(left_) / sizeof(left_[0]));
    while (frames > 0) {
        const int n = std::min(frames, kPart);
        fs_->fluid_synth_write_float(synth_, n, left_, 0, 1, right_, 0, 1);
        for (int i = 0; i < n; ++i) {
            out[2 * i] += left_[i];
            out[2 * i + 1] += right_[i];
        }
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace yoruka::sound
