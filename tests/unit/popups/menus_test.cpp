/*
 * Exercises the settings, quit and tutorial popups, which fade in and out by their play_loop
 * instead of a timeline. Their states run 0 closed, 1 opening, 2 open, 3 closing, and a fade
 * changes state on its eleventh step, so loop(pop, 11) completes one. Buttons ask the owning
 * screen to close, and a test plays that screen by calling _close itself or through a reaction.
 * Settings live in main and its save object, so every settings popup on the same main sees them.
 */
#include <gtest/gtest.h>

#include "PopupTest.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/TextField.h"
#include "screens/PlayEndPop.h"
#include "screens/SettingPop.h"
#include "screens/TutoPop.h"

namespace veltrana::testing {
namespace {

using Calls = std::vector<std::string>;
using Sounds = std::vector<std::pair<std::string, double>>;

class MenusTest : public PopupTest {
 protected:
  // The owner is a parameter because the title and the play screen each have a settings popup; the
  // name keeps the two apart.
  SettingPop& settings(SettingOwner& owner, const std::string& name = "setting_pop") {
    auto& pop = add<SettingPop>("SettingPop", name);
    pop._start(owner, *main, shell);
    return pop;
  }
  PlayEndPop& quit() {
    auto& pop = add<PlayEndPop>("PlayEndPop", "playEnd_pop");
    pop._start(*scene, shell);
    return pop;
  }
  template <class T>
  static void loop(T& pop, int n) {
    // Steps the popup alone, without advancing the runtime's frames.
    for (int i = 0; i < n; ++i) pop.play_loop();
  }
  static rt::MovieClip& part(rt::MovieClip& pop, const char* name) { return *pop.getChild<rt::MovieClip>(name); }
};

TEST_F(MenusTest, EachFadeTakesTenFramesAndChangesStateOnTheEleventh) {
  struct Case {
    const char* name;
    FadePop* pop;
    // The fades don't start alike: settings and quit are at 0.1 right after opening, the tutorial
    // at 0.
    double openingAlpha;
    std::function<void()> open;
  };
  auto& s = settings(*scene);
  auto& q = quit();
  auto& t = add<TutoPop>("TutoPop", "tuto_pop");
  t._start(*scene);
  const Case cases[] = {
      {"settings", &s, 0.1, [&] { s._open(); }},
      {"quit", &q, 0.1, [&] { q._open(0); }},
      {"tutorial", &t, 0, [&] { t._open(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FadePop& pop = *c.pop;
    pop.x = 5000;
    c.open();
    EXPECT_EQ(pop.stat, 1);
    EXPECT_EQ(pop.x, 0);
    EXPECT_DOUBLE_EQ(pop.alpha, c.openingAlpha);
    loop(pop, 10);
    EXPECT_EQ(pop.stat, 1);
    // Ten steps add 1 in all, so settings and quit stand at 1.1 here; the eleventh step sets alpha
    // to exactly 1. The tolerance covers the rounding of repeated additions.
    EXPECT_NEAR(pop.alpha, c.openingAlpha + 1, 1e-9);
    c.open();
    // An accepted opening would have started the step count again.
    EXPECT_EQ(pop.cnt, 10) << "an opening while not closed is ignored";
    loop(pop, 1);
    EXPECT_EQ(pop.stat, 2);
    EXPECT_EQ(pop.alpha, 1);
    pop._close();
    loop(pop, 10);
    EXPECT_EQ(pop.stat, 3);
    EXPECT_TRUE(pop.visible);
    loop(pop, 1);
    EXPECT_EQ(pop.stat, 0);
    EXPECT_FALSE(pop.visible);
    EXPECT_EQ(pop.x, 5000);
    EXPECT_EQ(pop.alpha, 0);
  }
}

TEST_F(MenusTest, PlacedOnAScreenTheyStartClosedAndOutOfTheWay) {
  std::vector<std::string> errors;
  // The popups are placed at x = 0 and never started, so the 5000 below comes from their own
  // construction.
  runtime->library().loadText(R"({"symbols": {"Holder": {"size": [640, 960], "children": [
      {"name": "setting_pop", "symbol": "SettingPop", "x": 0, "y": 0},
      {"name": "playEnd_pop", "symbol": "PlayEndPop", "x": 0, "y": 0},
      {"name": "tuto_pop", "symbol": "TutoPop", "x": 0, "y": 0}]}}})",
                              "holder.json", errors);
  ASSERT_TRUE(errors.empty());
  auto holder = runtime->symbols().create("Holder");
  for (const char* name : {"setting_pop", "playEnd_pop", "tuto_pop"}) {
    const auto* pop = holder->asContainer()->getChildByName(name);
    EXPECT_FALSE(pop->visible) << name;
    EXPECT_EQ(pop->x, 5000) << name;
  }
}

