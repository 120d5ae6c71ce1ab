/*
 * Drives a SoundSystem by hand with a virtual clock and a backend that records, so sounds of many
 * seconds are tested without waiting. A test finds a symbol in a small library, plays it to get a
 * channel, then moves the clock and polls the system. What the channel says of itself (playing,
 * position, transform) is compared with what the backend was told (starts, volume changes, stops).
 * The last test leaves the system out and calls the backend directly to check how its records are
 * trimmed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/library/Library.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/time/Clock.h"

namespace rt {
namespace {

constexpr const char* kLibrary = R"({"symbols":{
  "Beep": {"base": "Sound", "sound": {"seconds": 0.5, "frequency": 880}},
  "扉の音": {"base": "Sound", "sound": {"seconds": 1.2, "wave": "noise"}},
  "Picture": {"size": [10, 10]}
}})";

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    std::vector<std::string> errors;
    library.loadText(kLibrary, "sounds.json", errors);
    // The message is evaluated only when the expectation fails, so front() is not reached on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto owned = std::make_unique<RecordingAudioBackend>();
    // The pointer has to be taken before the move below hands the backend to the system. It owns
    // nothing and is good only as long as the system lives.
    backend = owned.get();
    system = std::make_unique<SoundSystem>(std::move(owned), clock);
  }

  Sound sound(std::string_view name) { return Sound(library.find(name), *system); }

  // Counts SOUND_COMPLETE on a channel.
  static std::shared_ptr<int> completions(SoundChannel& channel) {
    // The listener holds its own share of the counter, so the count stays valid whichever of the
    // channel and the test lets go first.
    auto count = std::make_shared<int>(0);
    channel.addEventListener(Event::SOUND_COMPLETE, [count](Event&) { ++*count; });
    return count;
  }

  // The clock moves first so that the poll judges the voices by the new time. A test that moves
  // the clock alone leaves the system unpolled.
  void advance(double ms) {
    clock.advance(ms);
    system->poll();
  }

  // Members are destroyed in reverse order, so the system goes before the library and the clock it
  // was built on.
  VirtualClock clock;
  Library library;
  RecordingAudioBackend* backend = nullptr;
  std::unique_ptr<SoundSystem> system;
};

TEST_F(SoundTest, EveryPlayIsRecordedWithItsOffsetPlaysAndVolume) {
  // NaN compares false with every number, so a clamp made of plain comparisons could let it
  // through.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // The fields up to volume go into play(), the last three are what the backend must have
  // recorded. A loop count of 0, 1 or -2 comes to one play, while 3 stays 3.
  struct Case {
    const char* name;
    double offset;
    int loops;
    double volume;
    double recordedOffset;
    int recordedPlays;
    double recordedVolume;
  };
  const Case cases[] = {
      {"Beep", 0, 0, 1, 0, 1, 1},
      {"Beep", 120, 1, 1.5, 120, 1, 1.5},  // above 1 stays above 1
      {"扉の音", 0, 0, 2.0, 0, 1, 2.0},
      {"Beep", 50, 30000, 0.7, 50, 30000, 0.7},
      {"Beep", 0, 3, 0, 0, 3, 0},
      {"Beep", -40, -2, -1, 0, 1, 0},  // nonsense is taken as the nearest sense
      {"Beep", kNaN, 0, kNaN, 0, 1, 0},
  };
  clock.advance(250);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " offset " + std::to_string(c.offset) + " volume " + std::to_string(c.volume));
    // Voices of earlier cases are still in the record, so a mark taken before the play picks out
    // just the one this case starts.
    const auto first = backend->startCount();
    const auto channel = sound(c.name).play(c.offset, c.loops, SoundTransform{c.volume});
    const auto started = backend->startedSince(first);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].name, c.name);
    EXPECT_EQ(started[0].id, channel->voice());
    EXPECT_DOUBLE_EQ(started[0].atMs, 250);
    EXPECT_DOUBLE_EQ(started[0].offsetMs, c.recordedOffset);
    EXPECT_EQ(started[0].plays, c.recordedPlays);
    EXPECT_DOUBLE_EQ(started[0].volume, c.recordedVolume);
    // The backend answers with an optional, so this also fails when the voice is not live.
    EXPECT_EQ(backend->volume(channel->voice()), c.recordedVolume);
  }
  EXPECT_TRUE(backend->startedSince(backend->startCount()).empty());
}

TEST_F(SoundTest, TheTransformIsCopiedWhenThePlayStarts) {
  SoundTransform level{1.5};
  const auto loud = sound("Beep").play(0, 0, level);
  level.volume = 0;  // the game silencing its shared levels later
  const auto quiet = sound("Beep").play(0, 0, level);
  // Had the channel kept a reference to the shared transform, it would read 0 here.
  EXPECT_EQ(loud->soundTransform().volume, 1.5);
  EXPECT_EQ(backend->volume(loud->voice()), 1.5);
  EXPECT_EQ(backend->volume(quiet->voice()), 0);
  // Both volumes travelled with their start, so no separate change is recorded.
  EXPECT_TRUE(backend->volumeChanges().empty());
}

TEST_F(SoundTest, AVolumeChangeReachesThePlayingVoiceAtOnce) {
  const auto music = sound("Beep").play(50, 30000, SoundTransform{0.7});
  // Neither the clock nor the poll runs in this test, so both changes must reach the backend from
  // within the call itself.
  music->setSoundTransform(SoundTransform{0});
  music->setSoundTransform(SoundTransform{0.7});
  ASSERT_EQ(backend->volumeChanges().size(), 2u);
  EXPECT_EQ(backend->volumeChanges()[0].id, music->voice());
  EXPECT_EQ(backend->volumeChanges()[0].volume, 0);
  EXPECT_EQ(backend->volume(music->voice()), 0.7);
  EXPECT_EQ(music->soundTransform().volume, 0.7);

  // Stopping takes the voice away at the backend, whose volume for it becomes nullopt, but the
  // channel keeps a transform of its own. The count of changes therefore stays at 2.
  music->stop();
  music->setSoundTransform(SoundTransform{0.2});  // kept on the channel, no voice to change
  EXPECT_EQ(backend->volumeChanges().size(), 2u);
  EXPECT_EQ(backend->volume(music->voice()), std::nullopt);
  EXPECT_EQ(music->soundTransform().volume, 0.2);
}

TEST_F(SoundTest, MasterVolumeZeroMutesAllAndComesBackWithoutTouchingVoices) {
  const auto music = sound("Beep").play(0, 30000, SoundTransform{0.7});
  // The master level is held apart from the voices' own levels. They stay at 0.7 and 2.0 while it
  // is 0, so setting it to 1 has nothing to restore.
  system->setMasterVolume(0);
  EXPECT_EQ(system->masterVolume(), 0);
  EXPECT_EQ(backend->masterVolume(), 0);
  const auto effect = sound("Beep").play(0, 0, SoundTransform{2.0});  // starts muted, keeps its own level
  system->setMasterVolume(1);
  EXPECT_EQ(backend->masterVolume(), 1);
  EXPECT_EQ(backend->volume(music->voice()), 0.7);
  EXPECT_EQ(backend->volume(effect->voice()), 2.0);
  // A negative master volume is taken as 0.
  system->setMasterVolume(-3);
  EXPECT_EQ(backend->masterVolume(), 0);
}

TEST_F(SoundTest, SoundCompleteArrivesWhenOffsetLengthAndLoopsAreUsedUp) {
  struct Case {
    double offset;
    int loops;
    double runsMs;  // Beep is 500 ms long; every play starts again at the offset
  };
  // One play lasts 500 minus the offset, repeated at least once: offset 100 with 3 loops runs 3 *
  // 400 = 1200 ms. Offset 600 lies past the end, so even 5 loops run 0 ms.
  const Case cases[] = {{0, 0, 500}, {0, 1, 500}, {100, 0, 400}, {100, 3, 1200}, {0, 2, 1000}, {600, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("offset " + std::to_string(c.offset) + " loops " + std::to_string(c.loops));
    advance(1000);  // not at time 0, so a start time mix-up shows
    const auto channel = sound("Beep").play(c.offset, c.loops);
    const auto count = completions(*channel);
    // A run of 0 ms has no moment before its end to look at. It completes at the poll below, after
    // its listener has been added, and not inside play().
    if (c.runsMs > 0) {
      // Stopping 1 ms short makes the next step land exactly on the end, as in 1199 and then 1200.
      advance(c.runsMs - 1);
      EXPECT_EQ(*count, 0);
      EXPECT_TRUE(channel->playing());
      EXPECT_TRUE(backend->volume(channel->voice()).has_value());
    }
    advance(1);
    EXPECT_EQ(*count, 1);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(backend->volume(channel->voice()), std::nullopt);
    // A voice that runs out is stopped at the backend too, not only one the game stops.
    EXPECT_EQ(backend->stops().back(), channel->voice());
    // More time must not dispatch the event a second time.
    advance(5000);
    EXPECT_EQ(*count, 1);
  }
  EXPECT_EQ(system->playingCount(), 0u);
}

TEST_F(SoundTest, PositionStartsAgainAtTheOffsetWithEveryPlayAndFreezesWhenStopped) {
  const auto channel = sound("Beep").play(100, 3);  // plays of 400 ms from 100
  // The position is the offset plus the time spent in the current play. At 50 ms it is 100 + 50;
  // at 450 ms one play of 400 is over and the second is 50 in, so 150 again; at 750 ms the second
  // is 350 in, which gives 450.
  advance(50);
  EXPECT_DOUBLE_EQ(channel->position(), 150);
  advance(400);
  EXPECT_DOUBLE_EQ(channel->position(), 150);
  advance(300);
  EXPECT_DOUBLE_EQ(channel->position(), 450);
  channel->stop();
  advance(100);
  EXPECT_DOUBLE_EQ(channel->position(), 450);
  const auto done = sound("Beep").play();
  // Past the end the position holds at the length, 500, and does not run on to 600.
  advance(600);
  EXPECT_DOUBLE_EQ(done->position(), 500);
}

TEST_F(SoundTest, AStoppedChannelNeverCompletes) {
  const auto a = sound("Beep").play();
  const auto b = sound("Beep").play();
  const auto countA = completions(*a);
  const auto countB = completions(*b);
  advance(200);
  a->stop();
  // Neither the second stop nor stopAll may reach the backend again for this voice: the list of
  // stops below names it once.
  a->stop();
  system->stopAll();
  advance(1000);
  EXPECT_EQ(*countA, 0);
  EXPECT_EQ(*countB, 0);
  EXPECT_EQ(backend->stops(), (std::vector<VoiceId>{a->voice(), b->voice()}));
  EXPECT_TRUE(backend->liveVoices().empty());
}

TEST_F(SoundTest, AChannelTheGameDroppedStillCompletes) {
  auto count = std::make_shared<int>(0);
  // A weak pointer watches the channel without keeping it alive. It shows that the system holds a
  // playing channel by itself and lets go once the sound has completed.
  std::weak_ptr<SoundChannel> weak;
  {
    const auto channel = sound("Beep").play();
    channel->addEventListener(Event::SOUND_COMPLETE, [count](Event&) { ++*count; });
    weak = channel;
  }
  EXPECT_FALSE(weak.expired());
  advance(500);
  EXPECT_EQ(*count, 1);
  EXPECT_TRUE(weak.expired());
}

TEST_F(SoundTest, ACompletionListenerMayPlayAndStopSounds) {
  const auto music = sound("Beep").play(0, 30000);
  const auto first = sound("Beep").play();
  const auto second = sound("Beep").play();
  std::shared_ptr<SoundChannel> again;
  // This runs while the poll is handing out completions, so channels are stopped and added in the
  // middle of that pass. The poll must cope with its set of playing sounds changing under it.
  first->addEventListener(Event::SOUND_COMPLETE, [&](Event&) {
    music->stop();
    second->stop();  // already over by the clock: it still completes
    again = sound("扉の音").play();
  });
  const auto secondCount = completions(*second);
  advance(500);
  EXPECT_EQ(*secondCount, 1);
  EXPECT_FALSE(music->playing());
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->playing());
  // Only the new sound is left: the music was stopped, and the other two ran out at 500 ms.
  EXPECT_EQ(backend->liveVoices().size(), 1u);
  EXPECT_EQ(backend->liveVoices()[0].name, "扉の音");
}

TEST_F(SoundTest, ChannelsOutliveTheirSystemSafely) {
  const auto channel = sound("Beep").play(0, 10);
  // The clock moves without a poll, so the position of 100 has to be worked out when the system
  // goes away or later, not taken from an earlier poll.
  clock.advance(100);
  // The backend goes with the system, so the fixture's raw pointer must not be used after this.
  system.reset();
  EXPECT_FALSE(channel->playing());
  EXPECT_DOUBLE_EQ(channel->position(), 100);
  // With no system behind the channel, both calls have to return without reaching for it.
  channel->stop();
  channel->setSoundTransform(SoundTransform{0.5});
}

TEST_F(SoundTest, AMissingSoundIsSilentAndToldOnce) {
  struct Case {
    const char* what;
    const SymbolDef* symbol;
    const char* told;
  };
  // The lookup does not pass the unknown name on, so the message for it has empty quotes.
  const Case cases[] = {
      {"unknown name", library.find("存在しない音"), "\"\" is not in the library"},
      {"not a sound", library.find("Picture"), "\"Picture\" is not a sound"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::testing::internal::CaptureStderr();
    // Three separate Sound objects share one message, so the memory of having told it cannot lie
    // in the Sound.
    for (int i = 0; i < 3; ++i) {
      const Sound silent(c.symbol, *system);
      EXPECT_TRUE(silent.silent());
      EXPECT_EQ(silent.length(), 0);
      const auto channel = silent.play(0, 0, SoundTransform{0.4});
      // Even a silent sound gives a channel, so callers can use the result without a null check.
      ASSERT_TRUE(channel);
      EXPECT_FALSE(channel->playing());
      EXPECT_EQ(channel->soundTransform().volume, 0.4);
      channel->stop();
    }
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    // The first newline being the last character means exactly one line. On empty output both
    // sides would be npos and equal, so it takes the check above to rule that out.
    EXPECT_EQ(told.find('\n'), told.size() - 1) << told;
  }
  // Letting time pass would also bring out a start that was merely delayed.
  advance(10000);
  EXPECT_TRUE(backend->starts().empty());
}

TEST_F(SoundTest, ASoundByNameWithoutARuntimeIsSilent) {
  ::testing::internal::CaptureStderr();
  // No system is passed in, and the fixture's own is not a runtime this constructor could find.
  const Sound orphan("Beep");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("\"Beep\""), std::string::npos);
  EXPECT_EQ(orphan.name(), "Beep");
  EXPECT_TRUE(orphan.silent());
  EXPECT_FALSE(orphan.play()->playing());
}

TEST_F(SoundTest, LengthComesFromTheDefinition) {
  EXPECT_EQ(sound("Beep").length(), 500);
  EXPECT_EQ(sound("扉の音").length(), 1200);
  EXPECT_EQ(sound("扉の音").name(), "扉の音");
}

// A long headless play starts sounds without end: the records keep their latest entries and no more than twice
// kKept, and what started since a mark is still told whole.
TEST(RecordingBackend, KeepsItsLatestEntriesAndCountsTheRest) {
  RecordingAudioBackend backend;
  // This is well over twice the number kept, so the records must be trimmed along the way.
  constexpr std::size_t kMany = 5 * RecordingAudioBackend::kKept + 3;
  std::size_t mark = 0;
  for (std::size_t i = 0; i < kMany; ++i) {
    // Taken just before the last two starts, which are the ones expected back from the mark.
    if (i + 2 == kMany) mark = backend.startCount();
    const VoiceId id = static_cast<VoiceId>(i + 1);
    VoiceStart voice;
    voice.id = id;
    voice.name = "Beep" + std::to_string(i);
    backend.start(voice);
    backend.setVolume(id, 0.5);
    backend.stop(id);
    // Checked at every step, because a record that grew too far and was trimmed later would look
    // right at the end.
    ASSERT_LE(backend.starts().size(), 2 * RecordingAudioBackend::kKept);
    ASSERT_LE(backend.volumeChanges().size(), 2 * RecordingAudioBackend::kKept);
    ASSERT_LE(backend.stops().size(), 2 * RecordingAudioBackend::kKept);
  }
  // The count covers every start, not just those still held, so a mark keeps its meaning after a
  // trim.
  EXPECT_EQ(backend.startCount(), kMany);
  EXPECT_GE(backend.starts().size(), RecordingAudioBackend::kKept);
  const auto since = backend.startedSince(mark);
  ASSERT_EQ(since.size(), 2u);
  EXPECT_EQ(since[0].name, "Beep" + std::to_string(kMany - 2));
  EXPECT_EQ(since[1].name, "Beep" + std::to_string(kMany - 1));
  EXPECT_TRUE(backend.startedSince(backend.startCount()).empty());
  EXPECT_TRUE(backend.liveVoices().empty());
}

}  // namespace
}  // namespace rt
