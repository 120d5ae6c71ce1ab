#include <sstream>

#include "PlayScreenTest.h"
#include "core/ItemPro.h"
#include "runtime/store/StoreFiles.h"
#include "screens/TitleScene.h"

namespace veltrana::testing {
namespace {

// What a route step gives back when it is resumed.
struct StepState {
  int step;
  int sctNo;
  std::vector<std::string> flagKeys;
  std::vector<int> flagStats;
  ItemManager::Slots items;
  std::array<int, 2> meters;
  bool operator==(const StepState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StepState& s) {
  out << "step " << s.step << ", section " << s.sctNo << ", flags";
  for (std::size_t i = 0; i < s.flagKeys.size(); ++i) out << ' ' << s.flagKeys[i] << '=' << s.flagStats[i];
  out << ", items";
  for (int item : s.items) out << ' ' << item;
  return out << ", meters " << s.meters[0] << ' ' << s.meters[1];
}

class StepSave : public PlayScreenTest {
 protected:
  StepState now() const {
    return {main->sequenceNo, main->sectionNo, flags().dicKeyArray(), flags().dicStatArray(),
            ItemManager::getInstance().itemArray(), Main::giwakuArray};
  }

  // Step 2 the first section with a state of its own; step 3 the tap room, stored as the current step and
  // saved again by the screen built on it.
  StepState standInTheRoom() {
    flags().setObjStat("KEY", 1);
    standAt(kStart, 2);
    flags().delAllObjStat();
    flags().setObjStat("KOUGUBAKO", 2);
    ItemManager::getInstance().addItem(ItemPro::ITEM_KEY);
    Main::giwakuArray = {30, 10};
    standAt(kTapRoom, 3);
    main->sequenceArray[2] = kStart;
    main->saveSequenceNo();
    play();
    return now();
  }

  // The room solved with a new item and a meter moved: the screen enters the next section and saves step 4.
  void solveTheRoom() {
    flags().setObjStat("SRIPPA", 1);
    ItemManager::getInstance().addItem(ItemPro::ITEM_KASA);
    Main::addGiwaku(1, 7);
    scene->toNext();
    ASSERT_EQ(scene->section->sctNo, kPlain);
  }