TEST_F(MenusTest, TextSpeedButtonsShowOnlyWhereTheyCanMove) {
  auto& pop = settings(*scene);
  const struct {
    int speed;
    bool late;
    bool fast;
  } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
  for (const auto& c : cases) {
    main->textSpeed = c.speed;
    pop._open();
    // Speeds 0 to 2 stand on button frames 1 to 3.
    EXPECT_EQ(part(pop, "textSpeed_btn").currentFrame(), c.speed + 1);
    EXPECT_EQ(part(pop, "late_btn").visible, c.late);
    EXPECT_EQ(part(pop, "fast_btn").visible, c.fast);
    // Needed between rows: an opening is ignored unless the popup is closed.
    pop._remove();
  }
}

TEST_F(MenusTest, TextSpeedStepsAreSavedAndStopAtTheEnds) {
  auto& pop = settings(*scene);
  main->textSpeed = 1;
  pop._open();
  sounds();
  pop._late_btn();
  EXPECT_EQ(main->textSpeed, 0);
  EXPECT_EQ(main->mainSaveObject().number("textSpeed"), 0);
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 1.0}}));
  // Called directly, since at speed 0 the button is hidden; the method has to keep the lower limit
  // by itself.
  pop._late_btn();
  EXPECT_EQ(main->textSpeed, 0);
  EXPECT_TRUE(sounds().empty()) << "no sound at the end of the range";
  tap(part(pop, "fast_btn"));
  tap(part(pop, "fast_btn"));
  EXPECT_EQ(main->textSpeed, 2);
  EXPECT_EQ(main->mainSaveObject().number("textSpeed"), 2);
  EXPECT_FALSE(part(pop, "fast_btn").visible);
  // Same at the upper limit: the button is gone, and the call must leave the speed at 2.
  pop._fast_btn();
  EXPECT_EQ(main->textSpeed, 2);
}

TEST_F(MenusTest, MusicToggleIsStoredAndApplied) {
  auto& pop = settings(*scene);
  main->setMainSound(3);
  const auto track = audio().liveVoices().back().id;
  pop._open();
  tap(part(pop, "bgm_btn"));
  // soundNgBGM is 1 when music is off, and the button then stands on frame 2.
  EXPECT_EQ(main->soundNgBGM, 1);
  EXPECT_EQ(main->mainSaveObject().number("soundNgBGM"), 1);
  EXPECT_EQ(part(pop, "bgm_btn").currentFrame(), 2);
  EXPECT_EQ(audio().volume(track), 0) << "the playing track goes silent at once";
  tap(part(pop, "bgm_btn"));
  EXPECT_EQ(main->soundNgBGM, 0);
  // The -1 makes a voice that no longer exists fail the check, so the track must have gone on
  // playing while muted.
  EXPECT_NEAR(audio().volume(track).value_or(-1), Main::MAIN_VOLUME_STD, 1e-9);
}

TEST_F(MenusTest, EffectsToggleClicksAtTheOldVolumeAndSparesAPlayingEffect) {
  auto& pop = settings(*scene);
  pop._open();
  Main::kaihiSound.play(Main::soundTransform100);
  // The id is taken before the toggle, so the volume of this very voice can be read afterwards.
  const auto playing = audio().liveVoices().back().id;
  sounds();
  tap(part(pop, "se_btn"));
  // The click starts before soundTransform100 changes, so it is heard when effects go off and
  // silent when they come back.
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 1.0}})) << "turning off clicks at the old volume";
  EXPECT_EQ(main->soundNgSE, 1);
  EXPECT_EQ(main->mainSaveObject().number("soundNgSE"), 1);
  EXPECT_EQ(Main::soundTransform100.volume, 0);
  EXPECT_EQ(audio().volume(playing), 1.0) << "an effect already playing keeps its volume";
  tap(part(pop, "se_btn"));
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 0.0}})) << "turning on clicks at the old, silent volume";
  EXPECT_EQ(Main::soundTransform100.volume, 1);
}

TEST_F(MenusTest, TitleAndPlayScreenShareTheSettings) {
  FakeScene title;
  auto& onTitle = settings(title, "title_setting_pop");
  auto& onGame = settings(*scene);
  onTitle._open();
  onTitle._se_btn();
  onTitle._fast_btn();
  // Opened after the changes, because opening is when the buttons take up the stored values.
  onGame._open();
  EXPECT_EQ(part(onGame, "se_btn").currentFrame(), 2);
  EXPECT_EQ(part(onGame, "textSpeed_btn").currentFrame(), main->textSpeed + 1);
  // The close button acts in state 2 alone, so the fade-in has to be completed first.
  loop(onTitle, 11);
  onTitle._close_btn();
  EXPECT_EQ(title.calls, (Calls{"closeSettingPop"})) << "each popup closes through its own screen";
  EXPECT_TRUE(scene->calls.empty());
}

