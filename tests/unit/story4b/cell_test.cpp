/*
 * Checks how the sections from 416 on lead into each other, which of them end badly or allow a
 * retry, and how the key's flag and the throw in room 416 behave. Most tests only build a section
 * with read(), set its page and answer by hand and ask for the next section, so no scene runs. The
 * Throw tests play 416 for real and step frames, because the throw is an animation that closes its
 * own popup. Expected pages and numbers are written out here, so inserting a page in a section
 * shifts the indices below.
 */
#include <map>
#include <set>
#include <string>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "core/EndPro.h"
#include "core/ItemPro.h"
#include "story/chapter4/CellTalk.h"
#include "story/chapter4/RecaptureRun.h"
#include "story/chapter4/Section416.h"
#include "story/chapter4/Section420.h"
#include "story/chapter4/Section421.h"
#include "story/chapter4/Section416_Bg30.h"
#include "story/chapter4/Section441.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Cell = Story0Test;

TEST_F(Cell, AnswersMarksAndRetryPointsFromTheCellOn) {
  // The five numbers answer picks -1, 0, 1, 2 and 3 on the last page. For 419 pick 0 leads to 422,
  // pick 2 to 421, and no pick or an unoffered 3 gives -1.
  expectAnswersByPick({{419, {-1, 422, 420, 421, -1}},
                       {424, {423, 423, 423, 423, 423}},
                       {425, {423, 423, 423, 423, 423}},
                       {440, {442, 442, 442, 442, 442}},
                       {442, {417, 417, 417, 417, 417}}});
  const std::map<int, int> kBadEnds = {{417, 28}, {420, 29}, {421, 30}};
  const std::set<int> kRetryPoints = {416, 419, 422, 423, 426, 429};
  for (int n : SectionRegistry::story().numbers()) {
    if (n < 416 || n >= 500) continue;
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    EXPECT_EQ(s->isBadEnd(), kBadEnds.contains(n));
    // Sections that are no bad end must give -1 here, not merely a number missing from the map.
    EXPECT_EQ(EndPro::getBadEndNo(n), kBadEnds.contains(n) ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->getBadEndHint(), "");
    EXPECT_EQ(s->isChapterEnd(), n == 429);
    // No number from 416 to 499 is a multiple of 100, so within this range the retry points come
    // from the three section kinds alone.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

// Without an answer the search questions come round again: the last page goes back to the start.
TEST_F(Cell, TheSearchQuestionsAskAgainWithoutAnAnswerAndLeadByTheirAnswer) {
  struct Case {
    int sctNo, pick, next;
  };
  for (const Case c : {Case{423, -1, -1}, Case{423, 0, 424}, Case{423, 1, 425}, Case{423, 2, 426},
                       Case{426, -1, -1}, Case{426, 0, 423}, Case{426, 1, 427}}) {
    auto s = read(c.sctNo);
    // Page 1 is not the last page of either section, so it must give -1 even though later pages
    // can lead on.
    s->nowPageNo = 1;
    EXPECT_EQ(s->getNextSectionNo(), -1);
    s->nowPageNo = s->pageCount() - 1;
    s->sentakuNo = c.pick;
    EXPECT_EQ(s->getNextSectionNo(), c.next) << c.sctNo << " " << c.pick;
    // The call for the next section also resets the page, and does so with an answer as well as
    // without one.
    EXPECT_EQ(s->nowPageNo, 0);
  }
}

// 441 is 442 with the key pages between the visit and the closing run.
TEST_F(Cell, BothCaughtSectionsAndBothRecapturesSpeakTheSameLines) {
  auto withKey = read(441);
  auto without = read(442);
  ASSERT_EQ(withKey->pageCount(), 41);
  ASSERT_EQ(without->pageCount(), 38);
  auto same = [](const Page& a, const Page& b) {
    EXPECT_EQ(a.serifCharaName, b.serifCharaName) << a.pageNo;
    EXPECT_EQ(a.serifText, b.serifText) << a.pageNo;
    EXPECT_EQ(a.se, b.se) << a.pageNo;
    EXPECT_EQ(a.fadeFlg, b.fadeFlg) << a.pageNo;
  };
  for (int k = 0; k < cell_talk::VISIT_PAGES; ++k) {
    same(withKey->pageVector[static_cast<std::size_t>(k)], without->pageVector[static_cast<std::size_t>(k)]);
    EXPECT_EQ(withKey->pageVector[static_cast<std::size_t>(k)].frameNo,
              without->pageVector[static_cast<std::size_t>(k)].frameNo);
  }
  // 441 has 41 pages and 442 has 38. The three extra ones are 441's pages 34 to 36, so its closing
  // run starts at 37 where 442's starts at 34.
  for (int k = 0; k < 4; ++k) same(withKey->pageVector[static_cast<std::size_t>(37 + k)], without->pageVector[static_cast<std::size_t>(34 + k)]);
  auto hit = read(420);
  auto home = read(421);
  for (int k = 0; k < RecaptureRun::PAGES; ++k) {
    const Page& a = hit->pageVector[static_cast<std::size_t>(14 + k)];
    const Page& b = home->pageVector[static_cast<std::size_t>(10 + k)];
    EXPECT_EQ(a.serifText, b.serifText) << k;
    // The shared run is drawn from different frames: page 14 of 420 shows frame 6 while page 10 of
    // 421 shows frame 3, and the gap of three holds along the run.
    EXPECT_EQ(a.frameNo, b.frameNo + 3) << k;
  }
  // Page 20 is 14 + 6 and page 16 is 10 + 6, the same step of the run, which each section shakes
  // by its own amount. They also differ in music on the first page of the run.
  EXPECT_EQ(hit->pageVector[20].vibLevel, 3);
  EXPECT_EQ(home->pageVector[16].vibLevel, 5);
  EXPECT_EQ(hit->pageVector[14].bgmNo, -1);
  EXPECT_EQ(home->pageVector[10].bgmNo, 0);
}

// getNextSectionNo() is called for its side effect, so its result is dropped. The flag is set
// again before each page; otherwise the page that clears it would make all later pages look wrong.
TEST_F(Cell, SheTakesTheKeyOnlyAsThePageWhereSheSeesItIsLeft) {
  auto s = read(441);
  for (int page = 0; page < s->pageCount(); ++page) {
    flags().setObjStat("KEY", 1);
    s->nowPageNo = page;
    s->getNextSectionNo();
    EXPECT_EQ(flags().getObjStat("KEY"), page == Section441::KEY_PAGE ? 0 : 1) << page;
  }
}

// In the cell with the rod held, cast from the key's popup once it stands open.
class Throw : public Cell {
 protected:
  // Returns null when the scene did not reach 416, so callers assert on it first. The rod must be
  // added before the touch, because what the key's popup does depends on the item in hand.
  Section416* castAtTheKey() {
    flags().setObjStat("KEY", 1);
    playAt(416);
    frame(kLoadingFrames);
    auto* room = dynamic_cast<Section416*>(scene->section);
    if (!room) return nullptr;
    items().addItem(ItemPro::ITEM_SAO);
    room->openPopUp(10);
    frame(10);
    touch(*room->getTap(10));
    return room;
  }
};

// The throw closes itself at its end only while it is still the popup on top.
TEST_F(Throw, TheThrowClosedEarlyLeavesThePopupOpenedAfterItAlone) {
  Section416* room = castAtTheKey();
  ASSERT_NE(room, nullptr);
  Bg* thrown = room->getBg(30);
  ASSERT_EQ(room->popupStac.back(), thrown);
  EXPECT_TRUE(items().isExistItem(ItemPro::ITEM_KEY));
  // Stops partway through the throw, closes it by hand and puts popup 20 on top. The throw still
  // plays on to its end frame, and its self-closing must not take popup 20 with it.
  frame(10);
  room->closePopUp();
  room->openPopUp(20);
  frame(80);
  EXPECT_EQ(thrown->currentFrame(), Section416_Bg30::END_FRAME);
  ASSERT_FALSE(room->popupStac.empty());
  EXPECT_EQ(room->popupStac.back(), room->getBg(20));
  EXPECT_EQ(room->getBg(20)->stat, Bg::STAT_OPEN);
}

TEST_F(Throw, TheThrowLeftToPlayOutClosesItselfAndTheKeyReturnsOnce) {
  Section416* room = castAtTheKey();
  ASSERT_NE(room, nullptr);
  // Ten frames beyond the throw's end leave time for the closing. The stack is then empty, so
  // popup 10, from which the rod was cast, is gone too.
  frame(Section416_Bg30::END_FRAME + 10);
  EXPECT_TRUE(room->popupStac.empty());
  EXPECT_EQ(room->keyGetEffFlg, 1);
  EXPECT_EQ(flags().getObjStat("KEY"), 0);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SAO) << "the key goes to a free slot, not into his hand";
}

}  // namespace
}  // namespace veltrana::testing
