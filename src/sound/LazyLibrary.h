#pragma once
// Libraries that only some runs need, opened when first needed rather than at
// start-up: SDL (with ALSA, PulseAudio, Wayland, ...) once a sound is to be
// heard, FluidSynth (with jack, glib, ...) once a MIDI file plays, libsndfile
// (with its codecs) once a WAV file plays. A start that plays nothing loads
// none of them.
//
// Each table is filled on first use, from the library the program was built
// against (its soname); nullptr when that library cannot be loaded or lacks a
// function, which the callers treat like any other failure to play.

#include <SDL.h>
#include <fluidsynth.h>
#include <sndfile.h>

namespace yoruka::sound {

#define YORUKA_FLUIDSYNTH_FUNCTIONS(X)    \
    X(fluid_set_log_function)             \
    X(new_fluid_settings)                 \
    X(delete_fluid_settings)              \
    X(fluid_settings_setnum)              \
    X(fluid_settings_setint)              \
    X(new_fluid_synth)                    \
    X(delete_fluid_synth)                 \
    X(fluid_is_soundfont)                 \
    X(fluid_synth_sfload)                 \
    X(fluid_synth_all_sounds_off)         \
    X(fluid_synth_set_channel_type)       \
    X(fluid_synth_cc)                     \
    X(fluid_synth_pitch_bend)             \
    X(fluid_synth_pitch_wheel_sens)       \
    X(fluid_synth_bank_select)            \
    X(fluid_synth_program_change)         \
    X(fluid_synth_all_notes_off)          \
    X(fluid_synth_noteoff)                \
    X(fluid_synth_noteon)                 \
    X(fluid_synth_key_pressure)           \
    X(fluid_synth_channel_pressure)       \
    X(fluid_synth_get_active_voice_count) \
    X(fluid_synth_write_float)

#define YORUKA_SNDFILE_FUNCTIONS(X) \
    X(sf_open_fd)                   \
    X(sf_open_virtual)              \
    X(sf_readf_float)               \
    X(sf_error)                     \
    X(sf_close)

#define YORUKA_SDL_FUNCTIONS(X) \
    X(SDL_InitSubSystem)        \
    X(SDL_QuitSubSystem)        \
    X(SDL_OpenAudioDevice)      \
    X(SDL_CloseAudioDevice)     \
    X(SDL_LockAudioDevice)      \
    X(SDL_UnlockAudioDevice)    \
    X(SDL_PauseAudioDevice)     \
    X(SDL_SetHint)

#define YORUKA_LAZY_POINTER(name) decltype(&::name) name = nullptr;

struct FluidSynthApi
{
    YORUKA_FLUIDSYNTH_FUNCTIONS(YORUKA_LAZY_POINTER)
};

struct SndFileApi
{
    YORUKA_SNDFILE_FUNCTIONS(YORUKA_LAZY_POINTER)
};

struct SdlApi
{
    YORUKA_SDL_FUNCTIONS(YORUKA_LAZY_POINTER)
};

#undef YORUKA_LAZY_POINTER

// Loaded on the first call (thread-safe); nullptr when not available.
const FluidSynthApi *fluidSynth();
const SndFileApi *sndFile();
const SdlApi *sdl();

// The sonames opened ("libsndfile.so.1"), for messages naming a missing library.
const char *fluidSynthSoname();
const char *sndFileSoname();
const char *sdlSoname();

} // namespace yoruka::sound
