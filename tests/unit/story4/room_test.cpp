/*
 * Plays room 414 on a live play screen and checks its ring of views, its tap areas, the box that
 * gives up the key and the wall that leads to 415. The fixture starts the scene through room();
 * from there a test changes views, touches areas and steps frames, then reads the board, the flags
 * and the item slots. Lines are closed and frames run between touches, so the order of these steps
 * matters when a test is changed.
 */
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Section414.h"

namespace veltrana::testing {
namespace {

// Her living room on a real play screen, entered as from 413: nothing found yet.
class LivingRoom : public Story0Test {
 protected:
  // Starts the scene on the first call and afterwards returns the section the scene holds at that
  // moment. Call it only while 414 is current: in another section the cast gives null.
  Section414& room() {
    if (!scene) {
      playAt(414);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section414*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // The speaker and text are taken before closeLine(), which ends the line. A touch that says
  // nothing comes back with an empty text, as the first touch inside the box popup does.
  std::pair<std::string, std::string> said(int index) {
    touch(*room().getTap(index));
    const std::pair<std::string, std::string> line = {scene->serif_board->charaName, board()};
    closeLine();
    return line;
  }
  int boxFrame() { return room().getBg(10)->getChild<rt::MovieClip>("kobako_mc")->currentFrame(); }
  void closeBox() {
    frame(10);
    room().closePopUp();
    frame(10);
  }
  // Answers without touching a button: the number has to be stored before toNext() moves on, and
  // one frame runs before the caller looks at the result.
  void pick(int k) {
    scene->setSentakuNo(k);
    scene->toNext();
    frame();
  }
};

TEST_F(LivingRoom, OpensOnTheMiddleViewWithTrackNineNoClockAndARingOfThree) {
  // The start number is ignored: 0, 200 and even the popup's 10 all give view 100.
  for (int startNo : {0, 200, 10}) EXPECT_EQ(Section414(nullptr, nullptr, startNo).nowBgNo, 100) << startNo;
  Section414& r = room();
  EXPECT_EQ(r.nowBgNo, 100);
  EXPECT_EQ(r.sctTitle, "房间的入口在哪里？");
  EXPECT_EQ(r.timeLimitMilliSec, 0);
  EXPECT_EQ(r.giwakuChara, -1);
  EXPECT_EQ(main->mainSoundFlg, 9);
  // Each pair is checked from both ends: right of 0 is 100, and left of 100 must be 0 again.
  for (auto [from, to] : {std::pair{0, 100}, std::pair{100, 200}, std::pair{200, 0}}) {
    EXPECT_EQ(r.getBg(from)->rightBgNo, to);
    EXPECT_EQ(r.getBg(to)->leftBgNo, from);
  }
  const Bg* shelf = r.getBg(10);
  EXPECT_EQ(shelf->typeNo, Bg::TYPE_POPUP);
  EXPECT_EQ(shelf->closeTypeNo, Bg::CLOSE_TYPE_DOWN);
  EXPECT_EQ(shelf->leftBgNo, 10);
  EXPECT_EQ(shelf->rightBgNo, 10);
  // Null entries in bgVector are skipped: views 0, 100 and 200 plus popup 10 make four.
  int views = 0;
  for (const Bg* v : r.bgVector) views += v != nullptr;
  EXPECT_EQ(views, 4);
}

// Every other area says its one line, the same each time, and opens nothing.
TEST_F(LivingRoom, EveryOtherAreaSaysItsLineAndStaysInTheRoom) {
  using speaker::NARRATION;
  using speaker::ZERL;
  const std::map<int, const char*> kSpeakers = {
      {0, ZERL},        {1, ZERL},   {2, ZERL},   {4, NARRATION}, {5, NARRATION}, {6, ZERL},   {7, ZERL},
      {8, ZERL},        {100, ZERL}, {101, NARRATION}, {102, NARRATION}, {103, ZERL}, {104, ZERL}, {105, ZERL},
      {201, ZERL},      {202, ZERL}, {203, ZERL}, {204, ZERL},    {205, ZERL}};
  Section414& r = room();
  std::map<int, std::string> lines;
  for (const auto& [index, speaker] : kSpeakers) {
    // A tap number carries its view in the hundreds: 104 - 104 % 100 gives view 100, and 8 gives
    // view 0.
    r.loadBg(index - index % 100);
    frame(10);
    for (int visit = 0; visit < 2; ++visit) {
      const auto [name, text] = said(index);
      EXPECT_EQ(name, speaker) << index;
      EXPECT_FALSE(text.empty()) << index;
      if (visit == 0) lines[index] = text;
      EXPECT_EQ(text, lines[index]) << index;
    }
    EXPECT_TRUE(r.popupStac.empty()) << index;
    EXPECT_EQ(r.nowBgNo, index - index % 100) << index;
    EXPECT_EQ(scene->section, &r) << index;
  }
  // Some areas share a line, within a view (1 and 2) or across views (6 and 104). That 0 and 1
  // differ rules out one line for everything.
  for (auto [a, b] : {std::pair{0, 100}, std::pair{1, 2}, std::pair{6, 104}}) EXPECT_EQ(lines[a], lines[b]);
  EXPECT_NE(lines[0], lines[1]);
}

// Shut, open with the key, then empty; the key comes with its popup and its flag; pocketed once a visit.
TEST_F(LivingRoom, TheBoxOpensThenGivesTheKeyThenIsEmpty) {
  Section414& r = room();
  r.loadBg(0);
  frame(10);
  touch(*r.getTap(3));
  ASSERT_EQ(r.popupStac.size(), 1u);
  EXPECT_EQ(r.popupStac.back()->bgNo, 10);
  EXPECT_NE(board().find("小盒子"), std::string::npos);
  closeLine();
  frame(10);
  EXPECT_EQ(boxFrame(), 1);
  // This touch opens the box without a line. The picture runs one ahead of the flag: flag 1 goes
  // with frame 2, flag 2 with frame 3.
  EXPECT_EQ(said(10).second, "");
  EXPECT_EQ(flags().getObjStat("ZERL_KOBAKO"), 1);
  EXPECT_EQ(boxFrame(), 2) << "shown open by the same touch";
  EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_KEY));
  touch(*r.getTap(10));
  EXPECT_NE(board().find("钥匙"), std::string::npos);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_KEY);
  EXPECT_GT(statOf("itemGet_pop"), 0);
  EXPECT_EQ(flags().getObjStat("KEY"), 1);
  EXPECT_EQ(flags().getObjStat("ZERL_KOBAKO"), 2);
  EXPECT_EQ(boxFrame(), 3);
  closeLine();
  frame(60);
  const std::string empty = said(10).second;
  EXPECT_NE(empty.find("空"), std::string::npos);
  EXPECT_EQ(said(10).second, empty);
  // Two touches on the empty box have gone by, so a key given again would show up in the second
  // slot.
  EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_NONE) << "one key";
  // Closing the popup, not taking the key, brings the pocket line and raises this flag.
  EXPECT_EQ(r.keySerifFlg, 0);
  closeBox();
  EXPECT_EQ(r.keySerifFlg, 1);
  const std::string pocketed = board();
  EXPECT_NE(pocketed.find("口袋"), std::string::npos);
  closeLine();
  // Goes to view 100 and back to 0, where a repeated pocket line would appear.
  r.moveRightBg();
  frame(10);
  r.loadBg(0);
  frame(10);
  EXPECT_EQ(board(), "") << "once a visit";
}

// The spot on the wall: its line and the choice together; leaving it alone stays, pressing it goes to 415.
TEST_F(LivingRoom, OnlyPressingTheWallLeavesAndAddsNoSuspicion) {
  Section414& r = room();
  r.moveRightBg();
  frame(10);
  ASSERT_EQ(r.nowBgNo, 200);
  // A copy, so that it still holds the old values once the room has been left.
  const auto meters = Main::giwakuArray;
  for (int visit = 0; visit < 2; ++visit) {
    touch(*r.getTap(200));
    EXPECT_NE(board(), "") << visit;
    EXPECT_GT(statOf("sentakushi_pop"), 0) << visit;
    frame(60);
    pick(1);
    EXPECT_EQ(scene->section, &r) << visit;
    EXPECT_EQ(r.nowBgNo, 200) << visit;
    closeLine();
  }
  // Answer 0 is set without a new touch on the wall; both visits above answered 1 and stayed.
  pick(0);
  EXPECT_EQ(main->sectionNo, 415);
  EXPECT_EQ(Main::giwakuArray, meters);
}

}  // namespace
}  // namespace veltrana::testing
