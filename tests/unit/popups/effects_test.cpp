/*
 * Places story effect clips on the scene and steps them to see when they show, sound and stop.
 * place() creates a clip by its symbol name, and the tests then drive it by frames or taps. A
 * table covers the clips that run once; the other tests cover playback with effects switched off
 * and the clips that concern touch or wait to be started.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "screens/effects/EnshutsuImaTansaku.h"
#include "screens/effects/EnshutsuNeKorekara.h"
#include "screens/effects/EnshutsuSotoAme.h"
#include "screens/effects/EnshutsuZerlFlash4.h"
#include "screens/effects/ItemDispDvd.h"
#include "screens/effects/ItemDispMazuDish.h"
#include "screens/effects/ItemDispUsagiHead.h"
#include "screens/effects/Symbol46.h"
#include "screens/effects/Symbol54.h"
#include "screens/effects/TapArea.h"
#include "screens/effects/ZerlSoumatouAnime.h"

namespace veltrana::testing {
namespace {

class EffectsTest : public PopupTest {
 protected:
  // The effect as the authors placed it: built when the story frame holding it is shown.
  rt::MovieClip& place(const char* symbol) {
    auto clip = runtime->symbols().create(symbol);
    scene->addChild(clip);
    return *clip->asClip();
  }
};

// A row gives the frame the clip stops on and the frames its sound starts on. With soundFrames
// empty, a single sound fails the row.
struct OneShot {
  const char* symbol;
  int lastFrame;
  const char* sound;
  double volume;
  std::vector<int> soundFrames;
};

TEST_F(EffectsTest, OneShotEffectsRunOnceSoundOnTheirFramesAndHoldTheirLastPicture) {
  const OneShot cases[] = {
      {ItemDispDvd::SYMBOL, 12, "ItemDispSound", 1.0, {2}},
      {ItemDispUsagiHead::SYMBOL, 12, "", 0, {}},
      {ItemDispMazuDish::SYMBOL, 12, "ItemDispSound", 1.0, {1}},
      {ZerlSoumatouAnime::SYMBOL, 241, "SoumatouSound", 1.0, {9, 74, 138, 203}},
      {EnshutsuNeKorekara::SYMBOL, 250, "TearDropSound", 1.5, {35}},
      {EnshutsuImaTansaku::SYMBOL, 160, "", 0, {}},
      {EnshutsuZerlFlash4::SYMBOL, 133, "", 0, {}},
      {EnshutsuSotoAme::SYMBOL, 47, "", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    // Empties the record, so that a sound from the row before is not charged to this clip.
    sounds();
    std::vector<int> soundedOn;
    auto& clip = place(c.symbol);
    EXPECT_FALSE(clip.visible) << "hidden on its first frame";
    // Sounds started while the clip is being placed belong to frame 1, as in the ItemDispMazuDish
    // row.
    for (const auto& s : sounds()) {
      EXPECT_EQ(s, (std::pair<std::string, double>{c.sound, c.volume}));
      soundedOn.push_back(clip.currentFrame());
    }
    frame();
    EXPECT_TRUE(clip.visible) << "shown one frame after its story frame";
    // Sounds are read before the next step, so they are booked on the frame that started them. The
    // 60 extra frames would expose a clip that loops or sounds again after its last frame.
    for (int i = 0; i < c.lastFrame + 60; ++i) {
      for (const auto& s : sounds()) {
        EXPECT_EQ(s, (std::pair<std::string, double>{c.sound, c.volume}));
        soundedOn.push_back(clip.currentFrame());
      }
      frame();
    }
    EXPECT_EQ(soundedOn, c.soundFrames);
    EXPECT_EQ(clip.currentFrame(), c.lastFrame);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_TRUE(clip.visible);
    scene->removeChild(&clip);
  }
}

TEST_F(EffectsTest, WithEffectsOffTheFlashbackStillRunsSilently) {
  main->soundNgSE = 1;
  main->soundSetSE();
  sounds();
  auto& clip = place(ZerlSoumatouAnime::SYMBOL);
  frame(260);
  EXPECT_EQ(clip.currentFrame(), 241);
  // The four starts still happen, at volume 0: switching effects off mutes them and leaves the
  // timeline's calls in place.
  const auto heard = sounds();
  ASSERT_EQ(heard.size(), 4u);
  for (const auto& s : heard) EXPECT_EQ(s, (std::pair<std::string, double>{"SoumatouSound", 0.0}));
}

TEST_F(EffectsTest, TouchClipsSetTheirPropertyOnce) {
  auto& area = place(TapArea::SYMBOL);
  int touched = 0;
  area.addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++touched; });
  EXPECT_EQ(area.alpha, 0);
  EXPECT_TRUE(area.visible);
  tap(area);
  EXPECT_EQ(touched, 1) << "never seen, yet it takes the touch";

  // Added after the area and moved to the same spot, this clip lies on top of it.
  auto& cover = place(Symbol54::SYMBOL);
  cover.x = area.x = 0;
  cover.y = area.y = 0;
  tap(area);
  EXPECT_EQ(touched, 2) << "the clip on top lets the touch through";

  auto& waiting = place(Symbol46::SYMBOL);
  frame(5);
  EXPECT_FALSE(waiting.visible);
  EXPECT_EQ(waiting.currentFrame(), 1);
  waiting.gotoAndPlay(2);
  EXPECT_TRUE(waiting.visible);
}

}  // namespace
}  // namespace veltrana::testing
