#include "sound/AudioDevice.h"

#include "sound/Mixer.h"

#include "sound/LazyLibrary.h"

#include <cstring>
#include <dlfcn.h>

namespace yoruka::sound {
namespace {

extern "C" void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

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

}  // namespace

AudioDevice::~AudioDevice()
{
    close();
}

bool AudioDevice::open()
{
    if (device_)
        return true;
    // SDL is opened here, when the first sound is to be heard.
    if (!sdl())
        return false;
    if (!sdlStarted_) {
        quietAlsa();
        // SDL would otherwise take SIGINT and SIGTERM for quit events nobody
        // reads, and the program could no longer be ended by them.
        sdl()->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (sdl()->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        sdlStarted_ = true;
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
    device_ = sdl()->SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlStarted_ = false;
        return false;
    }
    rate_ = have.freq;
    bufferFrames_ = have.samples;
    return true;
}

void AudioDevice::start(Mixer *mixer)
{
    if (!device_)
        return;
    sdl()->SDL_LockAudioDevice(device_);
    mixer_ = mixer;
    sdl()->SDL_UnlockAudioDevice(device_);
    sdl()->SDL_PauseAudioDevice(device_, 0);
}

void AudioDevice::close()
{
    if (device_) {
        sdl()->SDL_CloseAudioDevice(device_);  // waits for the audio thread to finish
        device_ = 0;
    }
    mixer_ = nullptr;
    if (sdlStarted_) {
        sdl()->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdlStarted_ = false;
    }
}

void AudioDevice::callback(void *self, std::uint8_t *stream, int bytes)
{
    auto *device = static_cast<AudioDevice *>(self);
    const int frames = bytes / int(2 * sizeof(float));
    if (device->mixer_)
        device->mixer_->mix(reinterpret_cast<float *>(stream), frames);
    else
        std::memset(stream, 0, std::size_t(bytes));
}

}  // namespace yoruka::sound
