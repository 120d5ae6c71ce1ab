/*
 * Compares the novel sections among 100 to 111 with tables written out by hand, using shared
 * helpers for the page scripts and the answers by pick. Sections are built with read() and
 * questioned by setting their fields, without a play screen. Two of them, 109 and 110, get a test
 * of their own, because asking them for the next section on their last page also changes the
 * player flag and the items.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BoardLines.h"
#include "support/StoryPages.h"
#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "core/ItemPro.h"
#include "core/SoundEffect.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// framesOf() takes pairs of a frame and how many pages stay on it. For section 100 that is four
// pages on frame 1 and three on frame 2, seven in total, which matches the seven speaker codes
// beside it. The volume is written after each sound, unlike in the scripts of the first story.
const std::vector<PageScript> kScripts = {
    {100, framesOf({{1, 4}, {2, 3}}), "-NN-NN-",
     {{0, "sleep0.5 bgm0"}, {3, "se:DashSound@200 fade"}, {4, "lime0"}, {6, "se:DashSound@200 fade"}}},
    {101, framesOf({{1, 6}, {2, 6}}), "--CMCNCNNNMM", {{0, "sleep0.5 bgm0"}, {1, "se:DoorOpenSound@200"}}},
    {102, framesOf({{1, 4}, {2, 6}, {3, 7}, {4, 1}, {5, 2}, {6, 3}, {7, 2}}), "-MCMCCCMCCCNNMNNMCCMCNCNN",
     {{0, "sleep0.5 bgm0"}, {4, "bgm0"}, {23, "bgm1"}}},
    {103, framesOf({{1, 4}, {2, 1}, {3, 4}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 2}, {9, 1}, {10, 2}}),
     "-MCMCNMCCNMCCCMCCNNNCM-CMCNCNN", {{0, "sleep0.5 bgm1"}, {8, "bgm0"}, {28, "bgm1"}}},
    {104, framesOf({{1, 5}, {2, 3}, {3, 3}, {4, 1}, {5, 1}, {6, 2}, {7, 3}, {8, 2}, {9, 1}}),
     "-MMCMCMMNCNCCNCMNNNNN", {{0, "sleep0.5 bgm0"}, {8, "bgm0"}, {11, "bgm2"}}},
    {105, framesOf({{1, 3}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 2}, {10, 4}, {11, 3}}),
     "-CMCNNM-N-MZNN-ZN-NNN",
     {{0, "sleep0.5"}, {7, "bgm0 fade"}, {8, "bgm0"}, {9, "sleep2"}, {14, "sleep3 bgm5"}, {17, "fade"},
      {18, "bgm0"}, {19, "se:ShockSound@100"}}},
    {107, framesOf({{1, 2}, {2, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 3}, {10, 1}, {11, 2}, {12, 1}}),
     "-MCM-NC-CN-MCC-NN-N",
     {{0, "sleep0.5 bgm0"}, {4, "se:GatagataSound@100 fade"}, {9, "bgm0"}, {17, "fade"}}},
    {108, framesOf({{1, 3}, {2, 1}, {3, 3}, {4, 2}, {5, 3}, {6, 1}, {7, 3}, {8, 1}, {9, 2}, {10, 3}}),
     "-NNCCMMCNCMCNNCNNC-CM-", {{0, "sleep0.5 bgm0"}, {16, "bgm2"}, {18, "fade"}, {21, "fade"}}},
    {109, framesOf({{1, 2}, {2, 1}, {3, 3}, {4, 2}, {5, 1}, {6, 1}, {7, 1}}), "-MCMMCN-CMN",
     {{0, "sleep0.5 bgm0"}, {7, "fade"}}},
    {110, framesOf({{1, 2}, {2, 2}, {3, 2}, {4, 4}, {5, 1}}), "-MCMCMCMMCM", {{0, "sleep0.5 bgm0"}}},
    {111, framesOf({{1, 3}, {2, 4}, {3, 2}, {4, 4}, {5, 3}, {6, 1}, {7, 2}, {8, 1}}), "NNNN-NNCMCCCMNCMNC-N",
     {{3, "bgm5"}, {4, "sleep5"}, {18, "fade"}}},
};

std::string extras(const Page& p) {
  std::ostringstream out;
  if (p.sleepTime > 0) out << " sleep" << p.sleepTime;
  if (p.se) out << " se:" << p.se->name() << (p.seVol == &Main::soundTransform200 ? "@200" : "@100");
  if (p.bgmNo >= 0) out << " bgm" << p.bgmNo;
  // No script above contains "moves", so a page that shakes or zooms fails. These sections are
  // expected to hold still.
  if (p.vibFlg == 1 || p.zoomFlg == 1) out << " moves";
  if (p.fadeFlg == 1) out << " fade";
  if (p.limeNo >= 0) out << " lime" << p.limeNo;
  const std::string s = out.str();
  return s.empty() ? s : s.substr(1);
}

// The local extras() is passed in because this story writes its effects in another form, while the
// walk over pages and speakers is shared.
TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &extras); }

TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceOneLine) {
  for (int n = 100; n <= 111; ++n) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
      for (const std::string& choice : p.sentakuTextVector) EXPECT_LE(boardLines(choice), 1) << n << ": " << choice;
    }
    // Asked of every section, bad end or not, since an empty hint passes as well.
    EXPECT_LE(boardLines(section->getBadEndHint()), SerifBoard::GYOU_NUM) << n;
  }
}

TEST_F(Pages, OnlyTheExplanationChoiceAnswersAndOnlyForItsThreeOptions) {
  // Only 101 answers: pick 0 leads to 104, 1 to 102 and 2 to 103. Sections 109 and 110 are absent
  // because they go on to 111 without a pick, and 106 is a room.
  const std::map<int, std::vector<int>> kByPick = {  // the last page's answer for picks -1, 0, 1, 2, 3
      {100, {-1, -1, -1, -1, -1}}, {101, {-1, 104, 102, 103, -1}}, {102, {-1, -1, -1, -1, -1}},
      {103, {-1, -1, -1, -1, -1}}, {104, {-1, -1, -1, -1, -1}},    {105, {-1, -1, -1, -1, -1}},
      {107, {-1, -1, -1, -1, -1}}, {108, {-1, -1, -1, -1, -1}},    {111, {-1, -1, -1, -1, -1}}};
  expectAnswersByPick(kByPick);
  auto choice = read(101);
  // The choice must sit on the last page, the one place where an answer is given.
  EXPECT_TRUE(choice->pageVector.back().isSentakuPage());
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(choice->pageVector.back().sentakuTextVector[k].empty()) << k;
}

// Time up without the disc: the last page powers the player and takes the cord, wherever it is.
TEST_F(Pages, TheTimeUpSectionsPowerThePlayerAndDropTheCordOnlyOnTheirLastPage) {
  struct Case {
    int sctNo;
    bool cordHeld;
  };
  // 109 follows when the cord was not found. 110 is tried both with the cord still held and
  // without it, as it may already be plugged in.
  for (const Case c : {Case{109, false}, Case{110, true}, Case{110, false}}) {
    SCOPED_TRACE(std::to_string(c.sctNo) + (c.cordHeld ? " with the cord" : " without it"));
    items().delAllItem();
    items().addItem(ItemPro::ITEM_SCISSOR);
    if (c.cordHeld) items().addItem(ItemPro::ITEM_DVD_CABLE);
    // A value of 2 differs both from the untouched 0 and from the 1 expected at the end, so a
    // change made too early or not at all shows.
    flags().setObjStat("DVD_PLAYER", 2);
    auto section = read(c.sctNo);
    // Both sections have eleven pages. Asking on pages 0 to 9 must give no answer and leave flag
    // and items as they were, which is checked before page 10 is asked.
    for (int page = 0; page < 10; ++page) {
      section->nowPageNo = page;
      EXPECT_EQ(section->getNextSectionNo(), -1) << page;
    }
    EXPECT_EQ(flags().getObjStat("DVD_PLAYER"), 2);
    EXPECT_EQ(items().isExistItem(ItemPro::ITEM_DVD_CABLE), c.cordHeld);
    section->nowPageNo = 10;
    // This call does the work itself: it returns 111, sets the player to 1 and removes the cord.
    // The checks below depend on it having run, and removing a cord that is not held must do no
    // harm.
    EXPECT_EQ(section->getNextSectionNo(), 111);
    EXPECT_EQ(flags().getObjStat("DVD_PLAYER"), 1);
    EXPECT_FALSE(items().isExistItem(ItemPro::ITEM_DVD_CABLE));
    EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SCISSOR);
  }
}

TEST_F(Pages, MarksHintsAndRetryPoints) {
  // Bad end numbers run on from the first story, whose last is 5.
  const std::map<int, int> kBadEnds = {{102, 6}, {103, 7}, {107, 8}, {111, 9}};
  // Leaves out 107, a bad end that gives no hint. This is why the hint is checked against its own
  // set here.
  const std::set<int> kHinted = {102, 103, 111};
  const std::set<int> kRetryPoints = {100, 101, 106};
  for (int n = 100; n <= 111; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    ASSERT_NE(s, nullptr);
    const bool badEnd = kBadEnds.contains(n);
    EXPECT_EQ(s->isBadEnd(), badEnd);
    EXPECT_EQ(!s->getBadEndHint().empty(), kHinted.contains(n));
    EXPECT_EQ(EndPro::getBadEndNo(n), badEnd ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->isChapterEnd(), n == 108);
    EXPECT_FALSE(s->isEnd());
    // Section 100 is a retry point by its number alone, while 101 qualifies through its choice and
    // 106 as a room.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
  EXPECT_EQ(read(102)->getBadEndHint(), read(103)->getBadEndHint());
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // Includes room 106, so building it must neither set up its flags nor hand out an item.
  for (int n = 100; n <= 111; ++n) read(n);
  for (const char* key : {"DVD_CABLE", "DVD_PLAYER", "ANIME_DVD"}) EXPECT_EQ(flags().getObjStat(key), 0) << key;
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_NONE);
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
