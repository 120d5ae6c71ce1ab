/*
 * Walks the play screen along the story route and compares what Main holds in memory with what
 * reached the save files. A step is an index into sequenceArray, whose entry is the section played
 * there, or -1 when unused; each section entered also gets a snapshot of flags, items and meters.
 * Tests place Main with standAt, build the screen, drive it by frames and taps, then read the
 * files back with stored(). The order matters throughout: a change made before the snapshot is in
 * the file, one made after it is only in memory. Replay plays the same route without writing.
 */
#include "PlayScreenTest.h"
#include "core/InfoBar.h"
#include "core/TimeLimitBoard.h"
#include "screens/ContinuePop.h"
#include "screens/DayStartPop.h"
#include "phone/PhonePop.h"
#include "screens/KaihiPop.h"

namespace veltrana::testing {
namespace {

using Progression = PlayScreenTest;

// A snapshot without the key reads as one with no flags, so a caller who must tell them apart
// checks for null first. The contains() test is needed because operator[] on a const json must not
// be given a missing key.
std::vector<std::string> flagKeys(const nlohmann::json& snap) {
  return snap.contains("dicKeyArray") ? snap["dicKeyArray"].get<std::vector<std::string>>() : std::vector<std::string>{};
}

TEST_F(Progression, NewGameSavesStepZeroAndItsSnapshotBeforeTheSectionStarts) {
  build();
  EXPECT_EQ(scene->section->sctNo, kStart);
  EXPECT_EQ(stored("veltrana")["sequenceArray"][0], kStart);
  ASSERT_FALSE(stored(snapshot(kStart)).is_null());
  EXPECT_EQ(flagKeys(stored(snapshot(kStart))), std::vector<std::string>{});
  // build() has already stored the step; starting the section by hand lets the snapshot be read on
  // both sides of the first flag it sets.
  scene->_start();
  EXPECT_EQ(flags().getObjStat("PENSTAND"), 1);
  EXPECT_EQ(flagKeys(stored(snapshot(kStart))), std::vector<std::string>{}) << "written before _start, not after";
  EXPECT_TRUE(child<InfoBar>("info_bar")._isActive()) << "the bar opens";
  EXPECT_EQ(scene->getChildByName("dayStart_pop"), nullptr) << "chapter 0 has no day card";
  EXPECT_EQ(scene->getChildByName("end_pop"), nullptr) << "only the last chapter has the ending popup";
}

TEST_F(Progression, ResumingWritesTheSameStepAgainAndNothingElse) {
  standAt(kPlain, 4);
  // Gives the step before a section of its own, so that a save which touched more than step 4
  // would show in route[3].
  main->sequenceArray[3] = kStart;
  build();
  EXPECT_EQ(scene->section->sctNo, kPlain);
  const auto route = stored("veltrana")["sequenceArray"];
  EXPECT_EQ(route[4], kPlain);
  EXPECT_EQ(route[3], kStart);
  EXPECT_EQ(route[5], -1);
}

// 40000 ms limit, 25000 left: 20 × 15000 / 40000 = 7.5, taken to 8.
TEST_F(Progression, ATimedRoomSolvedInTimeAddsItsShareBeforeTheSnapshot) {
  standAt(kTimed);
  play().openTimeLimitBoard();
  for (int f = 2; f < TimeLimitBoard::COUNT_FRAME; ++f) runtime->tick();  // its opening run, in no time
  clock->advance(15000);
  flags().setObjStat("PLANTER", 1);
  runtime->tick();  // the board finds the room solved on this frame, with 25000 ms left
  scene->toNext();
  EXPECT_EQ(scene->section->sctNo, kPlain);
  EXPECT_EQ(Main::giwakuArray[0], 28);
  auto& kaihi = child<KaihiPop>("kaihi_pop");
  // The popup is given the change, 8, not the new total of 28; the second meter did not move.
  EXPECT_EQ(kaihi.giwakuDefArray, (std::array<int, 2>{8, 0}));
  EXPECT_EQ(kaihi.getChild<rt::MovieClip>("logo")->currentFrame(), 1) << "the puzzle logo";
  EXPECT_EQ(stored(snapshot(kPlain))["giwakuArray"][0], 28) << "the new section's snapshot holds it";
  EXPECT_EQ(stored("veltrana")["sequenceArray"][1], kPlain);
  EXPECT_EQ(main->sequenceNo, 1);
}

// A full 40000 ms spent would be a share of 20 by the formula above, and a limit of 0 would divide
// by zero. Both rooms must therefore skip the share and leave the meter at 20.
TEST_F(Progression, TimeOutsAndZeroLimitsAddNothing) {
  for (int room : {kTimed, kNoLimit}) {
    SCOPED_TRACE(room);
    // The meters are static and the flags outlive the screen, so the first room's result would
    // carry into the second without this reset.
    Main::giwakuArray = {20, 0};
    flags().delAllObjStat();
    standAt(room);
    play().openTimeLimitBoard();
    if (room == kTimed) {
      for (int f = 2; f < TimeLimitBoard::COUNT_FRAME; ++f) runtime->tick();  // its opening run, in no time
      clock->advance(40000);
      runtime->tick();  // the board runs out and the room answers its next section
      // Set only after the board has run out: the room is solved, but too late to count as solved
      // in time.
      flags().setObjStat("PLANTER", 1);
    } else {
      flags().setObjStat("PLANTER", 1);
    }
    scene->toNext();
    EXPECT_EQ(scene->section->sctNo, kPlain);
    EXPECT_EQ(Main::giwakuArray, (std::array<int, 2>{20, 0}));
    EXPECT_EQ(child<KaihiPop>("kaihi_pop").stat, 0);
    scene->_remove();
  }
}

// The reverse order of the timed room's share: the meter goes from 20 to 25 only after the next
// section's snapshot is written, so a run resumed from that snapshot has 20 again.
TEST_F(Progression, AnUnansweredMessageCostsFiveAfterTheSnapshot) {
  standAt(kMessage);
  playShown();
  tapThrough();
  EXPECT_EQ(scene->section->sctNo, kChapterEnd);
  EXPECT_EQ(Main::giwakuArray[0], 25);
  EXPECT_EQ(stored(snapshot(kChapterEnd))["giwakuArray"][0], 20) << "the snapshot holds the meters without it";
  auto& kaihi = child<KaihiPop>("kaihi_pop");
  EXPECT_EQ(kaihi.giwakuDefArray, (std::array<int, 2>{5, 0}));
  EXPECT_EQ(kaihi.getChild<rt::MovieClip>("logo")->currentFrame(), 2) << "the LIME logo";
  EXPECT_TRUE(kaihi.getChildByName("lime_mark0")->visible);
  EXPECT_FALSE(kaihi.getChildByName("lime_mark1")->visible);
  EXPECT_TRUE(scene->phone_pop->checkAllReplied()) << "the phone is cleared";
}

TEST_F(Progression, AChapterEndSavesTheNextChapterAndShowsTheContinueCard) {
  standAt(kChapterEnd, 2);
  playShown();
  const Section* old = scene->section;
  tap(*scene->serif_board);  // the line stands whole
  tap(*scene->serif_board);  // closes it: the chapter ends
  EXPECT_EQ(scene->section, old) << "the next chapter is built by the next screen";
  // Main moves on from step 2 to step 3 and stores it while the old section still stands, so a run
  // that ends on the continue card resumes in the new chapter.
  EXPECT_EQ(main->chapterNo, 1);
  EXPECT_EQ(main->sectionNo, kDay);
  EXPECT_EQ(main->sequenceNo, 3);
  EXPECT_EQ(stored("veltrana")["sequenceNo"], 3);
  EXPECT_EQ(stored("veltrana")["sequenceArray"][3], kDay);
  EXPECT_EQ(stored(snapshot(kDay))["chapterNo"], 1);
  auto& card = child<ContinuePop>("continue_pop");
  EXPECT_EQ(card.stat, 1);
  // From frame 2, HOLD_FRAME - 2 more frames land exactly on HOLD_FRAME, where the card is open
  // and can be tapped.
  frame(ContinuePop::HOLD_FRAME - 2);  // its run began on frame 2
  EXPECT_EQ(card.stat, 2);
  EXPECT_EQ(child<InfoBar>("info_bar").stat, 0);
  tap(card);
  // The clip needs 13 frames from "out" to its switch; 20 leaves room to spare, and the list below
  // also shows that the switch came only once.
  frame(20);
  EXPECT_EQ(shell.calls, std::vector<std::string>{"toGame"}) << "the loading clip's frame 15 switches";
}

TEST_F(Progression, TheNextChapterOpensWithTheDayCard) {
  standAt(kDay, 3, 1);
  play();
  EXPECT_EQ(scene->serif_board->stat, 0) << "the section waits for the day card";
  // From frame 2 this ends on HOLD_FRAME - 1, the last frame on which the section must still wait.
  frame(DayStartPop::HOLD_FRAME - 3);  // its run began on frame 2
  EXPECT_EQ(scene->serif_board->stat, 0);
  frame(2);
  EXPECT_EQ(scene->getChildByName("dayStart_pop"), nullptr);
  EXPECT_TRUE(scene->serif_board->_isActive());
  EXPECT_TRUE(child<InfoBar>("info_bar")._isActive()) << "the bar opens";
}

TEST_F(Progression, ReplayWritesNothing) {
  main->tutoFlg = 1;  // only cleared ends are replayed
  standAt(kMessage);
  // Taken after standAt and before the screen is built, so the comparison at the end covers just
  // what the screen itself would write.
  const auto before = saveFiles();
  playShown(GameScene::PLAY_MODE_REPLAY);
  tapThrough();
  EXPECT_EQ(scene->section->sctNo, kChapterEnd);
  EXPECT_EQ(Main::giwakuArray[0], 25) << "the penalty still counts in memory";
  auto& kaihi = child<KaihiPop>("kaihi_pop");
  frame(30);  // the suspicion result stands over the board: the player closes it first
  tap(*kaihi.getChildByName("close_btn"));
  frame(30);
  ASSERT_EQ(kaihi.stat, 0);
  tap(*scene->serif_board);  // the line stood whole meanwhile: this closes it and the chapter ends
  // The chapter moves on in memory as in the story, but no continue card or bar opens; the close
  // button stays as the way out.
  EXPECT_EQ(main->chapterNo, 1);
  EXPECT_EQ(child<ContinuePop>("continue_pop").stat, 0);
  EXPECT_EQ(child<InfoBar>("info_bar").stat, 0);
  EXPECT_TRUE(child("close_btn").visible);
  EXPECT_EQ(saveFiles(), before);
}

TEST_F(Progression, EndsAreRecordedOnceAndShowTheSavingMarkOnce) {
  struct Case {
    int sctNo;
    int chapter;
    const char* record;
    int index;
  };
  for (const Case& c : {Case{kBadEnd, 0, "badEndClearFlg", 1}, Case{kEnding, 6, "endClearFlg", 2}}) {
    SCOPED_TRACE(c.sctNo);
    standAt(c.sctNo, 0, c.chapter);
    // The second screen is built on the same main and finds the record already set, so the mark
    // stays still. The two cases use separate record arrays, so the second case plays its mark
    // anew.
    for (int time = 0; time < 2; ++time) {
      playShown();
      auto& mark = child("save_mc");
      tapThrough(3);
      EXPECT_EQ(stored("veltrana")[c.record][c.index], 1);
      EXPECT_EQ(mark.isPlaying(), time == 0);
      scene->_remove();
      main->removeChild(scene.get());
    }
  }
}

// A refused load must leave the section, sectionNo and sequenceNo together as they were; a step
// counted for a section that was never built would put the route out of line with the screen. -1
// is also what an unused route step holds.
TEST_F(Progression, AMissingSectionClassChangesNothing) {
  standAt(kPlain);
  playShown();
  const Section* at = scene->section;
  EXPECT_FALSE(scene->loadSection(999));
  EXPECT_FALSE(scene->loadSection(-1));
  EXPECT_EQ(scene->section, at);
  EXPECT_EQ(main->sectionNo, kPlain);
  tapThrough(6);  // kPlain's last page runs into 12, which does not exist
  EXPECT_EQ(scene->section, at);
  EXPECT_EQ(main->sectionNo, kPlain);
  EXPECT_EQ(main->sequenceNo, 0);
}

TEST_F(Progression, LeavesThroughTheLoadingClip) {
  struct Case {
    int mode;
    bool toGame;
    const char* call;
  };
  for (const Case& c : {Case{GameScene::PLAY_MODE_STORY, false, "toTitle"}, Case{GameScene::PLAY_MODE_STORY, true, "toGame"},
                        Case{GameScene::PLAY_MODE_REPLAY, false, "delGame2"}}) {
    shell.calls.clear();
    standAt(kPlain);
    playShown(c.mode);
    c.toGame ? scene->toGame() : scene->toTitle();
    // 2 + 12 = 14, one frame short of the switch, so the shell must not have been called yet.
    frame(12);  // "out" is frame 2; frame 15 switches
    EXPECT_EQ(shell.calls, std::vector<std::string>{});
    frame();
    EXPECT_EQ(shell.calls, std::vector<std::string>{c.call});
    // Replay leaves by toTitle() and keeps SCENE_TITLE as its target, though the shell call it
    // ends in is delGame2.
    EXPECT_EQ(scene->moveSceneNo, c.toGame ? Main::SCENE_GAME : Main::SCENE_TITLE);
    scene->_remove();
  }
}

TEST_F(Progression, SharesThroughTheAppServerPageWithoutAShareDialog) {
  standAt(kPlain);
  play().openTw("我通关了");
  EXPECT_EQ(shell.calls, std::vector<std::string>{"_tw 我通关了"});
}

TEST_F(Progression, LeavingEndsTheSection) {
  standAt(kTapRoom);
  playShown();
  scene->_remove();
  // The same point solves this room while its screen is live, so a flag still at 0 means the
  // listeners are gone, not that the tap missed.
  tapAt(250, 200);
  EXPECT_EQ(flags().getObjStat("SRIPPA"), 0) << "its tap areas no longer listen";
  EXPECT_EQ(scene->section->sctNo, kTapRoom);
}

// A route lists the sections played from step 0 on; expected is the step to retry from, or -1 if
// none qualifies.
struct RetryCase {
  std::vector<int> route;
  int expected;
};

class RetryPoint : public PlayScreenTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryPoint, IsTheNewestChapterStartRoomChoiceOrMessageStep) {
  build();
  const auto& c = GetParam();
  // build() has already written a step of its own, so the route is cleared before the case is
  // copied in; the last entry copied becomes the current step.
  main->sequenceArray.fill(-1);
  std::copy(c.route.begin(), c.route.end(), main->sequenceArray.begin());
  main->sequenceNo = static_cast<int>(c.route.size()) - 1;
  EXPECT_EQ(scene->getRetryPointSequenceNo(), c.expected);
}

// In {kStart, kMessage, kEffects, kPlain} the last two do not qualify, so the newest point is
// kMessage at step 1, ahead of kStart at 0. The current step counts too, as kDay at 1 shows, and
// the unknown section 999 is passed over.
INSTANTIATE_TEST_SUITE_P(Routes, RetryPoint,
                         ::testing::Values(RetryCase{{kEffects, kPlain}, -1},
                                           RetryCase{{kStart, kEffects, kPlain}, 0},
                                           RetryCase{{kStart, kMessage, kEffects, kPlain}, 1},
                                           RetryCase{{kStart, kTimed, kEffects}, 1},
                                           RetryCase{{kStart, kChoice, kPlain}, 1},
                                           RetryCase{{kEffects, kDay}, 1},
                                           RetryCase{{kChoice, 999, kPlain}, 0}));

// A section dropped by its own tap handler or by its view's animation lives until that handler is done.
TEST_F(Progression, ASectionReplacedFromItsOwnHandlersDoesNotCrash) {
  // One room goes on from a tap handler, the other from its background's animation. Either way the
  // call that replaces the section is still running inside it, so destroying it at once would
  // leave that code on a dead object.
  for (int room : {kTapRoom, kAnimRoom}) {
    SCOPED_TRACE(room);
    flags().delAllObjStat();
    standAt(room);
    playShown();
    if (room == kTapRoom) {
      tapAt(250, 200);
    } else {
      scene->section->getBg(0)->gotoAndPlay(2);
      frame();
    }
    EXPECT_EQ(scene->section->sctNo, kPlain);
    scene->_remove();
  }
}

// Once the loading clip covers the way to another screen, a view's animation that asks to go on starts nothing
// and saves nothing behind it.
TEST_F(Progression, AScreenOnItsWayOutTakesNoFurtherStep) {
  for (bool toTitle : {true, false}) {
    SCOPED_TRACE(toTitle);
    flags().delAllObjStat();
    shell.calls.clear();
    standAt(kAnimRoom);
    playShown();
    toTitle ? scene->toTitle() : scene->toGame();
    // In the test above this same jump leads to kPlain. Here the way out was taken first, so the
    // request must change neither the section nor the step, in memory or in the stored route.
    scene->section->getBg(0)->gotoAndPlay(2);
    frame();
    EXPECT_EQ(scene->section->sctNo, kAnimRoom);
    EXPECT_EQ(main->sequenceNo, 0);
    EXPECT_EQ(stored("veltrana")["sequenceArray"][1], -1);
    frame(20);
    EXPECT_EQ(shell.calls, std::vector<std::string>{toTitle ? "toTitle" : "toGame"});
  }
}

}  // namespace
}  // namespace veltrana::testing
