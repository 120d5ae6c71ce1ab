#include "RetryTest.h"
#include "core/GameScene.h"
#include "core/PlayScreenClasses.h"
#include "core/props/PropClasses.h"
#include "screens/KakuninPop.h"
#include "screens/MapSectionBtn.h"

namespace veltrana::testing {
namespace {

// The play screen holds the real list and backlog, started with itself as their owner.
class PlayScreenWiringTest : public RetryTest {
 protected:
  std::vector<std::string> libraryFiles() const override {
    return {"main.json", "sounds.json", "props.json", "gamescene.json", "popups.json", "phone.json", "retry.json"};
  }
  void registerClasses() override {
    registerPropClasses(runtime->symbols());
    registerPlayScreenClasses(runtime->symbols());
  }

  void SetUp() override {
    RetryTest::SetUp();
    runtime->stage().addChild(main);
    route({0, 2, 3, 4}, 0);
    main->tutoFlg = 1;  // the tutorial has been seen: nothing lies over the popups
    for (int step = 0; step <= 3; ++step) {
      main->sectionNo = main->sequenceArray[static_cast<std::size_t>(step)];
      main->saveSectionData(main->sectionNo);
    }
    scene = rt::make<GameScene>(*main, GameScene::PLAY_MODE_STORY, &shell, fixtureRegistry());
    main->addChild(scene);
    scene->_start();
    step(15);
    // The quit popup, laid over the list and the backlog, is not yet hidden while closed; out of the way here.
    static_cast<rt::DisplayObject*>(scene->getChildByName("playEnd_pop"))->visible = false;
  }
  void TearDown() override {
    scene.reset();
    RetryTest::TearDown();
  }

  void step(int n) { frames(n, [] {}); }
  void tap(const rt::DisplayObject& o) {
    const rt::Rect r = o.getBounds(nullptr);
    runtime->input().touchDown({r.x + r.width / 2, r.y + r.height / 2});
    runtime->input().touchUp({r.x + r.width / 2, r.y + r.height / 2});
    step(1);
  }

  std::shared_ptr<GameScene> scene;
};

TEST_F(PlayScreenWiringTest, AConfirmedRowRestartsPlayAtItsStep) {
  ASSERT_EQ(scene->section->sctNo, 4);
  scene->openSctSelectPop(0);
  step(11);
  SctSelectPop& list = *scene->sctSelect_pop;
  ASSERT_EQ(list.stat, 2);
  MapSectionBtn* row = list.sctBtnArray()[1];
  ASSERT_EQ(row->getSectionNo(), 2);
  tap(*row);
  auto& kakunin = *list.getChild<KakuninPop>("kakunin_pop");
  ASSERT_EQ(kakunin.stat, 1);
  tap(*kakunin.getChildByName("yes_btn"));
  EXPECT_EQ(main->sequenceNo, 1);
  step(16);
  // The screen leaves through its loading clip; the next play screen loads that step's snapshot.
  scene.reset();
  main->removeChildren();
  auto next = rt::make<GameScene>(*main, GameScene::PLAY_MODE_STORY, &shell, fixtureRegistry());
  EXPECT_EQ(next->section->sctNo, 2);
  EXPECT_EQ(main->sequenceNo, 1);
}

TEST_F(PlayScreenWiringTest, AutomaticModeRestartsAtTheNewestRetryPoint) {
  scene->openSctSelectPop(1);
  step(106);
  EXPECT_EQ(main->sequenceNo, 3);
  EXPECT_EQ(scene->sctSelect_pop->autoSelectSctNo, 4);
  EXPECT_EQ(scene->moveSceneNo, Main::SCENE_GAME) << "the screen is on its way out";
}

TEST_F(PlayScreenWiringTest, BacklogShowsThePlayScreensCurrentSection) {
  scene->openLogPop();
  step(11);
  LogPop& log = *scene->log_pop;
  EXPECT_EQ(log.stat, 2);
  EXPECT_EQ(log.logTextArray, (std::vector<std::string>{"门铃响了。", "谁啊？", "", "选哪个？", "手机响了。"}));
  tap(*log.getChildByName("close_btn"));
  EXPECT_EQ(log.stat, 3);
}

}  // namespace
}  // namespace veltrana::testing
