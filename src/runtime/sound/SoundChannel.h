#pragma once

#include "runtime/display/EventDispatcher.h"
#include "runtime/sound/AudioBackend.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {

class SoundSystem;

// Where a voice is in time: every play runs from offsetMs to the end of the sound.
struct VoiceTiming {
  double startMs = 0;   // runtime clock at the start
  double offsetMs = 0;
  double lengthMs = 0;  // of the sound
  int plays = 1;

  double playMs() const { return lengthMs > offsetMs ? lengthMs - offsetMs : 0; }
  double endMs() const { return startMs + playMs() * plays; }
};

// One play of a sound. Dispatches Event::SOUND_COMPLETE when it ends by itself, never when stopped.
// The sound system holds it while it plays, so a listener sees the end even if the game dropped it.
class SoundChannel : public EventDispatcher {
 public:
  // A channel without a system is silent and already over (a sound that could not be found).
  SoundChannel(SoundSystem* system, VoiceId voice, VoiceTiming timing, SoundTransform transform);

  void stop();
  SoundTransform soundTransform() const { return transform_; }
  // Changes the volume at once, while it plays.
  void setSoundTransform(const SoundTransform& transform);
  // Milliseconds into the sound; back at the offset with every new play.
  double position() const;
  bool playing() const { return system_ != nullptr; }
  VoiceId voice() const { return voice_; }
  const VoiceTiming& timing() const { return timing_; }

 private:
  friend class SoundSystem;
  // Called by the system when the channel is over, whatever the reason.
  void ended(double atMs);

  SoundSystem* system_;
  VoiceId voice_;
  VoiceTiming timing_;
  SoundTransform transform_;
  double endedAtMs_;
};

}  // namespace rt
