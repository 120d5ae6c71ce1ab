/*
 * Checks sections 600 to 603, 700 to 703 and 800 to 802 against a hand-written account of their
 * pages. kScripts is the shared table: sections() takes its section numbers from it, and the tests
 * load each section through the fixture's read(). The phone is left out of the script comparison
 * and held instead as strings with one character per page, so a shifted page stands out in a
 * failed comparison. The ending test goes past the table and walks ending0to3Sections(), so it
 * also covers the runs that end in 905 and 1002.
 */
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "runtime/library/Library.h"
#include "support/BoardLines.h"
#include "support/PageEffects.h"
#include "support/StoryLibrary.h"
#include "support/StoryPages.h"
#include "story/SectionLists.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// Page summaries: "sleep6 se:PhoneCallSound@30 bgm2 fade". '?' in the speakers is the label both women share.
const std::vector<PageScript> kScripts = {
    {600, {1, 2, 2, 2}, "---N", {{0, "sleep0.5 bgm0"}, {1, "sleep7"}}},
    {601, {2, 2}, "N-", {{1, "fade"}}},
    {602, {2, 2}, "N-", {{1, "fade"}}},
    {603, {2, 2}, "N-", {{1, "fade"}}},
    {700, framesOf({{1, 3}, {2, 2}, {3, 18}, {4, 1}, {5, 12}, {6, 6}, {7, 1}, {8, 1}, {9, 7}}),
     "-NN-NNN-MZMZMZMNZMZNNNN-CMCMCMCMCNNN-NNNNNNN-NNNNN-",
     {{0, "sleep0.5 bgm20"}, {7, "sleep6 se:PhoneCallSound@30"}, {19, "se:PhoneCutSound@30"},
      {23, "sleep6 se:PhoneCallSound@30"}, {33, "se:PhoneCutSound@30"}, {42, "sleep2 se:SoumatouSound@100"},
      {43, "sleep2 se:SoumatouSound@100"}, {50, "fade"}}},
    {701,
     framesOf({{1, 3}, {2, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 3}, {7, 3}, {8, 3}, {9, 1}, {10, 2}, {11, 1}, {12, 1},
               {13, 1}, {14, 1}, {15, 4}}),
     "-N-CM-MCMCN-ZM-CM-ZCZZCZCMNM-",
     {{0, "sleep0.5 se:ChimeSound@100 bgm20"}, {2, "fade"}, {5, "fade"}, {6, "se:DoorOpenSound@100"},
      {9, "se:ChimeSound@100"}, {11, "fade"}, {14, "fade"}, {17, "fade"}, {18, "se:DoorOpenSound@100"},
      {25, "se:ShockSound@100"}, {28, "bgm0 fade"}}},
    {702,
     framesOf({{1, 6}, {2, 2}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 1}, {11, 2}, {12, 3},
               {13, 1}, {14, 1}, {15, 4}, {16, 1}, {17, 2}, {18, 2}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1},
               {24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 1}, {29, 2}, {30, 2}, {31, 2}}),
     "-NNNN-CZMMZMZCZCCNZZCMMMMZCNMMN-N-CZZCZCZZZZCCZMNM?-",
     {{0, "sleep0.5 bgm0"}, {5, "fade"}, {6, "bgm6"}, {31, "bgm0 fade"}, {32, "se:FallSound@100"}, {33, "fade"},
      {41, "bgm13"}, {50, "bgm0"}, {51, "fade"}}},
    {703, framesOf({{1, 4}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 4}}),
     "-NN-CZCZCNNMCZNNN-", {{0, "sleep0.5 bgm0"}, {3, "bgm21 fade"}}},
    {800, framesOf({{1, 1}, {2, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 10}, {6, 4}, {7, 2}, {8, 5}}),
     "--NNN-MCMCMCMCMCNNN-N-CNNN-",
     {{0, "sleep0.5 bgm2"}, {5, "sleep6 se:PhoneCallSound@30"}, {16, "se:PhoneBtnSound@30"},
      {19, "se:ChimeSound@100 fade"}, {21, "fade"}, {26, "fade"}}},
    {801,
     framesOf({{1, 4},  {2, 4},  {3, 3},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 2},
               {10, 1}, {11, 3}, {12, 3}, {13, 2}, {14, 2}, {15, 5}, {16, 1}, {17, 1}, {18, 1},
               {19, 2}, {20, 1}, {21, 2}, {22, 2}, {23, 1}, {24, 4}, {25, 5}, {26, 4}, {27, 2},
               {28, 4}, {29, 3}, {30, 4}, {31, 1}, {32, 2}, {33, 2}, {34, 2}, {35, 3}}),
     "-CNMCMNMCMNCCNMCCMCNNMCMNCMC-NCCCCCCNCCCMNCNCMMMMCCNNMNCMMCMNNNNCMCCMNNCC-CCC-NN-",
     {{0, "sleep0.5 bgm2"}, {4, "se:DonSound@100"}, {9, "bgm0"}, {10, "bgm4"}, {19, "se:KajiSound@100"},
      {28, "fade"}, {53, "bgm0"}, {64, "bgm9"}, {69, "se:StandSound@100"}, {73, "fade"},
      {77, "se:DoorOpenSound@100 fade"}, {78, "se:DoorCloseSound@100"}, {80, "fade"}}},
    {802,
     framesOf({{1, 6},  {2, 2},  {3, 2},  {4, 3},  {5, 3},  {6, 2},  {7, 7},  {8, 1},
               {9, 1},  {10, 3}, {11, 1}, {12, 2}, {13, 4}, {14, 2}, {15, 1}, {16, 1},
               {17, 1}, {18, 1}, {19, 2}, {20, 4}, {21, 1}, {22, 5}, {23, 3}}),
     "-NNNN-ZMZMZNMZZMZZZNNNNN-ZZZMMZNN--NNMNZMZ-ZMZNNNZNMZ--NNN",
     {{0, "sleep0.5 bgm0"}, {5, "bgm17 fade"}, {24, "bgm0 fade"}, {27, "bgm13"}, {33, "sleep4.5"},
      {42, "sleep2 bgm5"}, {49, "fade"}, {54, "fade"}}},
};

