/*
 * Checks the item panel and the popup for a received item against the item slots in ItemManager.
 * An icon shows frame id + 1, so an empty slot, id 0, rests on frame 1. The panel draws its icons
 * when _open runs and after a list tap, and its list moves through the states 0 closed, 1 opening,
 * 2 open and 3 closing, as the popup does.
 */
#include "InfoBarTest.h"

#include "core/ItemPro.h"

namespace veltrana::testing {
namespace {

ItemManager& items() { return ItemManager::getInstance(); }

class ItemPanelTest : public InfoBarTest {
 protected:
  void SetUp() override {
    InfoBarTest::SetUp();
    playIn(kTapRoom);
    // Both items are added before _open so that it draws them: 3 and 5 fill slots 0 and 1 and give
    // icon frames 4 and 6.
    for (int id : {3, 5}) items().addItem(id);
    panel()._open();
  }
  std::array<int, 6> iconFrames() {
    std::array<int, 6> frames{};
    for (std::size_t k = 0; k < frames.size(); ++k) frames[k] = panel().itemIconArray[k]->currentFrame();
    return frames;
  }
  rt::MovieClip& listIcon(int i) { return clip(panel(), "itemList.item_icon" + std::to_string(i)); }
  // On the panel itself, beside the equipped icon.
  void tapPanel() { tapAt(panel().x + 5, panel().y + 100); }
  void openList() {
    tapPanel();
    ASSERT_GE(framesUntil([&] { return panel().stat == 2; }), 0);
    sounds("ClickSound");
  }
};

TEST_F(ItemPanelTest, IconsShowTheSlotsAndAListTapEquipsBySwap) {
  EXPECT_EQ(iconFrames(), (std::array<int, 6>{4, 6, 1, 1, 1, 1}));
  openList();
  // The tap swaps list slot 1 with the equipped slot 0, so {3, 5} becomes {5, 3} and no item is
  // lost.
  tap(listIcon(1));
  EXPECT_EQ(items().itemArray(), (ItemManager::Slots{5, 3, 0, 0, 0, 0}));
  EXPECT_EQ(iconFrames(), (std::array<int, 6>{6, 4, 1, 1, 1, 1}));
  EXPECT_EQ(panel().stat, 2) << "the list stays open";
  EXPECT_EQ(sounds("ClickSound"), 1);
}

TEST_F(ItemPanelTest, EmptySlotClicksAndChangesNothing) {
  openList();
  tap(listIcon(3));
  EXPECT_EQ(items().itemArray(), (ItemManager::Slots{3, 5, 0, 0, 0, 0}));
  EXPECT_EQ(iconFrames(), (std::array<int, 6>{4, 6, 1, 1, 1, 1}));
  EXPECT_EQ(sounds("ClickSound"), 1);
}

TEST_F(ItemPanelTest, EquippedIconAndCloseButtonToggleTheList) {
  struct Step {
    const char* part;
    int statAfterTap;
    int statAtRest;
  };
  // Each step starts from the rest state of the one before, so the order matters: the close button
  // can be tried only after the third step has opened the list again.
  const Step steps[] = {{"nowItem_icon", 1, 2}, {"nowItem_icon", 3, 0}, {"nowItem_icon", 1, 2},
                        {"itemList.close_btn", 3, 0}};
  for (const Step& step : steps) {
    tap(*at(panel(), step.part));
    EXPECT_EQ(panel().stat, step.statAfterTap) << step.part;
    EXPECT_EQ(sounds("ClickSound"), 1) << step.part;
    EXPECT_GE(framesUntil([&] { return panel().stat == step.statAtRest; }), 0) << step.part;
    EXPECT_EQ(at(panel(), "itemList")->visible, step.statAtRest == 2) << step.part;
  }
  EXPECT_EQ(panel().currentFrame(), 1);
}

TEST_F(ItemPanelTest, HidingThePanelKeepsTheListAndShowingRedraws) {
  openList();
  panel()._close();
  EXPECT_FALSE(panel().visible);
  // Added while the panel is hidden, the key goes to slot 2; its icon appears because _open draws
  // from the slots again, though the list kept state 2.
  items().addItem(ItemPro::ITEM_KEY);
  panel()._open();
  EXPECT_EQ(panel().stat, 2);
  EXPECT_EQ(listIcon(2).currentFrame(), ItemPro::ITEM_KEY + 1);
}

TEST_F(ItemPanelTest, RemovedPanelTakesNoTaps) {
  panel()._remove();
  tapPanel();
  EXPECT_EQ(panel().stat, 0);
  EXPECT_EQ(sounds("ClickSound"), 0);
}

class ItemGetPopTest : public InfoBarTest {};

TEST_F(ItemGetPopTest, SoundAtTheOpenFrameAndCloseOnlyWhenOpen) {
  playIn(kPlain);
  // A starting place other than 0 shows that _open resets x.
  getPop().x = 120;
  getPop()._open(ItemPro::ITEM_KEY);
  EXPECT_EQ(getPop().stat, 1);
  EXPECT_EQ(getPop().x, 0);
  EXPECT_TRUE(getPop()._isActive());
  EXPECT_EQ(clip(getPop(), "_in._icon").currentFrame(), ItemPro::ITEM_KEY + 1);
  EXPECT_EQ(sounds("ItemGetSound"), 0) << "not when asked to open";
  EXPECT_FALSE(getPop()._close()) << "still opening";
  EXPECT_EQ(getPop().stat, 1);
  EXPECT_EQ(framesUntil([&] { return getPop().stat == 2; }), ItemGetPop::OPEN_FRAME - 2);
  EXPECT_EQ(sounds("ItemGetSound"), 1);
  EXPECT_TRUE(getPop()._close());
  EXPECT_EQ(getPop().stat, 3);
  EXPECT_FALSE(getPop()._close());
  ASSERT_GE(framesUntil([&] { return getPop().stat == 0; }), 0);
  EXPECT_FALSE(getPop().visible);
  EXPECT_EQ(getPop().x, PopClip::PARK_X);
}

TEST_F(ItemGetPopTest, OpeningAgainRestarts) {
  playIn(kPlain);
  getPop()._open(1);
  framesUntil([&] { return getPop().stat == 2; });
  sounds("ItemGetSound");
  getPop()._open(2);
  EXPECT_EQ(getPop().stat, 1);
  EXPECT_EQ(clip(getPop(), "_in._icon").currentFrame(), 3);
  framesUntil([&] { return getPop().stat == 2; });
  EXPECT_EQ(sounds("ItemGetSound"), 1);
}

TEST_F(ItemGetPopTest, TapWhileOpeningDoesNothingAndOnceOpenClosesAndPages) {
  playIn(kPlain);
  // Waits until the board's text has played out, so that the tap which closes the open popup can
  // also turn the page; a tap during the opening run does neither.
  ASSERT_GE(framesUntil([&] { return scene->serif_board->_isActive() && !scene->serif_board->_isPlaying(); }), 0);
  const int pageBefore = page();
  scene->openItemGetPop(ItemPro::ITEM_KEY);
  tap(getPop());
  EXPECT_EQ(getPop().stat, 1);
  EXPECT_EQ(page(), pageBefore);
  framesUntil([&] { return getPop().stat == 2; });
  tap(getPop());
  EXPECT_EQ(getPop().stat, 3);
  EXPECT_EQ(page(), pageBefore + 1);
}

}  // namespace
}  // namespace veltrana::testing
