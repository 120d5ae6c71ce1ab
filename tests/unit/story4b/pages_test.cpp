/*
 * Holds the expected script of the novel sections from 417 on and compares each built section with
 * it. A script gives one frame number and one speaker letter per page, then effects keyed by page
 * number counted from 0. framesOf() shortens the frame list: {1, 4} stands for four pages on frame
 * 1, so the pairs of 417 add up to 17 pages, as many as its speaker string has letters. The other
 * tests walk the same sections for text length, offered choices and side effects, so a section
 * added to kScripts is covered by the length and side-effect tests as well.
 */
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "support/BoardLines.h"
#include "support/PageEffects.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// Page summaries as support/PageEffects.h writes them.
const std::vector<PageScript> kScripts = {
    {417, framesOf({{1, 4}, {2, 1}, {3, 1}, {4, 3}, {5, 1}, {6, 1}, {7, 2}, {8, 4}}), "-NZMZ----ZMZ-ZMNN",
     {{0, "sleep0.5 bgm8"}, {5, "fade"}, {6, "se:DoorCloseSound2@250"}, {8, "fade"}, {12, "fade"}}},
    {418, {2, 2, 3, 3, 3}, "--NN-", {{0, "sleep0.5 bgm0"}, {1, "se:PrizonOpenSound@150 fade"}, {4, "fade"}}},
    {419, {1, 1, 1, 2, 2, 3, 3, 3, 3, 3}, "-N-N-N--NN",
     {{0, "sleep0.5 se:DoorOpenSound@100 bgm0"},
      {2, "se:DoorOpenSound@100 fade"},
      {4, "se:DoorOpenSound@100 fade"},
      {6, "open talk0 call0"},
      {7, "sleep16 se:PhoneCallSound2@30 talk0 call1"},
      {8, "close talk0 call1"}}},
    {420, framesOf({{1, 4}, {2, 2}, {3, 2}, {4, 2}, {5, 4}, {6, 1}, {7, 4}, {8, 1}, {9, 3}, {10, 1}, {11, 1}, {12, 1}}),
     "-NN-----NNNNNN-----NMNZMZZ",
     {{0, "sleep0.5 bgm0"}, {3, "se:DoorOpenSound@100 fade"}, {5, "se:DoorOpenSound@100 fade"},
      {7, "se:DoorOpenSound@100 fade"}, {14, "se:HitSound@100 shake10/0.3 fade"}, {15, "se:StandSound@100"},
      {18, "fade"}, {19, "bgm8"}, {20, "shake3/0.2"}}},
    {421, framesOf({{1, 4}, {2, 3}, {3, 4}, {4, 4}, {5, 1}, {6, 3}, {7, 1}, {8, 1}, {9, 1}}), "-NN-NN-NZN-----NMNZMZZ",
     {{0, "sleep0.5 bgm0"}, {3, "fade"}, {4, "bgm16"}, {5, "se:DashSound2@100"}, {6, "fade"},
      {10, "se:HitSound@100 bgm0 shake10/0.3 fade"}, {11, "se:StandSound@100"}, {14, "fade"}, {15, "bgm8"},
      {16, "shake5/0.2"}}},
    {422, {1, 1, 2, 2, 2, 2, 2}, "--NNNN-", {{0, "sleep0.5 bgm0"}, {1, "fade lime108"}, {2, "bgm16"}, {6, "fade"}}},
    {423, {1, 1, 1}, "-N-", {{0, "sleep0.5 bgm16"}, {2, "fade"}}},
    {424, {1, 1, 1, 1, 1, 1}, "-NNMN-", {{0, "sleep0.5 bgm16"}, {5, "fade"}}},
    {425, {1, 1, 1, 1, 1}, "-NNN-", {{0, "sleep0.5 bgm16"}, {4, "fade"}}},
    {426, {1, 1, 1, 1, 1, 1, 1}, "-NNNNN-", {{0, "sleep0.5 bgm16"}, {6, "fade"}}},
    {427, framesOf({{1, 3}, {2, 2}, {3, 1}, {4, 4}, {5, 2}}), "--MMZ--MNNN-", {{0, "sleep0.5 bgm16"}, {11, "fade"}}},
    {428, framesOf({{1, 5}, {2, 4}, {3, 11}, {4, 7}, {5, 2}, {6, 2}, {7, 5}}), "-NMZ-MNN-NZMZZNZZNN-ZNZNZN-MMZMZNNN-",
     {{0, "sleep0.5 bgm0"}, {4, "fade"}, {8, "fade"}, {9, "bgm9"}, {19, "fade"}, {26, "fade"}, {35, "fade"}}},
    {429, {1, 1, 1, 1, 1}, "--NN-", {{0, "sleep0.5 bgm9"}, {1, "lime109"}}},
    {440, {1, 1, 2, 2, 2, 2, 2}, "--NNNN-", {{0, "sleep0.5 bgm8"}, {1, "fade"}, {6, "fade"}}},
    {441,
     framesOf({{1, 5}, {2, 2}, {3, 5}, {4, 4}, {5, 2}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
               {13, 2}, {14, 2}, {15, 2}, {16, 3}, {18, 4}}),
     "-NNN---NNNN------ZMZMZMZZZZNMNZMZMZM-MNN-",
     {{0, "sleep0.5 bgm8"}, {2, "se:PrizonSound0@250"}, {4, "fade"}, {6, "fade"}, {11, "fade"},
      {13, "se:DoorOpenSound@100"}, {14, "se:DoorCloseSound@100"}, {15, "fade"}, {36, "fade"},
      {37, "se:DoorCloseSound2@250"}, {40, "fade"}}},
    {442,
     framesOf({{1, 5}, {2, 2}, {3, 5}, {4, 4}, {5, 2}, {6, 1}, {7, 2}, {8, 2}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
               {13, 2}, {14, 2}, {15, 2}, {18, 4}}),
     "-NNN---NNNN------ZMZMZMZZZZNMNZMZMMNN-",
     {{0, "sleep0.5 bgm8"}, {2, "se:PrizonSound0@250"}, {4, "fade"}, {6, "fade"}, {11, "fade"},
      {13, "se:DoorOpenSound@100"}, {14, "se:DoorCloseSound@100"}, {15, "fade"}, {34, "se:DoorCloseSound2@250"},
      {37, "fade"}}},
};

