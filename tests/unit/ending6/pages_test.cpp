/*
 * Compares sections 1300 to 1306, as `read` builds them, with tables written out here, so a
 * shifted page, frame or effect shows up without playing through. One test checks the novel
 * sections against full page scripts. The others take up what the rows leave open: which pages
 * carry chat bubbles, what a section says of its kind and its successor, and whether its frames
 * have captions. A wanted change to a page needs its row changed too.
 */
#include <set>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "support/PageEffects.h"
#include "support/StoryLibrary.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// 1303 and 1305 are missing because they are rooms: they count as retry points below through
// `isNazoSection`, not by their number.
const std::vector<int> kNovels = {1300, 1301, 1302, 1304, 1306};

// Page summaries as pageEffects writes them, with the photo a bubble shows.
std::string effectsWithPhoto(const Page& p) {
  std::string s = pageEffects(p);
  if (p.lime2PhotoNo > 0) s += " photo" + std::to_string(p.lime2PhotoNo);
  return s;
}

// Each row gives the section, one frame per page, one speaker character per page, and effects
// keyed by page number from 0. `framesOf` takes pairs of frame and page count: for 1302, {1, 12}
// and {2, 6} make 18 pages, matched by 18 speaker characters, with frame 2 starting on page 12.
// Adding a page shifts the effect numbers after it.
const std::vector<PageScript> kScripts = {
    {1300,
     framesOf({{1, 3},  {2, 2},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 2},  {8, 2},  {9, 2},  {10, 1},
               {11, 2}, {12, 3}, {13, 2}, {14, 2}, {15, 4}, {16, 6}, {17, 4}, {18, 3}, {19, 4}, {20, 3},
               {21, 4}, {22, 1}, {23, 7}, {24, 1}, {25, 2}, {26, 1}, {27, 5}, {28, 2}, {29, 3}}),
     "--N--N--NN---NMCCMCNMCMCMNNN-M-NMC-MNM-NN-NCM-NCCCNNNCNNNMNNNCNMCNCMCMN----",
     {{0, "sleep0.5 bgm2"},
      {1, "open"},
      {2, "talk1"},
      {3, "mine1"},
      {4, "fade close talk1"},
      {5, "se:LimeSound2@100 talk1"},
      {6, "open bubble1"},
      {7, "mine1"},
      {8, "close"},
      {10, "se:DoorOpenSound@100 bgm0 fade"},
      {12, "fade"},
      {13, "se:BellSound@30 bgm17"},
      {24, "bgm0"},
      {28, "fade"},
      {34, "fade"},
      {36, "bgm9"},
      {38, "fade"},
      {41, "fade"},
      {45, "fade"},
      {71, "fade"},
      {73, "bgm0"},
      {74, "fade"}}},
    {1301, framesOf({{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 2}, {6, 1}, {7, 2}, {8, 1}, {9, 3}}),
     "-NZMZMNNNNNZMZZMNMN-", {{0, "sleep0.5 bgm10"}, {19, "fade"}}},
    {1302, framesOf({{1, 12}, {2, 6}}), "-MNNNNNNNNN--MNNN-",
     {{0, "sleep0.5 bgm10"}, {11, "se:DoorOpenSound@100 bgm0 fade"}, {12, "bgm2"}, {17, "fade"}}},
    {1304, {1, 2, 2, 3, 4}, "--N-N", {{0, "bgm0 fade"}, {3, "sleep0.5 se:WindowCloseSound@200"}}},
    {1306, {1, 1, 2, 2, 3, 4, 5, 6, 8, 9, 10, 10, 11, 11, 12, 12, 12}, "-NN-N-N----------",
     {{0, "sleep0.5 se:StandSound@50 bgm0 shake5/0.3"},
      {2, "bgm8"},
      {3, "se:LimeSound2@150 shake2/0.5"},
      {5, "open marks10"},
      {6, "marks10"},
      {7, "bubble0"},
      {8, "se:LimeSound@150 bubble0"},
      {9, "se:LimeSound@150 bubble0"},
      {10, "se:LimeSound@150 talk0 photo1"},
      {11, "fade talk0"},
      {12, "sleep0.5 close"},
      {13, "fade"},
      {15, "sleep3 se:HorrorSound@150"}}},
};

TEST_F(Pages, EveryPageShowsItsFrameSpeakerEffectsAndPhoneStep) {
  expectScripts(kScripts, &effectsWithPhoto);
  expectTextsFitTheBoard(1300, 1306);
}

// Three bubbles of hers, then the photo, fill the four slots of her talk view; 1300's chat holds three.
TEST_F(Pages, TheChatsHoldTheirBubblesInTheirSlots) {
  struct Chat {
    int sctNo;
    std::vector<int> bubblePages;
  };
  // The whole list is compared, so an extra bubble page fails just as a lost one does. In 1306
  // pages 7 to 9 count through their bubble text and page 10 through its photo.
  for (const Chat& c : {Chat{1300, {3, 6, 7}}, Chat{1306, {7, 8, 9, 10}}}) {
    auto s = read(c.sctNo);
    std::vector<int> pages;
    for (const Page& p : s->pageVector)
      if (!p.lime2Serif.empty() || p.lime2PhotoNo > 0) pages.push_back(p.pageNo);
    EXPECT_EQ(pages, c.bubblePages) << c.sctNo;
    // A bubble page must leave the serif text empty. The page number serves as the index here, so
    // pages have to be numbered by their position.
    for (int n : pages) EXPECT_TRUE(s->pageVector[static_cast<std::size_t>(n)].serifText.empty()) << n;
  }
  for (int n : {1301, 1302, 1304}) {
    auto s = read(n);
    for (const Page& p : s->pageVector)
      EXPECT_TRUE(p.lime2OpenFlg == 0 && p.lime2CloseFlg == 0 && p.lime2CharaNo == -1 && p.lime2Midoku0 == 0)
          << n << " page " << p.pageNo;
  }
}

TEST_F(Pages, OnlyTheLastSectionIsTheEndingAndThe100sAndRoomsAreRetryPoints) {
  const std::set<int> kRetryPoints = {1300, 1303, 1305};
  for (int n = 1300; n <= 1306; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->isEnd(), n == 1306);
    EXPECT_EQ(s->getEndNo(), n == 1306 ? 6 : -1);
    EXPECT_FALSE(s->isBadEnd());
    EXPECT_FALSE(s->isChapterEnd());
    EXPECT_FALSE(s->isSentakuSection());
    EXPECT_FALSE(s->isTalkSection());
    // 1300 qualifies by its number and the two rooms by their kind; 1306 leaves 6 over and is no
    // room, so the ending itself is no retry point.
    const bool retry = n % 100 == 0 || s->isNazoSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
    // The page is set by hand because the answer may depend on it; -1 has to hold on the last page
    // as well as the first.
    for (int page = 0; page < s->pageCount(); ++page) {
      s->nowPageNo = page;
      EXPECT_EQ(s->getNextSectionNo(), -1) << page;
    }
  }
  // The ending's number leads to the start of its run, while the ending mark sits on the last
  // section, 1306.
  EXPECT_EQ(EndPro::getEndSctNo(6), 1300);
}

TEST_F(Pages, EveryFrameThePagesShowIsDrawnAndCaptioned) {
  for (int n : kNovels) expectNovelFramesCaptioned(runtime->library(), *read(n));
}

}  // namespace
}  // namespace veltrana::testing
