/*
 * Exercises the flag and item managers directly: the order and defaults of flags, the slot rules
 * for items, the refusal of a second instance, and saving to and loading from a shared object.
 * Both managers are singletons that live as long as the process, so the tests rely on the fixture
 * emptying them at each boot. The item cases empty the list themselves between rounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameStateTest.h"

namespace veltrana::testing {
namespace {

using FlagsItemsTest = GameStateTest;
using Slots = ItemManager::Slots;

TEST_F(FlagsItemsTest, FlagsKeepTheirFirstPlaceAndReadZeroWhenNeverSet) {
  EXPECT_EQ(flags().getObjStat("KEY"), 0);
  flags().setObjStat("PENSTAND", 2);
  flags().setObjStat("KEY", 1);
  flags().setObjStat("KEY", 0);
  // Keys are case-sensitive: "key" becomes a third entry and leaves "KEY" at 0. Setting "KEY"
  // twice changed its value in place, so it stays second in the list.
  flags().setObjStat("key", 7);
  EXPECT_EQ(flags().dicKeyArray(), (std::vector<std::string>{"PENSTAND", "KEY", "key"}));
  EXPECT_EQ(flags().dicStatArray(), (std::vector<int>{2, 0, 7}));
  EXPECT_EQ(flags().getObjStat("KEY"), 0);
  EXPECT_EQ(flags().getObjStat("key"), 7);
  flags().delAllObjStat();
  EXPECT_TRUE(flags().dicKeyArray().empty());
  EXPECT_EQ(flags().getObjStat("PENSTAND"), 0);
}

TEST_F(FlagsItemsTest, ItemOperations) {
  struct Case {
    const char* name;
    Slots start;
    std::function<bool(ItemManager&)> op;  // the answer of addItem; true for the others
    bool answer;
    Slots after;
    int inHand;
  };
  const auto add = [](int id) { return [id](ItemManager& m) { return m.addItem(id); }; };
  // delItem and soubiItem have their result dropped by the comma, and true is returned so that
  // they fit the same signature as addItem.
  const auto del = [](int id) { return [id](ItemManager& m) { return m.delItem(id), true; }; };
  const auto equip = [](int index) { return [index](ItemManager& m) { return m.soubiItem(index), true; }; };
  // Slot 0 is the hand and the items held fill the slots without gaps. Deleting 3 from {3,4} moves
  // 4 into the hand; equipping index 2 of {1,2,3} swaps the ends to give {3,2,1}. An empty slot or
  // an index outside 0 to 5 changes nothing.
  const Case cases[] = {
      {"first item goes in hand", {}, add(ItemPro::ITEM_SCISSOR), true, {1, 0, 0, 0, 0, 0}, 1},
      {"next item joins the list", {1, 0, 0, 0, 0, 0}, add(ItemPro::ITEM_DVD_CABLE), true, {1, 2, 0, 0, 0, 0}, 1},
      {"an item held is not added twice", {1, 2, 0, 0, 0, 0}, add(2), false, {1, 2, 0, 0, 0, 0}, 1},
      {"a seventh item has no slot", {1, 2, 3, 4, 5, 6}, add(7), false, {1, 2, 3, 4, 5, 6}, 1},
      {"deleting the item in hand", {3, 4, 0, 0, 0, 0}, del(3), true, {4, 0, 0, 0, 0, 0}, 4},
      {"deleting an item not held", {3, 4, 0, 0, 0, 0}, del(7), true, {3, 4, 0, 0, 0, 0}, 3},
      {"later items move up", {1, 2, 3, 4, 5, 6}, del(2), true, {1, 3, 4, 5, 6, 0}, 1},
      {"equip swaps with the hand", {1, 2, 3, 0, 0, 0}, equip(2), true, {3, 2, 1, 0, 0, 0}, 3},
      {"equip of an empty slot", {1, 2, 3, 0, 0, 0}, equip(4), true, {1, 2, 3, 0, 0, 0}, 1},
      {"equip past the slots", {1, 2, 3, 0, 0, 0}, equip(6), true, {1, 2, 3, 0, 0, 0}, 1},
      {"equip below the slots", {1, 2, 3, 0, 0, 0}, equip(-1), true, {1, 2, 3, 0, 0, 0}, 1},
      {"equip the hand", {1, 2, 0, 0, 0, 0}, equip(0), true, {1, 2, 0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    items().delAllItem();
    // The starting slots are built through addItem, which works because no case starts with a gap
    // or an item twice. The assertion after it stops the test if the setup did not give the
    // intended slots.
    for (int id : c.start)
      if (id != ItemPro::ITEM_NONE) items().addItem(id);
    ASSERT_EQ(items().itemArray(), c.start);
    EXPECT_EQ(c.op(items()), c.answer);
    EXPECT_EQ(items().itemArray(), c.after);
    EXPECT_EQ(items().getNowItem(), c.inHand);
    // Asks about every valid id, so an item that should have gone or was added by mistake is
    // noticed too.
    for (int id = 1; id < ItemPro::ITEM_NUM; ++id)
      EXPECT_EQ(items().isExistItem(id), std::count(c.after.begin(), c.after.end(), id) == 1) << id;
  }
}

TEST_F(FlagsItemsTest, ASecondInstanceIsRefusedWithItsMessage) {
  struct Case {
    std::function<void()> construct;
    const char* message;
  };
  // Fetching both instances first ensures that they exist when the constructors run. Their
  // addresses and contents are compared at the end to show that the failed construction did not
  // disturb them.
  FlagManager& flagsBefore = flags();
  ItemManager& itemsBefore = items();
  flags().setObjStat("KEY", 1);
  items().addItem(ItemPro::ITEM_KEY);
  const Case cases[] = {
      {[] { FlagManager second; }, "Please call \"FlagManager.getInstance()\" to get the instance."},
      {[] { ItemManager second; }, "Please call \"ItemManager.getInstance()\" to get the instance."},
  };
  for (const Case& c : cases) {
    try {
      c.construct();
      // Reached when the constructor did not throw. ADD_FAILURE lets the loop go on to the other
      // manager.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  EXPECT_EQ(&flags(), &flagsBefore);
  EXPECT_EQ(&items(), &itemsBefore);
  EXPECT_EQ(flags().getObjStat("KEY"), 1);
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_KEY));
}

TEST_F(FlagsItemsTest, TheStoreHoldsCopies) {
  rt::SharedObject& store = *runtime->store().getLocal("flagsAndItems");
  flags().setObjStat("CHEST1", 1);
  items().addItem(ItemPro::ITEM_MAGNET);
  flags().saveFlag(store);
  items().saveItem(store);
  // Changes made after saving: a new value, a new key and a new item. The stored object must still
  // show CHEST1 alone.
  flags().setObjStat("CHEST1", 0);
  flags().setObjStat("CHEST2", 1);
  items().addItem(ItemPro::ITEM_ITO);
  EXPECT_EQ(stored("flagsAndItems")["dicKeyArray"], json({"CHEST1"}));
  // Loading replaces the contents instead of merging: CHEST2 and ITEM_ITO disappear and CHEST1 is
  // back at 1.
  EXPECT_TRUE(flags().loadFlag(store));
  EXPECT_TRUE(items().loadItem(store));
  EXPECT_EQ(flags().dicKeyArray(), std::vector<std::string>{"CHEST1"});
  EXPECT_EQ(flags().getObjStat("CHEST1"), 1);
  EXPECT_EQ(items().itemArray(), (Slots{ItemPro::ITEM_MAGNET, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace veltrana::testing
