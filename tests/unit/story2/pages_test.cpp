/*
 * Checks the sections from 200 to 218 by building them with read(n) and looking at their data,
 * with no play screen behind them. The expected pages stand in the table kScripts, while smaller
 * tables hold the answers to picks, the bad end numbers and the retry points. A test that asks a
 * section where it leads first sets nowPageNo and sentakuNo by hand, because the answer depends on
 * both, and in 213 also on the items held. The quiz test ties the choice texts to the constants in
 * zerl, so a changed fact shows up in the texts that must follow it.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "core/ItemPro.h"
#include "core/SoundEffect.h"
#include "phone/LimePro.h"
#include "runtime/text/Unicode.h"
#include "support/PageEffects.h"
#include "support/StoryPages.h"
#include "story/chapter2/ZerlFacts.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// Base of the lime numbers in 201, 205 and 207, which run from I + 1 to I + 5. Written as sums,
// the expected values move along if the constant does.
constexpr int I = LimePro::TALK_INDEX_IMA;

// A row holds the section, its frames as runs of {frame, pages}, one speaker letter per page, and
// the effects keyed by page index counted from 0. In 201 the runs 3 + 1 + 1 + 2 + 3 give ten
// pages, matching the ten letters, and key 3 is the first page on frame 2. A frame may come back
// later, as frame 10 does in 209 after frame 11. A page put in the middle shifts the letters and
// every later key of its row. 206 has no row here.
const std::vector<PageScript> kScripts = {
    {200, framesOf({{1, 14}}), "-NNNN----NN-N-",
     {{0, "sleep0.5 bgm2"}, {5, "se:LimeSound2@100"}, {6, "open marks10"}, {7, "bubble0"}, {8, "bubble0"},
      {9, "talk0"}, {10, "talk0"}, {11, "mine0"}, {12, "close"}, {13, "fade"}}},
    {201, framesOf({{1, 3}, {2, 1}, {3, 1}, {4, 2}, {5, 3}}), "-ZNNZMZNNM",
     {{0, "sleep0.5 bgm7"}, {3, "lime" + std::to_string(I + 1)}}},
    {202, framesOf({{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 1}, {7, 3}}), "-MZZMZZZNZNN", {{0, "sleep0.5 bgm7"}}},
    {203, framesOf({{1, 8}, {2, 11}, {3, 3}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 3}, {9, 7}, {10, 1}, {11, 4}, {12, 1}, {13, 1}}),
     "-MZMNZZMNNZZMN-NNNZ-NZMZZZMZZ-NNNZNNM-N---ZZ",
     {{0, "sleep0.5 bgm7"}, {14, "se:LimeSound2@100 bgm0"}, {16, "open marks01"}, {17, "marks01"}, {18, "marks01"},
      {19, "sleep0.3 close"}, {20, "se:ShockSound@100 shake5/0.2"}, {21, "bgm11"}, {29, "fade"},
      {30, "se:GirigiriSound@200"}, {32, "se:CrashSound@100"}, {37, "fade"},
      {38, "se:HitSound@100 bgm0 shake10/0.3"}, {39, "fade"}, {41, "fade"}}},
    {204, framesOf({{1, 3}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 2}, {7, 1}, {8, 1}, {9, 3}, {10, 2}, {11, 1}, {12, 1}, {13, 1},
      {14, 1}, {15, 3}, {16, 4}, {17, 3}}),
     "-MMZNNNZNNZNNZZZZNNMZNMZZZNMNN-ZZ",
     {{0, "sleep0.5 bgm0"}, {4, "bgm8"}, {6, "se:NuiHitSound@200"}, {9, "se:GirigiriSound@100"},
      {11, "se:BuchiSound@200"}, {23, "se:LaughSound@150"}, {24, "bgm11"}, {26, "se:DoorKnobSound@150"},
      {29, "shake1/1.5"}, {30, "sleep5 se:HitSound@100 bgm0 shake10/0.3"}, {31, "sleep5"}}},
    {205, framesOf({{1, 4}, {2, 3}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 1}, {8, 7}, {9, 4}, {10, 4}, {11, 1}, {12, 2}, {13, 6}}),
     "-MZZNMNMZMZZMZZN-NZZMZNNZNZMZNZNZ----NNNN",
     {{0, "sleep0.5 bgm7"}, {4, "lime" + std::to_string(I + 2)}, {13, "bgm0"}, {16, "fade"},
      {17, "se:HugSound@250"}, {19, "bgm12"}, {25, "lime" + std::to_string(I + 3)}, {30, "bgm0"},
      {34, "se:DoorOpenSound@100 fade"}, {35, "se:DoorCloseSound@100"}, {36, "lime" + std::to_string(I + 4)}}},
    {207, framesOf({{1, 4}, {2, 2}, {3, 3}}), "-M--ZMZM-",
     {{0, "sleep0.5 bgm7 lime" + std::to_string(I + 5)}, {1, "se:DoorKnockSound@100"},
      {2, "sleep2 se:DashSound@100"}, {3, "fade"}, {4, "se:DoorOpenSound@100"}, {8, "bgm0 fade"}}},
    {208, framesOf({{1, 4}}), "-ZZN", {{0, "sleep0.5 bgm10"}}},
    {209, framesOf({{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 1}, {10, 7}, {11, 2}, {10, 2}, {12, 7},
      {13, 4}, {14, 5}}),
     "-MZNZZNZN-MZZMNMZM-ZZMZZZNZZNMZZNNM-NN-ZZNZN",
     {{0, "sleep0.5 bgm10"}, {9, "fade"}, {17, "bgm0"}, {24, "bgm11 shake4/1"},
      {35, "sleep0.5 se:HitSound@100 bgm0 shake10/0.3"}, {37, "se:StandSound@100"}, {38, "fade"}, {39, "bgm1"}}},
    {210, framesOf({{1, 4}, {2, 1}, {3, 3}, {4, 4}}), "-NNMZZNNZMN-", {{0, "sleep0.5 bgm10"}, {11, "fade"}}},
    {211, framesOf({{1, 2}, {2, 2}, {3, 3}, {4, 2}, {5, 1}}), "-NZMZZMZNZ", {{0, "sleep0.5 bgm10"}}},
    {212, framesOf({{1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 5}, {6, 1}, {7, 3}}), "-ZMZMNMZZZMZM-N-Z",
     {{0, "sleep0.5 bgm10"}, {13, "se:HitSound@100 bgm0 shake10/0.3 fade"}, {14, "se:StandSound@100"}}},
    {213, framesOf({{1, 2}, {2, 2}, {3, 3}, {4, 1}, {5, 1}, {1, 1}, {6, 5}, {7, 2}, {8, 1}}), "-NMZZMNZN--NNNNZMN",
     {{0, "sleep0.5 bgm10"}, {9, "fade"}, {10, "bgm0"}, {12, "bgm4"}}},
    {214, framesOf({{1, 2}}), "-N", {{0, "sleep0.5 bgm4"}}},
    {215, framesOf({{1, 2}, {2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 4}, {8, 1}, {9, 2}, {10, 2}, {11, 1}, {12, 3}, {13, 2},
      {14, 2}, {16, 2}, {15, 5}, {14, 1}, {17, 1}, {18, 2}, {19, 1}}),
     "-NNZMZNNNUCMCNZCNCCNMMNZZZMZZNMZZNM-M-N",
     {{0, "sleep0.5 bgm4"}, {9, "bgm0"}, {25, "bgm11"}, {35, "sleep0.5 se:HitSound@100 bgm0 shake10/0.3"},
      {36, "se:StandSound@100"}, {37, "fade"}}},
    {216, framesOf({{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 2}, {6, 2}, {7, 1}, {8, 2}, {9, 2}, {10, 1}, {11, 2}, {12, 2}, {13, 3}}),
     "-NZNNZNNZC-NNNZZMZMZZN",
     {{0, "sleep0.5 bgm4"}, {1, "se:ClothSound@250"}, {7, "se:HugSound@200"}, {10, "bgm0"}, {15, "bgm12"}}},
    {217, framesOf({{1, 2}, {2, 2}, {3, 1}}), "-Z--N",
     {{0, "sleep0.5 bgm12"}, {2, "se:HitSound@100 shake10/0.3"}, {3, "fade"}}},
    {218, framesOf({{1, 2}, {2, 2}, {3, 4}, {4, 2}, {5, 1}, {6, 1}, {7, 8}, {8, 3}}), "-MZZZNNNNMZ--ZZMNNN-NN-",
     {{0, "sleep0.5 bgm12"}, {11, "fade"}, {19, "fade"}}},
};

// pageExtras is handed over as the function that turns a page into its summary, so the effect
// strings in the table have to keep its wording and word order.
TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &pageExtras); }

// The board's own wraps are checked for every section elsewhere; here each text keeps to one screen.
TEST_F(Pages, EveryLineAndHintFitsOneScreenAndEveryChoiceOneLine) { expectTextsFitTheBoard(200, 218); }

// Only page 5 of 211 is small: a line break, then the whole line in size 18.
TEST_F(Pages, OnlyHerMutteredThreatIsSized) {
  // The comparison works both ways: it fails if page 5 of 211 loses its size, and also if some
  // other page of these sections gains one.
  for (int n = 200; n <= 218; ++n) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      const bool sized = p.serifText.find("<font size=\"18\">") != std::string::npos;
      EXPECT_EQ(sized, n == 211 && p.pageNo == 5) << n << " page " << p.pageNo;
    }
  }
  // Taken as a copy, so the text does not depend on how long the section lives. rfind with
  // position 0 can match only at the very start, which makes it a prefix test: nothing may stand
  // before the line break.
  const std::string threat = read(211)->pageVector[5].serifText;
  EXPECT_EQ(threat.rfind("\n<font size=\"18\">", 0), 0u) << threat;
  EXPECT_TRUE(threat.ends_with("</font>")) << threat;
}

// The last page's answer for picks -1, 0, 1, 2, 3 (and -1 on every page before it); 213 without the head.
TEST_F(Pages, ChoicesAnswerOnlyOnTheirLastPage) {
  // The position in a row is the pick plus one. In 208 the second value, 209, is the answer to
  // pick 0, and the other picks, including -1 for no pick, give 210. In 216 pick 2 leads to 218
  // and the rest to 217.
  const std::map<int, std::vector<int>> kByPick = {
      {200, {-1, -1, -1, -1, -1}},   {201, {-1, 202, 205, -1, -1}}, {202, {-1, 203, 204, -1, -1}},
      {203, {-1, -1, -1, -1, -1}},   {204, {-1, -1, -1, -1, -1}},   {205, {-1, -1, -1, -1, -1}},
      {207, {-1, -1, -1, -1, -1}},   {208, {210, 209, 210, 210, 210}}, {209, {-1, -1, -1, -1, -1}},
      {210, {-1, -1, -1, -1, -1}},   {211, {212, 212, 212, 212, 213}}, {212, {-1, -1, -1, -1, -1}},
      {213, {215, 214, 215, 215, 215}}, {214, {215, 215, 215, 215, 215}}, {215, {-1, -1, -1, -1, -1}},
      {216, {217, 217, 217, 218, 217}}, {217, {-1, -1, -1, -1, -1}}, {218, {-1, -1, -1, -1, -1}}};
  expectAnswersByPick(kByPick);
}

// Asks 213 directly, with the head moved through the six slots, so that a lookup which sees just
// the first slot or the item in hand would fail.
TEST_F(Pages, CoveringHisFaceFindsTheRabbitHeadInAnySlot) {
  auto shop = read(213);
  // Before its last page the section answers -1 whatever is picked, so the page has to be set
  // before the question means anything.
  shop->nowPageNo = shop->pageCount() - 1;
  shop->sentakuNo = 0;
  // Five fillers are enough for six slots, since the last round puts all five in front of the
  // head.
  const int kOthers[] = {ItemPro::ITEM_SCISSOR, ItemPro::ITEM_DVD_CABLE, ItemPro::ITEM_ANIME_DVD,
                         ItemPro::ITEM_ANIME_CASE, ItemPro::ITEM_BRUSH};
  for (int slot = 0; slot < 6; ++slot) {
    // Emptying first lets the head land in the slot under test: for slot 2 the scissors and the
    // cable go in, then the head. The assertion below stops the test if items do not fill the
    // slots in that order.
    items().delAllItem();
    for (int k = 0; k < slot; ++k) items().addItem(kOthers[k]);
    items().addItem(ItemPro::ITEM_RABBIT_HEAD);
    ASSERT_EQ(items().itemArray()[static_cast<std::size_t>(slot)], ItemPro::ITEM_RABBIT_HEAD);
    // With the head in the bag, pick 0 gives 216 instead of the 214 listed for it in the table of
    // picks.
    EXPECT_EQ(shop->getNextSectionNo(), 216) << "slot " << slot;
    shop->sentakuNo = 1;
    EXPECT_EQ(shop->getNextSectionNo(), 215) << "hiding ignores the head";
    // Back to pick 0 for the next round, which would otherwise ask with pick 1 and get 215 where
    // 216 is expected.
    shop->sentakuNo = 0;
  }
}

TEST_F(Pages, MarksHintsAndRetryPoints) {
  // Section to bad end number, running on from 10 to 15 in story order. A section missing here
  // must report -1 and must not count as a bad end.
  const std::map<int, int> kBadEnds = {{203, 10}, {204, 11}, {209, 12}, {212, 13}, {215, 14}, {217, 15}};
  const std::set<int> kRetryPoints = {200, 201, 202, 205, 206, 207, 208, 211, 213, 216};
  for (int n = 200; n <= 218; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    ASSERT_NE(s, nullptr);
    const bool badEnd = kBadEnds.contains(n);
    EXPECT_EQ(s->isBadEnd(), badEnd);
    EXPECT_EQ(!s->getBadEndHint().empty(), n == 209);
    EXPECT_EQ(EndPro::getBadEndNo(n), badEnd ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->isChapterEnd(), n == 218);
    EXPECT_FALSE(s->isEnd());
    // The retry rule is worked out here from the section's own marks and then compared with the
    // list, so a section that changes its kind fails until the list follows. 200 qualifies by its
    // number alone, through n % 100 == 0.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

// Both quizzes ask what her room shows: the brand exactly, near misses beside it; the July days of 216.
TEST_F(Pages, TheQuizzesOfferWhatHerRoomShows) {
  const SentakuTexts brands = read(211)->pageVector.back().sentakuTextVector;
  EXPECT_EQ(brands[zerl::BRAND_PICK], zerl::BRAND);
  const std::string brand = zerl::BRAND;
  // A near miss is the brand, a dot and one or two more characters. Lengths are taken after
  // decoding because the dot and the Chinese characters fill several bytes in UTF-8, and the 1
  // subtracted is the dot. The prefix assertion comes first, so the unsigned subtraction cannot
  // drop below zero.
  for (std::size_t k = 0; k < brands.size(); ++k) {
    if (static_cast<int>(k) == zerl::BRAND_PICK) continue;
    ASSERT_EQ(brands[k].rfind(brand + "·", 0), 0u) << brands[k];
    const auto extra = rt::decodeUtf8(brands[k]).size() - rt::decodeUtf8(brand).size() - 1;
    EXPECT_TRUE(extra == 1 || extra == 2) << brands[k];
  }
  const SentakuTexts days = read(216)->pageVector.back().sentakuTextVector;
  EXPECT_EQ(days, (SentakuTexts{"7月8日", "7月12日", "7月24日", "7月28日"}));
  // The right day is the third option, index 2, the same pick that leads from 216 to 218 in the
  // table of picks.
  EXPECT_EQ(days[zerl::BIRTHDAY_PICK], zerl::monthDay(zerl::BIRTH_DAY));
  EXPECT_EQ(zerl::albumDate(), "2003.7.24");
  EXPECT_NE(read(218)->pageVector[1].serifText.find("7月24日"), std::string::npos);
  EXPECT_NE(read(213)->pageVector[2].serifText.find("「" + brand + "」"), std::string::npos);
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // An item is put in first because with an empty bag a section that cleared the items while being
  // built would go unnoticed.
  items().addItem(ItemPro::ITEM_SCISSOR);
  for (int n = 200; n <= 218; ++n) read(n);
  for (const char* key : {"ZERL_ALBUM", "ZERL_HEAD"}) EXPECT_EQ(flags().getObjStat(key), 0) << key;
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SCISSOR) << "200 empties the hands only when it starts";
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
