#include "PlayScreenTest.h"
#include "core/ItemPanel.h"
#include "phone/PhoneBtn.h"

namespace veltrana::testing {
namespace {

using Effects = PlayScreenTest;

// 0.5 s is 15 frames: the page moves on at the 16th, or 10 frames later with the phone fully open for 10.
TEST_F(Effects, APauseMovesThePageOnByItself) {
  for (int phoneFrames : {0, 10}) {
    SCOPED_TRACE(phoneFrames);
    standAt(kEffects);
    build();
    if (phoneFrames) {
      scene->openPhonePop();
      frame(PhoneBtn::MOVE_CNT_MAX);  // its opening run
    }
    scene->_start();
    for (int f = 1; f < 16 + phoneFrames; ++f) {
      if (f == phoneFrames + 1) scene->closePhonePop();
      frame();
      ASSERT_EQ(page(), 0) << "frame " << f;
    }
    frame();
    EXPECT_EQ(page(), 1);
    scene->_remove();
  }
}

// The 2 s pause ends under a 3 s shake: that advance is refused, and the end of the shake asks for none.
TEST_F(Effects, APauseUnderALongerShakeWaitsForATap) {
  standAt(kEffects);
  play();
  frame(16);
  ASSERT_EQ(page(), 1);
  frame(70);
  EXPECT_EQ(scene->sleepFlg, 0);
  EXPECT_EQ(scene->vibFlg, 1);
  EXPECT_LE(std::abs(scene->x), 3);
  EXPECT_LE(std::abs(scene->y), 3);
  tapAt(320, 300);
  EXPECT_EQ(page(), 1) << "taps are refused while it shakes";
  frame(30);
  EXPECT_EQ(scene->vibFlg, 0);
  EXPECT_EQ(scene->x, 0);
  EXPECT_EQ(scene->y, 0);
  frame(60);
  EXPECT_EQ(page(), 1);
  tapAt(320, 300);
  EXPECT_EQ(page(), 2);
}

TEST_F(Effects, AZoomKeepsItsPointInPlace) {
  standAt(kEffects);
  play();
  scene->section->loadPage(2);
  auto& outer = child("section_outer");
  for (int f = 1; f <= 30; ++f) {
    frame();
    const rt::Point p = outer.localToGlobal({320, 420});
    ASSERT_NEAR(p.x, 320, 1e-6) << "frame " << f;
    ASSERT_NEAR(p.y, 420, 1e-6) << "frame " << f;
  }
  EXPECT_NEAR(outer.scaleX, 1.5, 1e-9);
  EXPECT_EQ(page(), 2);
  frame();
  EXPECT_EQ(page(), 3);
  EXPECT_EQ(outer.scaleX, 1);
  EXPECT_EQ(outer.x, 0);
}

TEST_F(Effects, TheBoardAndMarkStandLowerUntilAnAdHasLoaded) {
  shell.offset = -40;
  standAt(kPlain);
  play();
  auto& mark = child("save_mc");
  frame();
  EXPECT_EQ(scene->serif_board->y, 600 + 40 + GameScene::NO_AD_SHIFT);
  EXPECT_EQ(mark.y, 540 + 40 + GameScene::NO_AD_SHIFT);
  EXPECT_EQ(child("close_btn").y, 90 - 40);
  shell.gate = true;
  frame();
  EXPECT_EQ(scene->serif_board->y, 640);
  EXPECT_EQ(mark.y, 580);
}

// In a room the item panel keeps clear of the board and its name plate while a line shows, and of the footer ad
// once it shows; it stands on the stage in both layouts.
TEST_F(Effects, InARoomTheItemPanelStandsClearOfTheBoardAndTheFooterAd) {
  constexpr rt::Rect kFooterAd{0, 860, 640, 100};
  standAt(kTapRoom);
  playShown();
  ASSERT_TRUE(scene->section->isNazoSection());
  for (bool line : {false, true}) {
    if (line) scene->openSerifBoard("我", "一句话");
    for (bool ads : {false, true}) {
      SCOPED_TRACE(std::string(line ? "a line" : "no line") + (ads ? ", ads" : ", no ads"));
      shell.gate = ads;
      frame();
      // The panel itself, not the list that slides out above it when touched.
      const auto& at = child<rt::MovieClip>("item_panel");
      const rt::Rect panel{at.x, at.y, at.symbol()->width, at.symbol()->height};
      EXPECT_TRUE(panel.y >= 0 && panel.bottom() <= 960);
      if (line) {
        EXPECT_FALSE(panel.overlaps(scene->serif_board->getBounds(nullptr)));
      }
      if (ads) {
        EXPECT_FALSE(panel.overlaps(kFooterAd));
      }
    }
  }
  // With its list out the panel stays put: risen, the list would cover the room's arrows.
  auto& itemPanel = child<ItemPanel>("item_panel");
  itemPanel._enter();
  frame(ItemPanel::OPEN_FRAME);
  ASSERT_TRUE(itemPanel._isActive());
  const rt::Rect list = itemPanel.getChildByName("itemList")->getBounds(nullptr);
  for (const char* arrow : {"left_btn", "right_btn"}) {
    EXPECT_FALSE(list.overlaps(child(arrow).getBounds(nullptr))) << arrow;
  }
}

}  // namespace
}  // namespace veltrana::testing
