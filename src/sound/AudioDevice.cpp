#include "sound/AudioDevice.h"

#include "sound/Mixer.h"

#include "sound/LazyLibrary.h"

#include <cstring>
#include <dlfcn.h>

namespace yoruka::sound {
namespace {

// ALSA calls it from C; static, so that no global symbol of that name is made.
extern "C" {
static void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}
}

// Without a sound card ALSA prints its failures on stderr; the program shows
// no sound messages at all. SDL loads ALSA itself, so reach its error handler
// the same way, if ALSA is there at all.
void quietAlsa()
{
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    static void *const alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
}

} // namespace

AudioDevice::~AudioDevice()
{
    close();
}

bool AudioDevice::open()
{
    if (m_device)
        return true;
    // SDL is opened here, when the first sound is to be heard.
    if (!sdl())
        return false;
    if (!m_sdlStarted) {
        quietAlsa();
        // SDL would otherwise take SIGINT and SIGTERM for quit events nobody
        // reads, and the program could no longer be ended by them.
        sdl()->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl()->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_sdlStarted = true;
    }
    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kBufferFrames;
    want.callback = &AudioDevice::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Any rate the device prefers is taken and mixed for directly; format,
    // channels and buffer size stay as asked (SDL converts if it must).
    m_device = sdl()->SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!m_device) {
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlStarted = false;
        return false;
    }
    m_rate = have.freq;
    m_bufferFrames = have.samples;
    return true;
}

void AudioDevice::start(Mixer *mixer)
{
    if (!m_device)
        return;
    sdl()->SDL_LockAudioDevice(m_device);
    m_mixer = mixer;
    sdl()->SDL_UnlockAudioDevice(m_device);
    sdl()->SDL_PauseAudioDevice(m_device, 0);
}

void AudioDevice::close()
{
    if (m_device) {
        sdl()->SDL_CloseAudioDevice(m_device); // waits for the audio thread to finish
        m_device = 0;
    }
    m_mixer = nullptr;
    if (m_sdlStarted) {
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_sdlStarted = false;
    }
}

void AudioDevice::callback(void *self, std::uint8_t *stream, int bytes)
{
    auto *device = static_cast<AudioDevice *>(self);
    const int frames = bytes / int(2 * sizeof(float));
    if (device->m_mixer)
        device->m_mixer->mix(reinterpret_cast<float *>(stream), frames);
    else
        std::memset(stream, 0, std::size_t(bytes));
}

} // namespace yoruka::sound
