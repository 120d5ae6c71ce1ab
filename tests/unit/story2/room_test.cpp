/*
 * Plays section 206 on a real screen and checks what touches do to it. room() starts the scene on
 * first use, lineOf() touches an area and returns the line that comes up, and the rest is read
 * from the view number, the popup stack, the object flags, the items and the frames of the props.
 * These carry over from one touch to the next within a test, so the order of touches is part of
 * what is tested.
 */
#include <set>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/ItemPro.h"
#include "story/chapter2/Section206.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana::testing {
namespace {

// Her room on a real play screen, entered as from 205: empty hands, nothing found yet.
class HerRoom : public Story0Test {
 protected:
  // The first call starts the scene and runs the loading frames, and later calls find it running.
  // The section is looked up afresh each time, so call this only while 206 is the running section.
  Section206& room() {
    if (!scene) {
      playAt(206);
      frame(kLoadingFrames);
    }
    auto* r = dynamic_cast<Section206*>(scene->section);
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // Reading a line is a real touch with its effects: lineOf(1) is what opens the album and
  // lineOf(210) what takes the head. Calling it once more to look again changes the state.
  std::string lineOf(int index) { return lineAfter(*room().getTap(index)); }
  // Gives -1 when the view has no such clip, which cannot be confused with the frames expected
  // here, 1 before the touch and 2 after it.
  int propFrame(int bgNo, const char* name) {
    auto* prop = room().getBg(bgNo)->getChild<rt::MovieClip>(name);
    return prop ? prop->currentFrame() : -1;
  }
  // A control that is missing from the scene counts as hidden.
  bool shown(const char* control) {
    auto* c = scene->getChild<rt::DisplayObject>(control);
    return c && c->visible;
  }
  // The end of the choice popup: the pick handed over, then the advance.
  void pick(int k) {
    scene->setSentakuNo(k);
    scene->toNext();
    frame();
  }
  // Takes off the top popup alone, with ten frames run before and after, so callers look at the
  // stack once the closing has had its time.
  void closeTop() {
    frame(10);
    room().closePopUp();
    frame(10);
  }
};

TEST_F(HerRoom, OpensOnTheDoorViewWithTrackSevenNoClockAndARingOfThree) {
  Section206& r = room();
  EXPECT_EQ(r.nowBgNo, 0);
  EXPECT_EQ(r.sctTitle, "探索瑟兰娜的房间");
  EXPECT_EQ(r.timeLimitMilliSec, 0);
  EXPECT_EQ(r.giwakuChara, -1);
  EXPECT_EQ(main->mainSoundFlg, 7);
  EXPECT_EQ(r.sentakuNo, -1);
  const std::vector<std::pair<int, int>> kRing = {{0, 100}, {100, 200}, {200, 0}};
  // Both directions are checked for each pair, so a view whose right arrow leads on but whose
  // neighbour does not lead back fails.
  for (auto [from, to] : kRing) {
    EXPECT_EQ(r.getBg(from)->rightBgNo, to);
    EXPECT_EQ(r.getBg(to)->leftBgNo, from);
  }
  for (int n : {10, 20, 30, 210, 220}) {
    const Bg* popup = r.getBg(n);
    ASSERT_NE(popup, nullptr) << n;
    EXPECT_EQ(popup->typeNo, Bg::TYPE_POPUP) << n;
    EXPECT_EQ(popup->closeTypeNo, Bg::CLOSE_TYPE_DOWN) << n;
    EXPECT_EQ(popup->leftBgNo, n) << n;
    EXPECT_EQ(popup->rightBgNo, n) << n;
  }
  // Six turns to the right are two full rounds of three views and end on 0 again. One turn to the
  // left then crosses the seam to 200.
  for (int turn = 0; turn < 6; ++turn) r.moveRightBg();
  EXPECT_EQ(r.nowBgNo, 0);
  r.moveLeftBg();
  EXPECT_EQ(r.nowBgNo, 200);
}

// The first tap only opens the album (its sound and its picture); from the second on, the page with her birthday.
TEST_F(HerRoom, TheAlbumOpensFirstAndShowsHerBirthdayFromTheSecondTap) {
  Section206& r = room();
  soundsSince();
  EXPECT_EQ(propFrame(0, "album_mc"), 1);
  EXPECT_EQ(lineOf(1), "");
  EXPECT_EQ(flags().getObjStat("ZERL_ALBUM"), 1);
  EXPECT_EQ(propFrame(0, "album_mc"), 2) << "changed by the same touch";
  EXPECT_EQ(count("PageSound"), 1u);
  EXPECT_TRUE(r.popupStac.empty());
  // Two visits show that the page keeps coming up and that the album does not fall back to its
  // first state after closing.
  for (int visit = 0; visit < 2; ++visit) {
    touch(*r.getTap(1));
    ASSERT_EQ(r.popupStac.size(), 1u) << visit;
    EXPECT_EQ(r.popupStac.back()->bgNo, 10);
    frame(10);
    EXPECT_EQ(lineOf(10).rfind(zerl::albumDate() + "\n生日快乐", 0), 0u) << "the date, the greeting below it";
    closeTop();
  }
  // The count was 1 after the first tap and has to be 0 here, so reopening the album's page makes
  // no page sound.
  EXPECT_EQ(count("PageSound"), 0u);
}

TEST_F(HerRoom, TheRabbitHeadIsTakenOnceIntoTheHand) {
  Section206& r = room();
  r.loadBg(200);
  EXPECT_NE(lineOf(201).find("娃娃"), std::string::npos) << "the bag's line stands over its popup";
  ASSERT_EQ(r.popupStac.size(), 1u);
  EXPECT_EQ(r.popupStac.back()->bgNo, 210);
  EXPECT_EQ(propFrame(210, "head_mc"), 1);
  EXPECT_NE(lineOf(210).find("兔子头"), std::string::npos);
  EXPECT_EQ(flags().getObjStat("ZERL_HEAD"), 1);
  EXPECT_EQ(items().itemArray()[0], ItemPro::ITEM_RABBIT_HEAD);
  EXPECT_EQ(propFrame(210, "head_mc"), 2);
  EXPECT_GT(statOf("itemGet_pop"), 0);
  // Lets the item popup run on before the sounds are dropped, so that nothing from taking the head
  // is charged to the second touch, which must be silent.
  frame(60);
  soundsSince();
  EXPECT_EQ(lineOf(210), "");
  EXPECT_EQ(items().itemArray()[1], ItemPro::ITEM_NONE);
  EXPECT_TRUE(soundsSince().empty());
}

// Every other area says one narrated line, the same each time; the brand's line names it in corner brackets.
TEST_F(HerRoom, TheOtherAreasEachSayTheirLine) {
  // The areas left out open a popup, change a prop or ask a question, and have their own checks.
  const std::vector<int> kLines = {3, 4, 5, 6, 7, 8, 100, 101, 102, 103, 200, 202, 204, 205};
  Section206& r = room();
  std::set<std::string> lines;
  for (int index : kLines) {
    // An area can be touched in its own view, and cutting off the last two digits gives that view:
    // 103 belongs to 100, 8 to 0.
    r.loadBg(index - index % 100);
    const std::string line = lineOf(index);
    EXPECT_FALSE(line.empty()) << index;
    EXPECT_EQ(lineOf(index), line) << index;
    lines.insert(line);
  }
  // The set drops duplicates, so fourteen areas must leave fourteen different lines.
  EXPECT_EQ(lines.size(), kLines.size()) << "no two areas share a line";
  r.loadBg(200);
  touch(*r.getTap(203));
  frame(10);
  EXPECT_EQ(r.popupStac.back()->bgNo, 220);
  EXPECT_EQ(lineOf(220).rfind(std::string("「") + zerl::BRAND + "」", 0), 0u);
}

// Popup 20 opens first and popup 30 goes on top of it. One close must leave 20 standing, not
// return to the view.
TEST_F(HerRoom, TheDressersDrawerOpensOverItAndClosesFirst) {
  Section206& r = room();
  touch(*r.getTap(2));
  frame(10);
  touch(*r.getTap(20));
  ASSERT_EQ(r.popupStac.size(), 2u);
  EXPECT_EQ(r.popupStac.back()->bgNo, 30);
  closeTop();
  ASSERT_EQ(r.popupStac.size(), 1u);
  EXPECT_EQ(r.popupStac.back()->bgNo, 20);
  EXPECT_FALSE(shown("right_btn")) << "popups show no side arrows";
  EXPECT_TRUE(shown("down_btn"));
}

// Waiting clears the door's line at once and the room stays; knocking leads to 207 with no suspicion.
TEST_F(HerRoom, TheDoorWaitsOrKnocks) {
  Section206& r = room();
  touch(*r.getTap(0));
  EXPECT_NE(board().find("叫她"), std::string::npos);
  EXPECT_GT(statOf("sentakushi_pop"), 0) << "the choice comes with the line";
  pick(1);
  EXPECT_EQ(board(), "");
  EXPECT_EQ(scene->section->sctNo, 206);
  EXPECT_TRUE(shown("left_btn"));
  EXPECT_TRUE(shown("right_btn"));
  touch(*r.getTap(0));
  EXPECT_NE(board().find("叫她"), std::string::npos) << "the door asks again";
  pick(0);
  // The running section is now 207, so it is asked through the scene and no longer through r.
  EXPECT_EQ(scene->section->sctNo, 207);
  EXPECT_EQ(Main::giwakuArray[0], Main::GIWAKU_DEFAULT_ZERL);
  EXPECT_EQ(Main::giwakuArray[1], Main::GIWAKU_DEFAULT_IMA);
}

// Before any pick every advance stays and closes the line; the room never ends by itself.
TEST_F(HerRoom, EveryOtherAdvanceStaysAndClosesTheLine) {
  Section206& r = room();
  touch(*r.getTap(5));
  ASSERT_TRUE(scene->serif_board->_isActive());
  // Asking for the next section is also what closes the line, so this call has an effect that the
  // next two checks depend on.
  EXPECT_EQ(r.getNextSectionNo(), -1);
  EXPECT_FALSE(scene->serif_board->_isActive());
  EXPECT_FALSE(shown("tap_field"));
  frame(Main::FRAME_RATE * 5);
  EXPECT_EQ(scene->section->sctNo, 206);
}

}  // namespace
}  // namespace veltrana::testing