TEST_F(MenusTest, SettingsCloseOnlyWhenFullyOpenAndCarryTheIconAd) {
  auto& pop = settings(*scene);
  pop._open();
  tap(part(pop, "close_btn"));
  // One step after opening the popup is still in state 1, and the tap is dropped.
  EXPECT_TRUE(scene->calls.empty());
  loop(pop, 10);
  EXPECT_TRUE(shell.take().empty());
  loop(pop, 1);
  EXPECT_EQ(shell.take(), (Calls{"set 2 280,600 80x80 40", "start 2"})) << "not tied to the ad gate";
  sounds();
  tap(part(pop, "close_btn"));
  EXPECT_EQ(part(pop, "close_btn").currentLabel(), "TAP");
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 1.0}}));
  EXPECT_EQ(scene->calls, (Calls{"closeSettingPop"}));
  // The scene only notes the request, so the test closes the popup itself; the ad stops at once,
  // before the fade-out has run.
  pop._close();
  EXPECT_EQ(shell.take(), (Calls{"stop 2"}));
}

TEST_F(MenusTest, QuitQuestionFollowsTheMode) {
  auto& pop = quit();
  const struct {
    int mode;
    // Mode 0 asks about the title screen; 1 and 7 get the other question, so the mode is not
    // compared with 1.
    const char* question;
  } cases[] = {{0, "返回标题画面吗？"}, {1, "结束播放\n结局吗？"}, {7, "结束播放\n结局吗？"}};
  for (const auto& c : cases) {
    pop._open(c.mode);
    EXPECT_EQ(pop.getChild<rt::TextField>("msg_text")->text(), c.question);
    pop._remove();
  }
}

TEST_F(MenusTest, QuitAdOnlyWhileTheGateIsOpen) {
  auto& pop = quit();
  const struct {
    bool gate;
    int layout;
    Calls opening;
    Calls open;
  } cases[] = {
      {false, 2, {}, {}},
      {true, 1, {"set 6 170,150 300x250 60"}, {"stop 5", "start 6"}},
  };
  for (const auto& c : cases) {
    shell.gate = c.gate;
    pop._open(0);
    EXPECT_EQ(pop.currentFrame(), c.layout);
    EXPECT_EQ(shell.take(), c.opening);
    loop(pop, 11);
    EXPECT_EQ(shell.take(), c.open);
    pop._close();
    EXPECT_EQ(shell.take(), (Calls{"stop 6"})) << "stopped whatever the gate";
    // Completes the fade-out, without which the next row's opening would be ignored.
    loop(pop, 11);
  }
}

TEST_F(MenusTest, QuitButtonsActDuringTheFades) {
  auto& pop = quit();
  scene->reactions["closePlayEndPop"] = [&] { pop._close(); };
  pop._open(0);
  loop(pop, 4);
  sounds();
  tap(*pop.getChildByName("no_btn"));
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 1.0}}));
  EXPECT_EQ(pop.stat, 3);
  // After four steps alpha is about 0.1 + 0.4 = 0.5, so the first fade-out step leads to 0.4 and
  // not to 0.9.
  const double from = pop.alpha;
  loop(pop, 1);
  EXPECT_NEAR(pop.alpha, from - 0.1, 1e-9) << "the fade-out starts from the current opacity";
  tap(*pop.getChildByName("yes_btn"));
  EXPECT_EQ(sounds(), (Sounds{{"SentakuSound", 1.0}}));
  // The second tap lands in state 3, so yes_btn works even while the popup is closing.
  EXPECT_EQ(scene->calls, (Calls{"closePlayEndPop", "scene.toTitle"}));
}

TEST_F(MenusTest, TutorialCloseButtonActsWheneverShown) {
  auto& pop = add<TutoPop>("TutoPop", "tuto_pop");
  pop._start(*scene);
  EXPECT_FALSE(pop.visible) << "closed: hidden";
  pop._open();
  // Two steps leave the popup in state 1, where the settings popup would still drop the tap.
  loop(pop, 2);
  sounds();
  tap(*pop.getChildByName("close_btn"));
  EXPECT_EQ(sounds(), (Sounds{{"ClickSound", 1.0}}));
  EXPECT_EQ(scene->calls, (Calls{"closeTutoPop"})) << "during the fade-in too";
}

}  // namespace
}  // namespace veltrana::testing
