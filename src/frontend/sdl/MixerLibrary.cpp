/*
 * Loads SDL2_mixer at run time and fills a table of function pointers, so the game can start
 * without the library. load() succeeds only if every function is found, and MixerLibrary::get()
 * keeps its outcome, good or bad, for the whole process.
 */
#include "frontend/sdl/MixerLibrary.h"

#include <optional>

#include "runtime/system/DynamicLibrary.h"

namespace frontend {

namespace {

constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> load(std::string& why) {
  void* handle = rt::DynamicLibrary::open(kSoname, why);
  if (!handle) return std::nullopt;
  auto bind = [handle](const char* name, auto& out) { return rt::DynamicLibrary::bind(handle, name, out); };
  MixerLibrary m{};
  // The chain stops at the first missing name, so a returned table has no unset pointer.
  const bool bound = bind("Mix_OpenAudio", m.openAudio) && bind("Mix_CloseAudio", m.closeAudio) &&
                     bind("Mix_QuerySpec", m.querySpec) && bind("Mix_AllocateChannels", m.allocateChannels) &&
                     bind("Mix_GroupAvailable", m.groupAvailable) && bind("Mix_PlayChannelTimed", m.playChannelTimed) &&
                     bind("Mix_HaltChannel", m.haltChannel) && bind("Mix_Volume", m.volume) &&
                     bind("Mix_RegisterEffect", m.registerEffect) &&
                     bind("Mix_UnregisterAllEffects", m.unregisterAllEffects) &&
                     bind("Mix_QuickLoad_RAW", m.quickLoadRaw) && bind("Mix_FreeChunk", m.freeChunk);
  if (!bound) {
    why = std::string(kSoname) + " lacks a function the game uses";
    return std::nullopt;
  }
  return m;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& why) {
  // The reason is kept beside the result because load() runs only on the first call; later callers
  // get the same text. It must be declared first, as load() writes into it.
  static std::string failure;
  static const std::optional<MixerLibrary> loaded = load(failure);
  if (!loaded) why = failure;
  return loaded ? &*loaded : nullptr;
}

}  // namespace frontend
