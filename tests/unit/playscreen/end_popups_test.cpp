#include "PlayScreenTest.h"
#include "screens/BadEndPop.h"
#include "screens/EndPop.h"
#include "screens/PlayEndPop.h"

namespace veltrana::testing {
namespace {

using EndPopups = PlayScreenTest;

constexpr double kOffStage = 5000;

// A screen in chapter 6 keeps the ending popup; one at a chapter's first section keeps the day card.
TEST_F(EndPopups, ClosedPopupsWaitHiddenAndOffTheStage) {
  const struct {
    int sctNo;
    int chapter;
    std::vector<const char*> popups;
  } screens[] = {
      {kEnding, 6, {"end_pop", "badEnd_pop", "kaihi_pop", "clear_pop", "timeAttack_pop", "blackFade_pop",
                    "continue_pop", "setting_pop", "log_pop", "sctSelect_pop", "playEnd_pop", "tuto_pop"}},
      {kDay, 1, {"dayStart_pop"}},
  };
  for (const auto& s : screens) {
    standAt(s.sctNo, 0, s.chapter);
    build();
    for (const char* name : s.popups) {
      const auto& pop = child(name);
      EXPECT_EQ(pop.inspect("stat"), 0) << name;
      EXPECT_FALSE(pop.visible) << name;
      EXPECT_EQ(pop.x, kOffStage) << name;
    }
    scene->_remove();
    main->removeChild(scene.get());
  }
}

// In replay neither end popup leads anywhere: the close button above it opens the quit popup.
TEST_F(EndPopups, InReplayTheCloseButtonStandsAboveTheEndPopupAndOpensTheQuitPopup) {
  main->tutoFlg = 1;
  const struct {
    int sctNo;
    int chapter;
    const char* popup;
  } ends[] = {{kBadEnd, 0, "badEnd_pop"}, {kEnding, 6, "end_pop"}};
  for (const auto& e : ends) {
    SCOPED_TRACE(e.popup);
    standAt(e.sctNo, 0, e.chapter);
    playShown(GameScene::PLAY_MODE_REPLAY);
    tapThrough(5);
    auto& pop = child(e.popup);
    for (int i = 0; i < 300 && pop.inspect("stat") != 2; ++i) frame();
    ASSERT_EQ(pop.inspect("stat"), 2);
    auto& close = child("close_btn");
    EXPECT_GT(scene->getChildIndex(&close), scene->getChildIndex(&pop));
    EXPECT_LT(scene->getChildIndex(&close), scene->getChildIndex(scene->playEnd_pop));
    tap(close);
    EXPECT_EQ(scene->playEnd_pop->stat, 1);
    scene->_remove();
    main->removeChild(scene.get());
  }
}

// A suspicion result opened as the black fade turns the page is read over the fade as it lifts.
TEST_F(EndPopups, TheSuspicionResultStandsAboveTheBlackFade) {
  build();
  EXPECT_GT(scene->getChildIndex(&child("kaihi_pop")), scene->getChildIndex(&child("blackFade_pop")));
}

}  // namespace
}  // namespace veltrana::testing
