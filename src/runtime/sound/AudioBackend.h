#pragma once

#include <cstdint>
#include <string>

#include "runtime/library/SymbolDef.h"

namespace rt {

using VoiceId = std::uint64_t;

// Everything a backend needs to start one voice.
struct VoiceStart {
  VoiceId id = 0;
  SoundDef def;
  std::string name;     // library class name
  double atMs = 0;      // runtime clock (since start) at the start
  double offsetMs = 0;  // where every play begins
  int plays = 1;        // plays in total, 1 or more, each from offsetMs
  double volume = 1;    // 0 or more; above 1 amplifies with clipping
};

// Where voices are heard. The sound system decides when a voice is over (by the runtime clock) and says so
// with stop(); a backend only has to make noise and forget voices it is told about.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void start(const VoiceStart& voice) = 0;
  // The voice is over: the game stopped it or its time is up. Unknown or finished voices are ignored.
  virtual void stop(VoiceId id) = 0;
  virtual void setVolume(VoiceId id, double volume) = 0;
  // Scales every voice, later ones included; 0 silences all.
  virtual void setMasterVolume(double volume) = 0;
};

}  // namespace rt
