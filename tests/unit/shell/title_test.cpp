/*
 * Checks the title's opening demo: which buttons a first start shows, when a touch skips ahead,
 * and from when the buttons respond. moviePlayFlg marks the progress, 2 while the demo still runs
 * with buttons already revealed and 3 once it has ended.
 */
#include "ShellTest.h"

namespace veltrana::testing {
namespace {

TEST_F(ShellTest, FirstStartShowsNewGameSettingsAndOwnApps) {
  boot();
  throughDemo();
  EXPECT_TRUE(main().titleScene);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 3);
  for (const char* shownButton : {"title.reset_btn", "title.setting_btn", "title.jisha_btn"}) EXPECT_TRUE(shown(shownButton)) << shownButton;
  for (const char* hidden : {"title.saikai_btn", "title.select_btn", "title.ending_btn"}) EXPECT_FALSE(shown(hidden)) << hidden;
}

}  // namespace
}  // namespace veltrana::testing

namespace veltrana::testing {
namespace {

// Frames after the title's start at which the demo is touched, and whether that skips it.
struct SkipCase {
  const char* name;
  int touchAt;
  bool skips;
};

class DemoSkip : public ShellTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(DemoSkip, OnlyTheEarlyPartSkipsAndEveryButtonStillComes) {
  boot();
  // The first eight frames pass the frame rate probe, so touchAt counts from the demo's start.
  frames(8 + GetParam().touchAt);
  const int before = find<rt::MovieClip>("title.demo_mc")->currentFrame();
  tap(*find("title.demo_mc"));
  const int after = find<rt::MovieClip>("title.demo_mc")->currentFrame();
  // Playing on may move the clip by one frame during the tap, so just a larger jump counts as a
  // skip.
  EXPECT_EQ(after > before + 1, GetParam().skips) << before << " -> " << after;
  tap(*find("title.demo_mc"));
  // A second touch must not jump past frame 261, or past the next frame if the clip is already
  // beyond that.
  EXPECT_LE(find<rt::MovieClip>("title.demo_mc")->currentFrame(), std::max(after + 1, 261));
  frames(120);
  EXPECT_EQ(main().titleScene->moviePlayFlg, 3);
  for (const char* b : {"title.reset_btn", "title.setting_btn", "title.jisha_btn"}) EXPECT_TRUE(shown(b)) << b;
  EXPECT_EQ(session->runtime().stage().frameRate(), Main::FRAME_RATE);
}

INSTANTIATE_TEST_SUITE_P(Touches, DemoSkip,
                         ::testing::Values(SkipCase{"OnceTheLoadingClipHasGone", 20, true}, SkipCase{"Midway", 150, true},
                                           SkipCase{"AfterTheSkippablePart", 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, RevealedButtonsWaitForTheDemosEnd) {
  boot();
  frames(8 + 250);
  ASSERT_TRUE(shown("title.reset_btn"));
  ASSERT_EQ(main().titleScene->moviePlayFlg, 2);
  tap(*find("title.reset_btn"));
  EXPECT_EQ(main().titleScene->moveSceneNo, Main::SCENE_TITLE);
  // Twice the 15 frames a new game needs to replace the title, so a late scene change would show.
  frames(30);
  EXPECT_FALSE(main().gameScene);
}

}  // namespace
}  // namespace veltrana::testing