// pageEffects supplies the text compared with the script, so the words and their order in the
// effect strings must match what it writes. A page inserted in a section moves all later effect
// numbers.
TEST_F(Pages, EveryNovelPageFromTheCellOnShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &pageEffects); }

TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceOneLine) {
  for (const PageScript& script : kScripts) {
    auto section = read(script.sctNo);
    for (const Page& p : section->pageVector) {
      // Page text may fill the board up to GYOU_NUM lines, whereas a choice has a single line to
      // itself. Both are measured with boardLines().
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << script.sctNo << " page " << p.pageNo;
      for (const std::string& choice : p.sentakuTextVector) EXPECT_LE(boardLines(choice), 1) << choice;
    }
  }
}

// The three searches, the two ways on from the street and the three from the empty home.
TEST_F(Pages, TheQuestionsOfferTheirOptionsOnTheirQuestionPage) {
  struct Case {
    int sctNo, page, options;
  };
  // 419 asks on page 9, the last of its ten. 423 and 426 ask one page before the end, on page 1 of
  // three and page 5 of seven, which leaves a last page to go back to the start when nothing was
  // picked.
  for (const Case c : {Case{419, 9, 3}, Case{423, 1, 3}, Case{426, 5, 2}}) {
    auto s = read(c.sctNo);
    for (const Page& p : s->pageVector) {
      int options = 0;
      // Empty texts are unused slots, so the vector's size would not give the number of options.
      for (const std::string& t : p.sentakuTextVector) options += !t.empty();
      // Pages other than the question page must offer nothing, so a choice that slips to a
      // neighbouring page fails twice.
      EXPECT_EQ(options, p.pageNo == c.page ? c.options : 0) << c.sctNo << " page " << p.pageNo;
    }
  }
}

TEST_F(Pages, BuiltOnlyToBeReadTheyTouchNothing) {
  // The flag starts at 1 because 441 clears it when its key page is left. Building the section
  // must not do that already, or merely reading it would change the player's progress.
  flags().setObjStat("KEY", 1);
  for (const PageScript& script : kScripts) read(script.sctNo);
  read(416);
  EXPECT_EQ(flags().getObjStat("KEY"), 1);
  EXPECT_TRUE(soundsSince().empty());
  // Nothing may have been put on the stage either: the sections built above, 416 among them, exist
  // without being shown.
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