// The phone's fields have a test of their own below.
std::string effectsBesidesThePhone(const Page& p) {
  // The work is done on a copy, so the section's own page keeps its phone fields. The view is
  // reset to -1 and not to 0, because 0 is a real talk view, as pages 4 to 20 of section 700 show.
  Page q = p;
  q.lime2OpenFlg = q.lime2CloseFlg = q.lime2Midoku0 = q.lime2Midoku1 = q.lime2TelephoneFlg = 0;
  q.lime2CharaNo = -1;
  return pageEffects(q);
}

// Taking the numbers from kScripts means that a section added to the table is also picked up by
// the text, phone and frame tests.
std::vector<int> sections() {
  std::vector<int> n;
  for (const PageScript& s : kScripts) n.push_back(s.sctNo);
  return n;
}

TEST_F(Pages, EveryPageShowsItsFrameSpeakerAndEffects) {
  // With plain pageEffects the pages of 700 and 800 would also report their phone words, which the
  // table above doesn't list.
  expectScripts(kScripts, &effectsBesidesThePhone);
  // Page 50 of 702 is the one marked '?' in its script. The mark doesn't spell out the label, so
  // the exact text is checked here.
  EXPECT_EQ(read(702)->pageVector[50].serifCharaName, "现女友・瑟兰娜");
}

TEST_F(Pages, EveryLineFitsOneScreenAndTheChoicesStandAsWritten) {
  for (int n : sections()) {
    auto section = read(n);
    for (const Page& p : section->pageVector)
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
  }
  // A page has four choice slots, and the unused ones hold empty strings. The whole set is
  // compared, so the order of the choices and the empty slots after them count too: 602 fills two
  // slots, 603 three.
  const SentakuTexts kChoices602 = {"选择瑟兰娜", "选择现女友", "", ""};
  const SentakuTexts kChoices603 = {"选择瑟兰娜", "选择现女友", "不选择", ""};
  EXPECT_EQ(read(602)->pageVector[0].sentakuTextVector, kChoices602);
  EXPECT_EQ(read(603)->pageVector[0].sentakuTextVector, kChoices603);
  // 601, 602 and 603 open on the same words.
  EXPECT_EQ(read(602)->pageVector[0].serifText, read(601)->pageVector[0].serifText);
  EXPECT_EQ(read(603)->pageVector[0].serifText, read(601)->pageVector[0].serifText);
}

