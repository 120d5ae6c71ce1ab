/*
 * Tests sound output at three levels: the sample arithmetic of `amplify`, the byte budget of
 * `ChunkCache`, and `MixerAudioBackend` running on a real SDL_mixer device or without one. The
 * driver is picked through an environment variable, which has to be set before the device opens.
 * Levels are measured by a hook on the final mix, which runs on the audio thread and hands its
 * findings to the test through two atomics. The tests therefore wait for buffers to be mixed
 * instead of trusting a fixed delay.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "frontend/sdl/Amplify.h"
#include "frontend/sdl/ChunkCache.h"
#include "frontend/sdl/MixerAudioBackend.h"

namespace frontend {
namespace {

TEST(AmplifyTest, GainsMultiplyAndClipAtTheSampleLimits) {
  struct Case {
    float gain;
    std::vector<Sint16> in, out;
  };
  // The limits are lopsided, 32767 above and -32768 below. At gain 10, 3276 gives 32760 and fits,
  // while 3277 gives 32770 and clips. At gain 0.5, 3 gives 1.5 and is rounded to 2, not cut to 1.
  const Case cases[] = {
      {1, {0, 1000, -1000, 32767, -32768}, {0, 1000, -1000, 32767, -32768}},
      {2, {0, 1000, -1000, 20000, -20000}, {0, 2000, -2000, 32767, -32768}},
      {0.5f, {1000, -1000, 3}, {500, -500, 2}},
      {10, {3276, 3277, -3277}, {32760, 32767, -32768}},
  };
  for (const Case& c : cases) {
    std::vector<Sint16> samples = c.in;
    amplify(samples.data(), samples.size(), c.gain);
    EXPECT_EQ(samples, c.out) << "gain " << c.gain;
  }
}

// A square wave stays at its full level, which gives the peak an exact expected value. The name
// comes from the length alone, 0.05 seconds giving "Tone50", so tones of one length share a name
// whatever their volume or offset.
rt::VoiceStart tone(rt::VoiceId id, double seconds, double volume = 1, double offsetMs = 0, int plays = 1) {
  rt::VoiceStart v;
  v.id = id;
  v.name = "Tone" + std::to_string(static_cast<int>(seconds * 1000));
  v.def.seconds = seconds;
  v.def.frequency = 440;
  v.def.endFrequency = 440;
  v.def.wave = "square";
  v.def.gain = 0.5;
  v.volume = volume;
  v.offsetMs = offsetMs;
  v.plays = plays;
  return v;
}

// The mixer on SDL's dummy driver: it plays in real time into nowhere, and the final mix can be watched.
class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    backend = std::make_unique<MixerAudioBackend>();
    ASSERT_TRUE(backend->open());
    // Set once the device is open. SDL_mixer keeps a single hook of this kind for the whole
    // process, which is why `watch` and its counters are static.
    Mix_SetPostMix(&MixerTest::watch, nullptr);
  }
  void TearDown() override {
    // Runs even when SetUp failed, hence both checks. The hook goes before the device closes, and
    // the variable is cleared last so that later tests choose their own driver.
    if (backend && backend->open()) Mix_SetPostMix(nullptr, nullptr);
    backend.reset();
    unsetenv("SDL_AUDIODRIVER");
  }
  // The loudest sample of the next few mixed buffers, after those that may have begun before the change.
  static int peakOfNextBuffers() {
    // Two buffers pass before the peak is reset, since one of them may have been mixed partly at
    // the old level; the next four are then measured.
    waitForBuffers(2);
    peak = 0;
    waitForBuffers(4);
    return peak.load();
  }
  // Gives up after about three seconds without reporting it, so a stalled device cannot hang the
  // test; the caller's own checks have to catch that. The target is relative because the count
  // runs on from test to test.
  static void waitForBuffers(int count) {
    const int until = buffers.load() + count;
    for (int waited = 0; buffers.load() < until && waited < kPatienceMs; waited += 5) SDL_Delay(5);
  }
  static void SDLCALL watch(void*, Uint8* stream, int len) {
    const auto* s = reinterpret_cast<const Sint16*>(stream);
    int loudest = 0;
    // `len` is in bytes and a sample takes two. The value is widened to int before `abs`, so
    // -32768 becomes 32768, which a 16-bit sample could not hold.
    for (int i = 0; i < len / 2; ++i) loudest = std::max(loudest, std::abs(static_cast<int>(s[i])));
    // Raises the peak and never lowers it. When the exchange fails, `seen` is reloaded with the
    // current peak, and the loop ends once that is at least as loud.
    for (int seen = peak.load(); loudest > seen && !peak.compare_exchange_weak(seen, loudest);) {
    }
    // Counted after the peak is stored, so a waiter that sees the new count also sees this
    // buffer's peak.
    ++buffers;
  }
  static constexpr int kPatienceMs = 3000;
  static inline std::atomic<int> buffers{0};
  static inline std::atomic<int> peak{0};
  std::unique_ptr<MixerAudioBackend> backend;
};

TEST_F(MixerTest, VolumeTimesMasterSetsTheLevelAndGainsAboveOneClip) {
  struct Case {
    double volume, master;
    int low, high;  // the loudest sample heard
  };
  // 0.5 * 32767, cut to a whole number. Volume 1.5 then expects about 24574, while volume 3 would
  // give 49149 and clips at the sample limits.
  const int full = 16383;  // a square tone at gain 0.5
  const Case cases[] = {
      {1, 1, full - 200, full + 1},
      {0.5, 1, full / 2 - 200, full / 2 + 200},
      {1, 0.5, full / 2 - 200, full / 2 + 200},
      {1.5, 1, full * 3 / 2 - 300, full * 3 / 2 + 300},
      {3, 1, 32767, 32768},
      {3, 0, 0, 0},
  };
  rt::VoiceId id = 1;
  for (const Case& c : cases) {
    backend->setMasterVolume(c.master);
    // Started silent, so whatever is heard comes from `setVolume`. Two seconds outlast the
    // measurement, and stopping the tone afterwards keeps it out of the next case's mix.
    backend->start(tone(id, 2, 0));
    backend->setVolume(id, c.volume);
    const int heard = peakOfNextBuffers();
    EXPECT_GE(heard, c.low) << "volume " << c.volume << " master " << c.master;
    EXPECT_LE(heard, c.high) << "volume " << c.volume << " master " << c.master;
    backend->stop(id++);
  }
}

TEST_F(MixerTest, StoppingAVoiceHaltsItsChannelButNeverTheVoiceThatTookTheChannelOver) {
  backend->start(tone(1, 0.05));
  const auto first = backend->channelOf(1);
  ASSERT_TRUE(first);
  EXPECT_TRUE(Mix_Playing(*first));
  // It ends by itself before the sound system says so.
  for (int waited = 0; Mix_Playing(*first) && waited < kPatienceMs; waited += 5) SDL_Delay(5);
  ASSERT_FALSE(Mix_Playing(*first));
  backend->start(tone(2, 2));
  // The case depends on this: only when the second voice gets the same channel can a late stop of
  // the first one hit it.
  ASSERT_EQ(backend->channelOf(2), first);
  backend->stop(1);
  EXPECT_TRUE(Mix_Playing(*first)) << "the late stop of the first voice left the second alone";
  backend->stop(2);
  EXPECT_FALSE(Mix_Playing(*first));
  EXPECT_FALSE(backend->channelOf(2));
  // An id that was never started must be ignored by both calls.
  backend->stop(99);
  backend->setVolume(99, 1);
}

TEST_F(MixerTest, OffsetsSkipIntoTheSoundAndManyPlaysLoop) {
  backend->start(tone(1, 0.2, 1, 500));
  EXPECT_FALSE(backend->channelOf(1)) << "an offset past the end leaves nothing to play";
  backend->start(tone(2, 0.1, 1, 0, INT_MAX));
  const auto looping = backend->channelOf(2);
  ASSERT_TRUE(looping);
  waitForBuffers(20);  // several times its length
  EXPECT_TRUE(Mix_Playing(*looping)) << "music keeps looping until stopped";
  backend->stop(2);
}

TEST_F(MixerTest, ChunksStartAtTheOffsetAndStayWithinTheirBudgetUnlessPlaying) {
  MixFormat format;
  Mix_QuerySpec(&format.frequency, &format.format, &format.channels);
  // Bytes in one second of sound at two bytes a sample; 44100 Hz in stereo would make 176400. The
  // format is asked of the open device, since it may differ from what was requested.
  const std::size_t second = static_cast<std::size_t>(format.frequency) * format.channels * 2;
  std::string why;
  const MixerLibrary* mixer = MixerLibrary::get(why);
  ASSERT_TRUE(mixer) << why;
  // The budget is one and a half seconds, exactly what the whole chunk and the half chunk of A
  // take together.
  ChunkCache cache(format, *mixer, second * 3 / 2);
  const rt::SoundDef def = tone(1, 1).def;
  Mix_Chunk* whole = cache.get("A", def, 0);
  Mix_Chunk* half = cache.get("A", def, 500);
  ASSERT_TRUE(whole && half);
  EXPECT_EQ(whole->alen, second);
  EXPECT_EQ(half->alen, second / 2) << "an offset skips samples";
  EXPECT_EQ(cache.get("A", def, 0), whole) << "played again from the cache";
  EXPECT_EQ(cache.get("A", def, 1000), nullptr) << "nothing is left at the end";
  // Another second brings the total to 2.5. Dropping only the half chunk would leave 2, still over
  // the budget, so with `whole` protected B has to go.
  cache.get("B", def, 0);
  cache.trim([&](const Mix_Chunk* c) { return c == whole; });
  EXPECT_LE(cache.bytes(), second * 3 / 2);
  EXPECT_EQ(cache.get("A", def, 0), whole) << "a playing chunk is kept";
}

TEST_F(MixerTest, EveryChannelBusyDropsTheSoundWithOneMessage) {
  ::testing::internal::CaptureStderr();
  // Three voices more than there are channels, each long enough that none frees its channel
  // meanwhile; the three refusals together must give one line.
  for (rt::VoiceId id = 1; id <= MixerAudioBackend::kChannels + 3; ++id) backend->start(tone(id, 2));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(backend->channelOf(MixerAudioBackend::kChannels + 1));
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(MixerWithoutDeviceTest, NoAudioDeviceMeansSilenceAndOneMessage) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    // The inner scope destroys the backend while stderr is still captured, so a line written on
    // closing would be counted too. The calls on the unopened backend must do nothing and stay
    // quiet.
    MixerAudioBackend backend;
    EXPECT_FALSE(backend.open());
    backend.start(tone(1, 1));
    backend.setVolume(1, 2);
    backend.setMasterVolume(0.5);
    backend.stop(1);
    EXPECT_FALSE(backend.channelOf(1));
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(said.find("audio: no sound device"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(MixerOpeningLaterTest, TheDeviceOpensWithTheFirstSoundOrWhenAskedAndATriedDeviceIsNotTriedAgain) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    MixerAudioBackend backend(MixerAudioBackend::Opening::Later);
    // `open` only reports the state; if it opened the device itself, the next lines would prove
    // nothing about `start`.
    EXPECT_FALSE(backend.open());
    backend.setMasterVolume(0.5);
    backend.start(tone(1, 1));
    EXPECT_TRUE(backend.open());
    EXPECT_TRUE(backend.channelOf(1)) << "the sound that opened the device plays";
  }
  {
    MixerAudioBackend backend(MixerAudioBackend::Opening::Later);
    backend.openDevice();
    EXPECT_TRUE(backend.open());
  }
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ::testing::internal::CaptureStderr();
  {
    MixerAudioBackend backend(MixerAudioBackend::Opening::Later);
    // Three occasions to open a device that does not exist, by request, by sound and by request
    // again, and a single message: the failure is remembered.
    backend.openDevice();
    backend.start(tone(1, 1));
    backend.openDevice();
    EXPECT_FALSE(backend.open());
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

}  // namespace
}  // namespace frontend
