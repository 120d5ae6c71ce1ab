/*
 * Checks how play is stored on disk and read back. One main record, veltrana, holds the settings,
 * the route and the endings reached, while a snapshot per section holds the meters, flags and
 * items as they stood when the section was last entered. The route maps a step to a section
 * number, so loading a step goes through the route to that section's snapshot. The tests change
 * the live state, save it, and compare either the stored JSON or the state after boot() starts a
 * new run.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameStateTest.h"

namespace veltrana::testing {
namespace {

// The whole game state a save can carry, to compare two runs.
struct State {
  int chapterNo, sectionNo, sequenceNo, textSpeed, soundNgBGM, soundNgSE, tutoFlg;
  std::array<int, 2> meters;
  std::array<int, Main::SEQUENCE_NUM_MAX> route;
  std::array<int, EndPro::BADEND_NUM> badEnds;
  std::array<int, EndPro::END_NUM> ends;
  std::vector<std::string> flagKeys;
  std::vector<int> flagStats;
  ItemManager::Slots items;
  bool operator==(const State&) const = default;
};

// The meters are static and the flags and items sit in singletons, so they are not held by m. The
// result is a copy that can still be compared after boot().
State stateOf(const Main& m) {
  auto& f = FlagManager::getInstance();
  // Filled by position, so this order must match the fields of State. Many neighbours are plain
  // ints, and two of them swapped would still compile.
  return {m.chapterNo,        m.sectionNo,   m.sequenceNo,     m.textSpeed,    m.soundNgBGM,
          m.soundNgSE,        m.tutoFlg,     Main::giwakuArray, m.sequenceArray, m.badEndClearFlg,
          m.endClearFlg,      f.dicKeyArray(), f.dicStatArray(), ItemManager::getInstance().itemArray()};
}

using SaveDataTest = GameStateTest;

// Enters a section at the next step, as the play screen does.
void enter(Main& m, int chapterNo, int sectionNo) {
  m.chapterNo = chapterNo;
  m.sectionNo = sectionNo;
  // The chapter and section are set first because savePlayData() writes the current section into
  // the route. The step passed on is read after advancing, since it stops at 124 when the route is
  // full.
  m.advanceSequenceNo();
  m.saveSequenceNo();
  m.savePlayData(m.sequenceNo);
}

TEST_F(SaveDataTest, FirstStartWritesTheDefaultsAndLoadsNothing) {
  const json mainSo = stored("veltrana");
  EXPECT_EQ(mainSo["initFlg"], 1);
  EXPECT_EQ(mainSo["sequenceNo"], 0);
  EXPECT_EQ(mainSo["sequenceArray"], json(std::vector<int>(Main::SEQUENCE_NUM_MAX, -1)));
  EXPECT_EQ(mainSo["badEndClearFlg"], json(std::vector<int>(EndPro::BADEND_NUM, 0)));
  EXPECT_EQ(mainSo["soundNgBGM"], 0);
  // Text speed gets no stored entry until it is set, unlike the music setting.
  EXPECT_FALSE(mainSo.contains("textSpeed"));
  EXPECT_EQ(main->chapterNo, 0);
  EXPECT_EQ(main->sectionNo, -1);
  EXPECT_EQ(Main::giwakuArray, (std::array<int, 2>{20, 0}));
  EXPECT_FALSE(fs::exists(file(snapshotName(0))));
}

TEST_F(SaveDataTest, LoadingAStepOutsideTheRouteOrEmptyChangesOnlyWhatItMay) {
  struct Case {
    int step;
    int sequenceNoAfter;
  };
  // The cases share one Main and run in order: 124 is the last valid step, and 125 and -1 are
  // refused, which leaves the 124 set by the third case. Steps inside the route move sequenceNo
  // although they are empty, and the load still returns false.
  const Case cases[] = {{0, 0}, {7, 7}, {124, 124}, {125, 124}, {-1, 124}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    EXPECT_FALSE(main->loadPlayData(c.step));
    EXPECT_EQ(main->sequenceNo, c.sequenceNoAfter);
    EXPECT_EQ(main->sectionNo, -1);
  }
}

TEST_F(SaveDataTest, OnlySectionsWithAClassHaveASnapshot) {
  main->sectionNo = 5;  // no class
  // The route entry is written even though the save returns false, so a false result does not mean
  // that nothing changed.
  EXPECT_FALSE(main->savePlayData(0));
  EXPECT_EQ(main->sequenceArray[0], 5);
  EXPECT_FALSE(fs::exists(file(snapshotName(5))));
  for (int n : {-1, 1500, 5}) {
    EXPECT_FALSE(main->saveSectionData(n)) << n;
    EXPECT_FALSE(main->loadSectionData(n)) << n;
  }
  // With no section, the slot holds -1, the same mark as an unused step.
  main->sectionNo = -1;
  EXPECT_FALSE(main->savePlayData(1));
  EXPECT_EQ(main->sequenceArray[1], -1);
  main->sectionNo = 6;
  EXPECT_TRUE(main->savePlayData(2));
  EXPECT_EQ(stored(snapshotName(6))["sectionNo"], 6);
}

TEST_F(SaveDataTest, ASectionEnteredTwiceHoldsTheStateOfItsLastEntry) {
  for (int step = 1; step <= 44; ++step) {
    // Steps 40 and 44 enter section 6 and the rest alternate between 1 and 2. The values differ by
    // step: 40 writes meters {40, 60} and INTERPHONE 4, while 44 writes {44, 56} and 8.
    const bool sameRoom = step == 40 || step == 44;
    if (sameRoom) {
      Main::giwakuArray = {step, 100 - step};
      flags().setObjStat("INTERPHONE", step - 36);
    }
    enter(*main, 0, sameRoom ? 6 : step % 2 ? 1 : 2);
  }
  const State at44 = stateOf(*main);
  // Step 40 leads to section 6, whose one snapshot was overwritten at step 44, so the later values
  // come back.
  ASSERT_TRUE(main->loadPlayData(40));
  EXPECT_EQ(main->sequenceNo, 40);
  EXPECT_EQ(Main::giwakuArray, (std::array<int, 2>{44, 56}));
  EXPECT_EQ(flags().getObjStat("INTERPHONE"), 8);
  boot();
  // The same must hold from the stored files after a restart. Going back to step 40 must also keep
  // the route entries of steps 41 to 44.
  ASSERT_TRUE(main->loadPlayData(40));
  EXPECT_EQ(Main::giwakuArray, at44.meters);
  EXPECT_EQ(main->sequenceArray, at44.route);
}

TEST_F(SaveDataTest, ARouteLongerThanTheRecordKeepsSavingItsLastStep) {
  // The route has 125 slots, 0 to 124, so steps 125 to 130 all land in slot 124. Step 130 is even
  // and writes section 2 over the 1 of step 129.
  for (int step = 1; step <= 130; ++step) {
    // The remainder keeps the meter within 0 to 100; the last step leaves 130 - 101 = 29.
    Main::giwakuArray = {step % 101, 0};
    enter(*main, 0, step % 2 ? 1 : 2);
  }
  EXPECT_EQ(main->sequenceNo, Main::SEQUENCE_NUM_MAX - 1);
  EXPECT_EQ(main->sequenceArray.back(), 2);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 124);
  const State last = stateOf(*main);
  boot();
  EXPECT_EQ(stateOf(*main), last);

  main->sequenceNo = 300;  // however a caller got there, no step past the record is stored
  main->saveSequenceNo();
  EXPECT_EQ(main->sequenceNo, 124);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 124);
}

TEST_F(SaveDataTest, AStateSurvivesANewRunOnTheSameFolder) {
  main->sectionNo = 0;
  main->savePlayData(0);
  main->textSpeed = 0;
  main->setTextSpeed();
  main->soundNgSE = 1;
  main->soundSetSE();
  main->tutoFlg = 1;
  main->saveTutoFlg();
  EXPECT_TRUE(main->saveBadEndClear(38));
  EXPECT_TRUE(main->saveEndClear(3));
  Main::addGiwaku(0, 35);
  Main::addGiwaku(1, 12);
  flags().setObjStat("PENSTAND", 2);
  flags().setObjStat("INTERPHONE", 5);
  items().addItem(ItemPro::ITEM_SCISSOR);
  items().addItem(ItemPro::ITEM_KEY);
  // Entering a section writes its snapshot, so the meters, flags and items must be changed before
  // this line to survive. The meters go in as 20 + 35 = 55 and 0 + 12 = 12.
  enter(*main, 1, 100);
  const State before = stateOf(*main);

  boot();
  EXPECT_EQ(stateOf(*main), before);
  // The effects setting must be applied to the shared volume levels at start-up, not merely
  // loaded.
  EXPECT_EQ(Main::soundTransform100.volume, 0);
  for (const char* object : {"veltrana", "veltranasec0", "veltranasec100"}) {
    EXPECT_FALSE(keptAside(object)) << object;
  }
}

TEST_F(SaveDataTest, LastAppDataWaitsForTheNextWrite) {
  // This changes memory only. The value reaches the disk with the next write of the main record,
  // here one made for another setting.
  main->setLastAppData(1'800'000'123);
  EXPECT_FALSE(stored("veltrana").contains("lastAppData"));
  main->saveTutoFlg();
  EXPECT_EQ(stored("veltrana")["lastAppData"], 1'800'000'123);
}

TEST_F(SaveDataTest, ARecordEntryIsNewOnlyOnce) {
  struct Case {
    const char* name;
    // One signature for three member functions: a pointer to member stored here takes the Main as
    // its first argument.
    std::function<bool(Main&, int)> save;
    const char* key;
    int n;
    std::vector<bool> results;  // of saving it twice
  };
  // The first save of a valid number turns its entry to 1 and returns true; a repeat returns
  // false. There are 8 endings and 39 bad endings, so 8 and 39 are each one past the end and leave
  // the array alone.
  const Case cases[] = {
      {"end 3", &Main::saveEndClear, "endClearFlg", 3, {true, false}},
      {"end 8", &Main::saveEndClear, "endClearFlg", 8, {false, false}},
      {"bad end 0", &Main::saveBadEndClear, "badEndClearFlg", 0, {true, false}},
      {"bad end 39", &Main::saveBadEndClear, "badEndClearFlg", 39, {false, false}},
      {"bad end -1", &Main::saveBadEndClear, "badEndClearFlg", -1, {false, false}},
      {"review 7", &Main::saveEndReviewFlg, "endReviewPopFlg", 7, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json before = stored("veltrana")[c.key];
    for (bool expected : c.results) EXPECT_EQ(c.save(*main, c.n), expected);
    const json after = stored("veltrana")[c.key];
    EXPECT_EQ(after != before, c.results.front());
    // Refused numbers skip this check, because -1 cast to size_t would be a huge index.
    if (c.results.front()) {
      EXPECT_EQ(after[static_cast<std::size_t>(c.n)], 1);
    }
  }
}

TEST_F(SaveDataTest, AddGiwakuHoldsTheMetersWithinRange) {
  struct Case {
    std::array<int, 2> start;
    int charaNo;
    int change;
    std::array<int, 2> after;
  };
  // Sums are held within 0 to 100: 20 + 90 stops at 100 and 3 - 5 stops at 0. The numbers 2 and -1
  // name no meter and change nothing. The two extreme changes try the ends of int; the smallest is
  // written as a subtraction because 2147483648 does not fit in an int.
  const Case cases[] = {
      {{20, 0}, 0, 90, {100, 0}},  {{20, 3}, 1, -5, {20, 0}},   {{20, 0}, 2, 5, {20, 0}},
      {{20, 0}, -1, 5, {20, 0}},   {{20, 50}, 1, 50, {20, 100}}, {{0, 0}, 0, 2147483647, {100, 0}},
      {{40, 0}, 0, -2147483647 - 1, {0, 0}},
  };
  for (const Case& c : cases) {
    Main::giwakuArray = c.start;
    Main::addGiwaku(c.charaNo, c.change);
    EXPECT_EQ(Main::giwakuArray, c.after) << c.charaNo << " " << c.change;
  }
}

TEST_F(SaveDataTest, ASnapshotNeverWrittenLoadsItsSectionAfreshAndStoresNothing) {
  main->chapterNo = 2;
  main->sectionNo = 200;
  Main::giwakuArray = {50, 60};
  flags().setObjStat("ZERL_ALBUM", 1);
  items().addItem(ItemPro::ITEM_RABBIT_HEAD);
  // The load succeeds without a snapshot: it moves to the section, takes chapter 3 and puts the
  // meters, flags and items back to their defaults instead of keeping those of section 200.
  ASSERT_TRUE(main->loadSectionData(300));
  EXPECT_EQ(main->chapterNo, 3);
  EXPECT_EQ(main->sectionNo, 300);
  EXPECT_EQ(Main::giwakuArray, (std::array<int, 2>{20, 0}));
  EXPECT_TRUE(flags().dicKeyArray().empty());
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_NONE);
  EXPECT_FALSE(fs::exists(file(snapshotName(300))));
}

TEST_F(SaveDataTest, ADataResetLeavesOnlyTheCreatedDefaults) {
  // Taken before any change, so the defaults after the reset can be compared with those of a first
  // start.
  const json fresh = stored("veltrana");
  main->sectionNo = 0;
  main->savePlayData(0);
  enter(*main, 1, 100);
  main->textSpeed = 1;
  main->setTextSpeed();
  main->soundNgBGM = 1;
  main->soundSetBGM();
  main->tutoFlg = main->dataReleaseFlg = main->firstEndPopFlg = main->reviewFlg = main->gameStartFlg = 1;
  main->saveTutoFlg();
  main->saveEndClear(1);
  main->saveBadEndClear(2);
  main->saveEndReviewFlg(1);
  main->setLastAppData(12);
  // These keys are set straight on the stored object; the comparison below fails if either value
  // outlives the reset.
  main->mainSaveObject().set("install", json(1));
  main->mainSaveObject().set("pushFirst", json(1));
  main->mainSaveObject().flush();
  Main::addGiwaku(1, 30);
  flags().setObjStat("KEY", 1);
  items().addItem(ItemPro::ITEM_KEY);

  main->delAllGameData();
  EXPECT_FALSE(fs::exists(file("veltrana")));
  EXPECT_FALSE(fs::exists(file(snapshotName(100))));
  // Deleting leaves no main record, so the two create calls must follow to bring the defaults
  // back.
  main->createMainData();
  main->createGameData();

  json expected = fresh;
  for (const char* setting : {"soundNgBGM", "soundNgSE"}) expected.erase(setting);
  EXPECT_EQ(stored("veltrana"), expected);
  EXPECT_EQ(main->soundNgBGM, 1);  // the one setting kept in memory, stored again with its next write
  const State cleared = stateOf(*main);
  EXPECT_EQ(cleared.textSpeed, 2);
  EXPECT_EQ(cleared.sequenceNo, 0);
  EXPECT_EQ(cleared.chapterNo, 0);
  EXPECT_EQ(cleared.sectionNo, -1);
  EXPECT_EQ(cleared.meters, (std::array<int, 2>{20, 0}));
  std::array<int, Main::SEQUENCE_NUM_MAX> noRoute{};
  // A value-initialised array would be all zeros, and 0 is a real section number; an unused step
  // is -1.
  noRoute.fill(-1);
  EXPECT_EQ(cleared.route, noRoute);
  EXPECT_EQ(cleared.badEnds, (std::array<int, 39>{}));
  EXPECT_EQ(cleared.ends, (std::array<int, 8>{}));
  EXPECT_TRUE(cleared.flagKeys.empty());
  EXPECT_EQ(cleared.items, ItemManager::Slots{});
  // Of these marks State carries only tutoFlg, so they are checked one at a time through pointers
  // to members.
  for (int Main::*mark : {&Main::tutoFlg, &Main::dataReleaseFlg, &Main::firstEndPopFlg, &Main::reviewFlg,
                          &Main::gameStartFlg, &Main::opFlg})
    EXPECT_EQ((*main).*mark, 0);
}

}  // namespace
}  // namespace veltrana::testing