// Over every section of the branch and the four runs.
TEST_F(Pages, OnlyTheLastSectionOfEachRunIsAnEndingAndTheRetryPointsAreTheirs) {
  // Maps the section that closes a run to its ending number. A section that isn't in the map must
  // answer -1 from getEndNo().
  const std::map<int, int> kEndings = {{703, 0}, {802, 1}, {905, 2}, {1002, 3}};
  // 600, 700, 800, 900 and 1000 get in as multiples of 100; 602, 603 and 902 have to qualify by
  // their kind, through one of the three section queries used below.
  const std::set<int> kRetryPoints = {600, 602, 603, 700, 800, 900, 902, 1000};
  for (const SectionEntry& entry : ending0to3Sections()) {
    const int n = entry.sctNo;
    // Adds the section number to each failure in this pass, since the expectations below don't
    // name it themselves.
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    EXPECT_EQ(s->isEnd(), kEndings.contains(n));
    EXPECT_EQ(s->getEndNo(), kEndings.contains(n) ? kEndings.at(n) : -1);
    EXPECT_FALSE(s->isBadEnd());
    EXPECT_FALSE(s->isChapterEnd());
    // The rule is worked out here from the number and the kind of the section, then compared with
    // the set in both directions: a section that newly qualifies fails just as one that stops
    // qualifying.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
  // Endings 0 to 3 lead back to the first section of their run: ending 2 gives 700 + 200 = 900,
  // while the run itself closes at 905.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(EndPro::getEndSctNo(k), 700 + 100 * k);
}

// Page by page: open, close, talk view (h the home view), telephone overlay state ('.' none).
TEST_F(Pages, TheCallsShowTheirHeroinesTalkViewAndTheOverlayInEachState) {
  // One expected row per phone field, with the character at index i standing for page i. The four
  // strings of a section must therefore be as long as its page list.
  struct Calls {
    int sctNo;
    std::string opens, closes, views, phones;
  };
  // These rows have to stay in step with the sounds in kScripts. In 700 the overlay is in state 1
  // on pages 7 and 23, where PhoneCallSound plays, and enters state 3 on pages 19 and 33, where
  // PhoneCutSound plays. In 800 the same happens on pages 5 and 16, the latter with PhoneBtnSound.
  const Calls kCalls[] = {
      {700, "...O..................O............................",
       "....................X..............X...............",
       "hhhh00000000000000000h1111111111111hhhhhhhhhhhhhhhh",
       ".....001222222222223..0122222222233................"},
      {800, ".O.........................", ".................X.........", "hh111111111111111hhhhhhhhhh",
       "...00122222222223.........."},
  };
  for (const Calls& c : kCalls) {
    // The rows are built up over the whole section before they are compared, so a failure prints
    // the complete sequence and shows where it slipped.
    auto s = read(c.sctNo);
    std::string opens, closes, views, phones;
    for (const Page& p : s->pageVector) {
      opens += p.lime2OpenFlg ? 'O' : '.';
      closes += p.lime2CloseFlg ? 'X' : '.';
      // One digit per page keeps index and page number equal, which holds for view numbers 0 to 9.
      views += p.lime2CharaNo == -1 ? 'h' : static_cast<char>('0' + p.lime2CharaNo);
      // The state is written down just for pages whose overlay flag is set. State 0 is a real
      // state, so a page without the overlay needs the '.' to be told apart from it.
      phones += p.lime2TelephoneFlg ? static_cast<char>('0' + p.lime2TelephoneStat) : '.';
      // These scenes are calls, not chats: their pages must carry no chat text and no photo.
      EXPECT_TRUE(p.lime2Serif.empty());
      EXPECT_EQ(p.lime2PhotoNo, 0);
      EXPECT_EQ(p.lime2Midoku0 + p.lime2Midoku1, 0);
    }
    EXPECT_EQ(opens, c.opens) << c.sctNo;
    EXPECT_EQ(closes, c.closes) << c.sctNo;
    EXPECT_EQ(views, c.views) << c.sctNo;
    EXPECT_EQ(phones, c.phones) << c.sctNo;
  }
  // No other section of the branch or the runs touches the phone.
  for (int n : sections()) {
    // 700 and 800 are the two sections with rows in the table above; the rest must leave the
    // fields at their resting values, with -1 for the view.
    if (n == 700 || n == 800) continue;
    auto s = read(n);
    for (const Page& p : s->pageVector)
      EXPECT_TRUE(p.lime2OpenFlg == 0 && p.lime2CloseFlg == 0 && p.lime2CharaNo == -1 && p.lime2TelephoneFlg == 0)
          << n << " page " << p.pageNo;
  }
}

TEST_F(Pages, EveryFrameThePagesShowIsDrawnAndCaptioned) {
  for (int n : sections()) expectNovelFramesCaptioned(runtime->library(), *read(n));
}

}  // namespace
}  // namespace veltrana::testing
