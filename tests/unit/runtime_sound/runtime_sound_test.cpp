/*
 * Plays one short sound through a started runtime, once from a Sound found by name and once
 * through playSound, then reads the recording backend to check the start, its volume and the frame
 * at which completion is dispatched.
 */
#include <gtest/gtest.h>

#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundSystem.h"
#include "support/RuntimeFixture.h"

namespace rt {
namespace {

class RuntimeSoundTest : public testing::RuntimeFixture {
 protected:
  void SetUp() override {
    start(R"({"symbols":{"決定音": {"base": "Sound", "sound": {"seconds": 0.1, "wave": "square"}}}})");
  }
  // Casting to a reference throws std::bad_cast when the runtime holds another kind of backend, so
  // a wrong setup fails the test at once.
  RecordingAudioBackend& recorded() { return dynamic_cast<RecordingAudioBackend&>(runtime->sound().backend()); }
};

TEST_F(RuntimeSoundTest, ASoundByNameFindsTheLibraryAndCompletesWithTheFrames) {
  const Sound sound("決定音");
  ASSERT_FALSE(sound.silent());
  const auto channel = sound.play(0, 0, SoundTransform{1.5});
  int completed = 0;
  channel->addEventListener(Event::SOUND_COMPLETE, [&](Event&) { ++completed; });
  frame(2);  // 67 ms
  EXPECT_EQ(completed, 0);
  frame(2);  // 133 ms: over at the step before the frame listeners
  EXPECT_EQ(completed, 1);
  ASSERT_EQ(recorded().starts().size(), 1u);
  EXPECT_EQ(recorded().starts()[0].volume, 1.5);
}

TEST_F(RuntimeSoundTest, AnAuthoredPlayGoesThroughTheSameSystem) {
  runtime->playSound("決定音", 2.0);
  ASSERT_EQ(recorded().starts().size(), 1u);
  EXPECT_EQ(recorded().starts()[0].name, "決定音");
  EXPECT_EQ(recorded().starts()[0].volume, 2.0);
}

}  // namespace
}  // namespace rt