  void TearDown() override {
    rt::storeFaults() = {};
    PlayScreenTest::TearDown();
  }
};

// The process ends at each write of a step save in turn: the next run resumes at the step before or at the
// step saved, never earlier, with that step's flags, items and meters.
TEST_F(StepSave, ARunEndingAtAnyWriteResumesAtTheOldOrTheNewStep) {
  int resumedNew = 0;
  for (int writes = 0;; ++writes) {
    SCOPED_TRACE("writes that reached storage: " + std::to_string(writes));
    fs::remove_all(saveDir);
    startRun();
    const StepState old = standInTheRoom();
    rt::storeFaults().changesLeft = writes;
    solveTheRoom();
    const StepState saved = now();
    ASSERT_EQ(saved.step, 4);
    const bool cut = rt::storeFaults().changesCut > 0;
    rt::storeFaults() = {};

    startRun();
    const StepState resumed = now();
    EXPECT_TRUE(resumed == old || resumed == saved) << "resumed at " << resumed << "\nold " << old << "\nnew " << saved;
    if (resumed == saved) ++resumedNew;
    if (!cut) {
      EXPECT_EQ(resumed, saved) << "every write went through";
      EXPECT_EQ(resumedNew, 1) << "only once all its writes are there does the new step count";
      EXPECT_LE(writes, 2) << "the snapshot, then the step with its route";
      return;
    }
  }
}

// The snapshot of the current step went aside (or never came): the run resumes at the step before, not at a
// new game.
TEST_F(StepSave, AStepWithoutItsSnapshotResumesAtTheStepBefore) {
  const std::pair<const char*, const char*> damages[] = {
      {"gone", nullptr},
      {"torn", R"({"initFlg":1,"chapterNo":0,"secti)"},
      {"only initialised", R"({"initFlg":1,"chapterNo":0,"sectionNo":-1,"modeFlg":0,"exp":0,"giwakuArray":[20,0],)"
                           R"("dicKeyArray":[],"dicStatArray":[],"itemArray":[0,0,0,0,0,0]})"},
  };
  for (const auto& [damage, text] : damages) {
    SCOPED_TRACE(damage);
    fs::remove_all(saveDir);
    startRun();
    const StepState room = standInTheRoom();
    solveTheRoom();
    const fs::path file = saveDir / (snapshot(kPlain) + ".json");
    fs::remove(file);
    if (text) std::ofstream(file) << text;
    ::testing::internal::CaptureStderr();
    startRun();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(now(), room);
    build();
    EXPECT_EQ(scene->section->sctNo, kTapRoom);
    EXPECT_EQ(stored("veltrana")["sequenceNo"], 3) << "the step resumed is the one stored again";
  }
}

// A full disk when an ending is reached: the record stays in memory, the window says the game was not saved
// until a later save gets it into storage.
TEST_F(StepSave, AnEndingRecordThatCannotBeWrittenIsToldInTheWindowUntilALaterSaveStoresIt) {
  const auto& notice = *main->getChild<rt::DisplayObject>("save_notice");
  EXPECT_FALSE(notice.visible);
  EXPECT_GT(main->getChildIndex(&notice), main->getChildIndex(main->titleScene)) << "screens go under it";
  main->tutoFlg = 1;
  standAt(kEnding, 0, 6);
  playShown();
  rt::storeFaults().full = true;
  tapThrough(5);
  for (int i = 0; i < 300 && child("end_pop").inspect("stat") != 2; ++i) frame();
  EXPECT_EQ(main->endClearFlg[2], 1);
  EXPECT_EQ(stored("veltrana")["endClearFlg"][2], 0);
  EXPECT_TRUE(notice.visible);

  rt::storeFaults().full = false;
  main->saveTutoFlg();
  frame();
  EXPECT_EQ(stored("veltrana")["endClearFlg"][2], 1);
  EXPECT_FALSE(notice.visible);
}

// A full disk for one step: that step stays out of the stored route until its snapshot is stored, the next
// save writes it again, and the window's notice goes once storage holds everything.
TEST_F(StepSave, AStepThatCouldNotBeSavedEntersTheStoredRouteWithItsSnapshotOnly) {
  const auto& notice = *main->getChild<rt::DisplayObject>("save_notice");
  const StepState room = standInTheRoom();
  rt::storeFaults().full = true;
  solveTheRoom();
  frame();
  EXPECT_TRUE(notice.visible);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], room.step);
  EXPECT_EQ(stored("veltrana")["sequenceArray"][4], -1);

  rt::storeFaults().full = false;
  main->sectionNo = kStart;
  main->advanceSequenceNo();
  EXPECT_TRUE(main->savePlayData(main->sequenceNo));
  frame();
  EXPECT_FALSE(notice.visible);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 5);
  EXPECT_EQ(stored("veltrana")["sequenceArray"][4], kPlain);
  EXPECT_EQ(stored(snapshot(kPlain))["sectionNo"], kPlain) << "written again with the next save";
}

// Any later save gets a snapshot a full disk held back into storage.
TEST_F(StepSave, ASnapshotHeldBackIsWrittenWithTheNextSaveOfAnyKind) {
  const auto& notice = *main->getChild<rt::DisplayObject>("save_notice");
  standInTheRoom();
  rt::storeFaults().full = true;
  solveTheRoom();
  rt::storeFaults().full = false;
  main->tutoFlg = 1;
  main->saveTutoFlg();
  frame();
  EXPECT_FALSE(notice.visible);
  EXPECT_EQ(stored(snapshot(kPlain))["sectionNo"], kPlain);
}

}  // namespace
}  // namespace veltrana::testing
