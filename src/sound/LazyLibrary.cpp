#include "sound/LazyLibrary.h"

#include <dlfcn.h>

#include <type_traits>

namespace yoruka::sound {
namespace {

// Opens the library and fills every pointer of the table; false when the
// library or any function is missing.
template<class Table, class Fill>
bool load(const char *soname, Table &table, Fill fill)
{
    // Kept open for the rest of the run: the synthesizer and decoders live as long.
    void *library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    bool complete = true;
    fill(table, [&](auto &pointer, const char *name) {
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(::dlsym(library, name));
        complete = complete && pointer != nullptr;
    });
    return complete;
}

#define YORUKA_RESOLVE(name) resolve(t.name, #name);

} // namespace

const FluidSynthApi *fluidSynth()
{
    static FluidSynthApi table;
    static const bool loaded = load(YORUKA_FLUIDSYNTH_SONAME, table,
                                    [](FluidSynthApi &t, auto resolve) { YORUKA_FLUIDSYNTH_FUNCTIONS(YORUKA_RESOLVE) });
    return loaded ? &table : nullptr;
}

const SndFileApi *sndFile()
{
    static SndFileApi table;
    static const bool loaded = load(YORUKA_SNDFILE_SONAME, table,
                                    [](SndFileApi &t, auto resolve) { YORUKA_SNDFILE_FUNCTIONS(YORUKA_RESOLVE) });
    return loaded ? &table : nullptr;
}

const char *fluidSynthSoname()
{
    return YORUKA_FLUIDSYNTH_SONAME;
}

const char *sndFileSoname()
{
    return YORUKA_SNDFILE_SONAME;
}

const char *sdlSoname()
{
    return YORUKA_SDL_SONAME;
}

const SdlApi *sdl()
{
    static SdlApi table;
    static const bool loaded = load(YORUKA_SDL_SONAME, table,
                                    [](SdlApi &t, auto resolve) { YORUKA_SDL_FUNCTIONS(YORUKA_RESOLVE) });
    return loaded ? &table : nullptr;
}

} // namespace yoruka::sound
