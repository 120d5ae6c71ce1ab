/*
 * Checks music and effects against a recording audio backend that lists voice starts, stops and
 * volumes. Music goes through one main channel and a current track number; effects start separate
 * voices from volume levels shared as statics on Main. The two off settings act differently: the
 * music setting changes the volume of the running voice, while the effects setting changes the
 * shared levels and so reaches only later starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStateTest.h"

namespace veltrana::testing {
namespace {

class SoundTest : public GameStateTest {
 protected:
  // Returns the starts made after mark and moves mark to the end, so that the next call reports
  // only newer ones.
  std::vector<rt::VoiceStart> startsSince(std::size_t& mark) {
    auto starts = audio().startedSince(mark);
    mark = audio().startCount();
    return starts;
  }
};

TEST_F(SoundTest, EveryTrackAndEffectHasALibrarySound) {
  EXPECT_EQ(SoundEffect::all().size(), 74u);
  std::size_t mark = audio().startCount();
  for (SoundEffect* effect : SoundEffect::all()) {
    const auto* symbol = runtime->library().find(effect->name());
    ASSERT_TRUE(symbol && symbol->base == "Sound") << effect->name();
    effect->play(Main::soundTransform100);
    const auto starts = startsSince(mark);
    ASSERT_EQ(starts.size(), 1u) << effect->name();
    EXPECT_EQ(starts[0].name, effect->name());
    EXPECT_EQ(starts[0].offsetMs, 0);
    EXPECT_EQ(starts[0].plays, 1);
  }
  EXPECT_EQ(Main::clickSound.name(), "ClickSound");
  EXPECT_EQ(Main::bathSound0.name(), "BathSound0");
  // Each number differs from the one before, so each call must start a track; asking for the
  // current track again would start nothing.
  for (int track = 1; track <= 21; ++track) {
    main->setMainSound(track);
    const auto starts = startsSince(mark);
    ASSERT_EQ(starts.size(), 1u) << track;
    EXPECT_EQ(starts[0].name, "Main" + std::to_string(track) + "Sound");
  }
}

TEST_F(SoundTest, ChoosingTheMusic) {
  struct Start {
    std::string name;
    double offsetMs;
    bool operator==(const Start&) const = default;
  };
  struct Case {
    const char* name;
    std::vector<int> calls;
    std::vector<Start> starts;
    std::size_t stops;
    int current;
  };
  // Tracks have their own start offsets in ms. 99 asks for a restart and is not stored as the
  // current track: {7, 99} stops track 7 once, starts it again at 50 and leaves 7 current. The
  // number 50 has no sound but is stored, and 99 then has nothing to restart, so {4, 50, 99} ends
  // with one start and one stop.
  const Case cases[] = {
      {"the same track goes on", {21, 21}, {{"Main21Sound", 45}}, 0, 21},
      {"silence twice stops once", {3, 0, 0}, {{"Main3Sound", 100}}, 1, 0},
      {"99 restarts the current track", {7, 99}, {{"Main7Sound", 50}, {"Main7Sound", 50}}, 1, 7},
      {"99 before any track does nothing", {99}, {}, 0, 0},
      {"99 after silence does nothing", {6, 0, 99}, {{"Main6Sound", 78}}, 1, 0},
      {"a change starts from the offset", {1, 2}, {{"Main1Sound", 50}, {"Main2Sound", 30}}, 1, 2},
      {"an unknown number stops the music", {4, 50, 99}, {{"Main4Sound", 0}}, 1, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The current track outlives a call, so each case needs a fresh run: track 21 left from the
    // first case would add a stop to the second.
    boot();
    const std::size_t stopsBefore = audio().stops().size();
    for (int n : c.calls) main->setMainSound(n);
    std::vector<Start> starts;
    for (const auto& s : audio().starts()) {
      EXPECT_EQ(s.plays, 30000);
      EXPECT_EQ(s.volume, 0.7);
      starts.push_back({s.name, s.offsetMs});
    }
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(audio().stops().size() - stopsBefore, c.stops);
    EXPECT_EQ(main->mainSoundFlg, c.current);
  }
}

TEST_F(SoundTest, MusicOffStartsSilentlyAndComesBackWithoutARestart) {
  main->soundNgBGM = 1;
  main->soundSetBGM();
  EXPECT_EQ(stored("veltrana")["soundNgBGM"], 1);
  main->setMainSound(5);
  ASSERT_EQ(audio().starts().size(), 1u);
  const auto voice = audio().starts()[0].id;
  // The voice runs at volume 0 rather than not at all. Switching the music on then only has to
  // raise the volume, and no second start is needed.
  EXPECT_EQ(audio().starts()[0].volume, 0);
  main->soundNgBGM = 0;
  main->soundSetBGM();
  EXPECT_EQ(audio().starts().size(), 1u);
  EXPECT_EQ(audio().volume(voice), 0.7);
}

TEST_F(SoundTest, LevelsAboveOneStayDistinct) {
  struct Case {
    // A pointer, because the effects setting changes the volume of these shared levels in place
    // and a copy would keep the old value.
    rt::SoundTransform* level;
    double volume;
  };
  const Case cases[] = {
      {&Main::soundTransform30, 0.3},  {&Main::soundTransform50, 0.5},   {&Main::soundTransform70, 0.7},
      {&Main::soundTransform100, 1},   {&Main::soundTransform150, 1.5},  {&Main::soundTransform200, 2},
      {&Main::soundTransform250, 2.5}, {&Main::clickSoundTransform, 1},
  };
  for (bool off : {false, true}) {
    main->soundNgSE = off;
    main->soundSetSE();
    EXPECT_EQ(stored("veltrana")["soundNgSE"], off ? 1 : 0);
    for (const Case& c : cases) {
      Main::popOpenSound.play(*c.level);
      // Volumes above 1 must pass through unclamped, or 1.5, 2 and 2.5 would sound alike.
      EXPECT_EQ(audio().starts().back().volume, off ? 0 : c.volume);
    }
  }
}

TEST_F(SoundTest, AnEffectKeepsTheVolumeItStartedWith) {
  const auto voice = Main::horrorSound.play(Main::soundTransform150)->voice();
  EXPECT_EQ(audio().starts().back().volume, 1.5);
  main->soundNgSE = 1;
  main->soundSetSE();
  // The running voice keeps 1.5 although its level now stands at 0; the next start from the same
  // level is silent.
  EXPECT_EQ(audio().volume(voice), 1.5);
  Main::horrorSound.play(Main::soundTransform150);
  EXPECT_EQ(audio().starts().back().volume, 0);
}

TEST_F(SoundTest, SilencingAndRestoringFollowTheSettingsAndStoreNothing) {
  struct Case {
    int musicOff;
    int effectsOff;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    SCOPED_TRACE(std::to_string(c.musicOff) + std::to_string(c.effectsOff));
    boot();
    main->soundNgBGM = c.musicOff;
    main->soundNgSE = c.effectsOff;
    main->soundSetBGM();
    main->soundSetSE();
    main->setMainSound(12);
    const auto voice = main->mainChannel->voice();
    // The whole file is compared, so a change to any stored value shows, not just to the two
    // settings.
    const std::string before = readFile(file("veltrana"));

    main->soundOffNoSave();
    EXPECT_EQ(audio().volume(voice), 0);
    EXPECT_EQ(Main::soundTransform250.volume, 0);
    // Restoring obeys the settings: with music off the voice stays at 0 and does not return to
    // 0.7.
    main->soundOnNoSave();
    EXPECT_EQ(audio().volume(voice), c.musicOff ? 0 : 0.7);
    EXPECT_EQ(Main::soundTransform250.volume, c.effectsOff ? 0 : 2.5);
    EXPECT_EQ(readFile(file("veltrana")), before);

    // The background: silence, settings written back unchanged.
    main->soundSetBGM(1);
    // The argument silences without touching the setting, so what is stored is still the player's
    // choice and not the temporary silence.
    main->soundSetSE(1);
    EXPECT_EQ(audio().volume(voice), 0);
    EXPECT_EQ(Main::clickSoundTransform.volume, 0);
    EXPECT_EQ(stored("veltrana")["soundNgBGM"], c.musicOff);
    EXPECT_EQ(stored("veltrana")["soundNgSE"], c.effectsOff);
  }
}

}  // namespace
}  // namespace veltrana::testing
