#pragma once

#include <SDL_mixer.h>

#include <string>

namespace frontend {

// The parts of SDL2_mixer the game uses, loaded when the audio device opens: the mixer and the decoders and
// synthesisers it brings take a start-up a tenth of its time, and the first picture needs no sound.
struct MixerLibrary {
  // Loaded once per process; nullptr, with why in `why`, when it cannot be loaded.
  static const MixerLibrary* get(std::string& why);

  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_QuerySpec) querySpec;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_GroupAvailable) groupAvailable;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_Volume) volume;
  decltype(&Mix_RegisterEffect) registerEffect;
  decltype(&Mix_UnregisterAllEffects) unregisterAllEffects;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
  decltype(&Mix_FreeChunk) freeChunk;
};

}  // namespace frontend
