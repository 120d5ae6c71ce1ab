/*
 * Checks the probe that reports on a running game in strings. The play-screen fixture puts the
 * game on a section and step, and the probe on the same runtime must then name the scene, section,
 * meters, flags and choices, and the path to tap next. An index out of range, or no path to offer,
 * gives nullopt. The last test needs no screen: it compares the loaded library with the child
 * names, labels and frame numbers the code relies on.
 */
#include "PlayScreenTest.h"
#include "app/GameProbeImpl.h"
#include "runtime/library/Library.h"

namespace veltrana::testing {
namespace {

using Probe = PlayScreenTest;

TEST_F(Probe, AnswersAsAPlayerSeesThePlayScreen) {
  GameProbeImpl probe(*runtime);
  EXPECT_EQ(probe.query("scene", {}), "title") << "Main always opens its title first";
  EXPECT_EQ(probe.nextPath(), std::nullopt);
  // The second argument is the step on the route, which the "step" query gives back below as "2".
  standAt(kChoice, 2);
  playShown();
  flags().setObjStat("PENSTAND", 2);
  EXPECT_EQ(probe.query("scene", {}), "game");
  EXPECT_EQ(probe.query("section", {}), "5");
  EXPECT_EQ(probe.query("page", {}), "0");
  EXPECT_EQ(probe.query("chapter", {}), "0");
  EXPECT_EQ(probe.query("step", {}), "2");
  EXPECT_EQ(probe.query("giwaku", {"0"}), "20");
  // There are two meters, 0 and 1, so index 2 is the first out of range.
  EXPECT_EQ(probe.query("giwaku", {"2"}), std::nullopt);
  EXPECT_EQ(probe.query("flag", {"PENSTAND"}), "2");
  EXPECT_EQ(probe.query("item", {"0"}), "0");
  main->setMainSound(3);
  EXPECT_EQ(probe.query("music", {}), "3");
  EXPECT_EQ(probe.query("board", {}), "选哪个？");
  EXPECT_EQ(probe.pathRoot("game"), scene.get());
  EXPECT_EQ(probe.pathRoot("section"), scene->section);
  EXPECT_EQ(probe.nextPath(), std::nullopt) << "the choices take every tap";
  // The choices are not counted as soon as the screen is shown, so frames run until they are; the
  // bound of 60 ends the wait if they never come.
  for (int i = 0; i < 60 && probe.query("choices", {}) != "3"; ++i) frame();
  EXPECT_EQ(probe.query("choices", {}), "3");
  // choicePath counts from 1 but the children are named from 0, so choice 2 is sentakushi1; choice
  // 4 lies past the three on offer.
  EXPECT_EQ(probe.choicePath(2), "game.sentakushi_pop.sentakushi1");
  EXPECT_EQ(probe.choicePath(4), std::nullopt);
}

TEST_F(Probe, PointsAtTheBoardThenTheTapField) {
  GameProbeImpl probe(*runtime);
  standAt(kEffects);
  playShown();
  EXPECT_EQ(probe.nextPath(), "game.tap_field");
  // The old screen is ended and taken off main before the next is built, so the answer below is
  // about the new section.
  scene->_remove();
  main->removeChild(scene.get());
  standAt(kPlain);
  playShown();
  EXPECT_EQ(probe.nextPath(), "game.serif_board");
}

// Every child, frame and label the play screen's code names is in the library.
TEST_F(Probe, TheLibraryHoldsWhatTheCodeNames) {
  auto problems = runtime->library().unresolvedChildren([&](std::string_view n) { return runtime->symbols().registered(n); });
  // Compared with an empty list rather than tested for emptiness, so a failure prints the names
  // that did not resolve.
  EXPECT_EQ(problems, std::vector<std::string>{});
  const rt::Library& lib = runtime->library();
  const auto childNames = [&](const char* symbol) {
    std::vector<std::string> names;
    for (const auto& c : lib.find(symbol)->children) names.push_back(c.name);
    return names;
  };
  const std::vector<std::string> game = childNames("GameScene");
  for (const char* name :
       {"section_outer", "tap_field", "serif_board", "sentakushi_pop", "info_bar", "item_panel", "itemGet_pop",
        "timeLimit_board", "phone_btn", "phone_pop", "phone_pop2", "kaihi_pop", "badEnd_pop", "end_pop", "blackFade_pop",
        "clear_pop", "continue_pop", "dayStart_pop", "timeAttack_pop", "save_mc", "setting_pop", "playEnd_pop",
        "tuto_pop", "sctSelect_pop", "log_pop", "right_btn", "left_btn", "down_btn", "close_btn", "loading", "icon1",
        "waku1"})
    EXPECT_NE(std::find(game.begin(), game.end(), name), game.end()) << name;
  for (const char* label : {"start", "in", "out"}) EXPECT_TRUE(lib.find("SceneLoading")->frameOfLabel(label)) << label;
  // Frame 15 of the loading clip switches screens. "out" must start no later than that to run into
  // it, and "in" must start beyond it, so that opening a screen does not switch again on the way
  // to frame 31.
  EXPECT_LE(*lib.find("SceneLoading")->frameOfLabel("out"), 15);
  EXPECT_GT(*lib.find("SceneLoading")->frameOfLabel("in"), 16);
  EXPECT_EQ(lib.find("SceneLoading")->frames, 31);
  EXPECT_EQ(lib.find("SentakushiPop")->frames, SentakushiPop::END_FRAME);
  // A popup sent to CLOSE has to play forward into FADE_FRAME, so the label must come before it.
  EXPECT_LT(*lib.find("SentakushiPop")->frameOfLabel("CLOSE"), SentakushiPop::FADE_FRAME);
  EXPECT_EQ(lib.find("SerifBoard")->frames, 2);
  EXPECT_EQ(lib.find("Sentakushi")->frames, 2);
  for (const char* name : {"serif_text", "charaName_text", "name_waku", "next_mark"})
    EXPECT_NE(std::find_if(lib.find("SerifBoard")->children.begin(), lib.find("SerifBoard")->children.end(),
                           [&](const rt::ChildDef& c) { return c.name == name; }),
              lib.find("SerifBoard")->children.end())
        << name;
}

}  // namespace
}  // namespace veltrana::testing
