/*
 * Checks the novel sections of the runs from 900 and 1000 against a page-by-page table, then plays
 * them to see which track they start on. Most tests read a section and look at its pages without a
 * play screen; EachSectionStartsOnItsTrack goes through playAt() and the loading frames instead.
 * novels() gives the section numbers of the table, and 902 is not among them. Phone words such as
 * "talk0 call1" are part of the summaries here, so there is no separate phone table.
 */
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "support/BoardLines.h"
#include "support/PageEffects.h"
#include "support/StoryLibrary.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Runs = Story0Test;

// The runs of endings 2 and 3, page by page, with the scripted phone in each page's summary.
const std::vector<PageScript> kScripts = {
    {900, framesOf({{1, 16}, {7, 2}}), "--NNN-MZMZZMZNN---",
     {{0, "sleep0.5 bgm2"}, {1, "open"}, {2, "talk0"}, {3, "talk0 call0"}, {4, "talk0 call0"},
      {5, "sleep6 se:PhoneCallSound@30 talk0 call1"}, {6, "talk0 call2"}, {7, "talk0 call2"}, {8, "talk0 call2"},
      {9, "talk0 call2"}, {10, "talk0 call2"}, {11, "talk0 call2"}, {12, "talk0 call2"},
      {13, "se:PhoneBtnSound@30 talk0 call3"}, {14, "close"}, {15, "fade"}, {17, "fade"}}},
    {901,
     framesOf({{1, 4}, {2, 3}, {3, 3}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {9, 1}, {10, 2}, {11, 3}, {12, 1},
               {13, 1}, {14, 1}, {15, 4}, {16, 6}}),
     "-ZMNZNMZNN-MZM--NN-MCN-NNZNZNNN-NNNNN-",
     {{0, "sleep0.5 bgm7"}, {10, "bgm5"}, {14, "se:DashSound@100"}, {15, "fade"},
      {16, "se:DoorCloseSound@100 bgm0"}, {18, "fade"}, {22, "bgm5"}, {26, "se:HugSound@150"},
      {28, "se:DashSound@100"}, {29, "bgm0"}, {31, "fade"}, {32, "bgm6"}, {37, "fade"}}},
    {903,
     framesOf({{1, 4},  {2, 1},  {3, 1},  {4, 2},  {5, 1},  {6, 1},  {7, 1},  {8, 2},  {9, 2},
               {10, 1}, {11, 1}, {12, 1}, {13, 2}, {14, 1}, {15, 1}, {16, 1}, {17, 2}, {18, 1},
               {19, 3}, {20, 1}, {21, 3}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 2}, {27, 1},
               {28, 2}, {29, 1}, {30, 2}, {31, 2}, {32, 6}, {33, 1}, {34, 5}}),
     "-NN-ZMZMZMZMMZNMZZMMZZMZM-ZNMZNZMZZZZZMZZMZM-N--N-MNNNNNNN-",
     {{0, "sleep0.5 bgm0"}, {1, "se:DashSound@100"}, {3, "se:DoorOpenSound@100 fade"}, {7, "bgm6"},
      {31, "bgm0"}, {34, "bgm8"}, {44, "fade"}, {46, "bgm0 fade"}, {50, "bgm1"}, {53, "sleep4.5"}, {58, "fade"}}},
    {904,
     framesOf({{1, 5}, {2, 6}, {3, 1}, {4, 1}, {5, 2}, {6, 3}, {7, 2}, {8, 3}, {9, 1}, {10, 2}, {11, 2}, {12, 1},
               {13, 2}, {14, 4}, {15, 2}, {16, 1}, {17, 3}}),
     "-NNN-CMCMCN-NMCM-NCNMNNNCMCMNC-MNCMCMCNN-",
     {{0, "sleep0.5 bgm2"}, {4, "fade"}, {11, "fade"}, {27, "se:DonSound2@100"}, {30, "se:DashSound@100 fade"},
      {40, "fade"}}},
    {905,
     framesOf({{1, 3},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 1},  {7, 3},  {8, 1},  {9, 1},  {10, 1},
               {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 3}, {16, 2}, {17, 2}, {18, 4}, {19, 5}, {20, 2}}),
     "---NNCMCMCM-NNNCCCNMCMCNMCNCMCMM-CNNN-N-",
     {{0, "sleep0.5 bgm0"}, {2, "bgm13 fade"}, {11, "fade"}, {32, "fade"}, {37, "fade"}, {39, "sleep0.5"}}},
    {1000, framesOf({{1, 3}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 3}, {10, 2}}), "--N--N----NN---",
     {{0, "sleep0.5 bgm2"}, {1, "open"}, {2, "talk1"}, {3, "mine1"}, {4, "fade close talk1"},
      {5, "se:LimeSound2@100 talk1"}, {6, "open bubble1"}, {7, "mine1"}, {8, "se:LimeSound@100 bubble1"},
      {9, "mine1"}, {10, "close talk1"}, {12, "bgm0 fade"}, {14, "fade"}}},
    {1001,
     framesOf({{1, 3},  {2, 1},  {3, 1},  {4, 1},  {5, 2},  {6, 4},  {7, 2},  {8, 3},  {9, 1},  {10, 1},
               {11, 2}, {12, 2}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 5}, {18, 4}, {19, 2}, {20, 1},
               {21, 4}, {22, 1}, {23, 1}, {24, 1}, {25, 1}, {26, 1}, {27, 1}, {28, 6}, {29, 3}, {30, 3}}),
     "-NMCMCMMCNNNCMNNNCMCCCMCCCMCCMCMCC-NNNMCCCMCC-MCNNNNNN-NN----",
     {{0, "sleep0.5 se:BellSound@30 bgm17"}, {34, "se:ShockSound@100 bgm0"}, {38, "bgm9"}, {45, "fade"},
      {47, "se:BintaSound@200"}, {48, "se:DashSound3@150"}, {49, "se:BellSound@30"},
      {54, "se:BellSound@30 fade"}, {57, "fade"}, {59, "bgm0"}, {60, "fade"}}},
    {1002, framesOf({{1, 3}, {2, 1}, {3, 1}, {4, 2}, {5, 4}, {6, 2}, {7, 4}}), "-NNZNN-NNNZZMNNN-",
     {{0, "sleep0.5 bgm0"}, {3, "bgm10"}, {6, "fade"}, {16, "fade"}}},
};

// The loops below visit what the table lists, so a new script extends them without further
// changes.
std::vector<int> novels() {
  std::vector<int> n;
  for (const PageScript& s : kScripts) n.push_back(s.sctNo);
  return n;
}

// pageEffects is passed unwrapped, so the phone's state is compared along with sound and fades.
// Frames and speakers must cover the same pages: for 900 the runs {1, 16} and {7, 2} make 18
// frames, and the speaker string has 18 marks.
TEST_F(Runs, EveryPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &pageEffects); }

TEST_F(Runs, EveryLineAndBubbleFitsAndBubblesStayOffTheBoard) {
  for (int n : novels()) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
      // A page speaks either through the chat or through the board. If both were filled, the
      // bubble and the board text would be on screen together.
      if (!p.lime2Serif.empty()) {
        EXPECT_TRUE(p.serifText.empty()) << n << " page " << p.pageNo;
      }
    }
    // The retry list's row and the backlog read these: the chat's words are not among them.
    for (const std::string& text : section->getTextArray())
      for (const Page& p : section->pageVector)
        if (!p.lime2Serif.empty()) {
          // Every entry of the text array is held against every bubble of the section, so a bubble
          // that slipped in is found whatever its position.
          EXPECT_NE(text, p.lime2Serif) << n;
        }
  }
  // Pages 0 and 1 of 1000 have no speaker mark and page 2 is the first that does; its text must be
  // what the section gives as its first.
  EXPECT_EQ(read(1000)->getFirstText(), read(1000)->pageVector[2].serifText);
}

// The runs move on page by page and then to the next number: no novel of them answers anything itself.
TEST_F(Runs, NoPageAnswersANextSection) {
  for (int n : novels()) {
    auto s = read(n);
    // The section's own nowPageNo is the loop counter, so the question is put with each page in
    // turn as the current one. The answer -1 means that the page names no next section.
    for (s->nowPageNo = 0; s->nowPageNo < s->pageCount(); ++s->nowPageNo) EXPECT_EQ(s->getNextSectionNo(), -1) << n;
  }
}

// The track each section asks for when it starts, after page 0 has set its own; 903 and 904 ask for none.
TEST_F(Runs, EachSectionStartsOnItsTrack) {
  // Each number matches the bgm in the summary of page 0: 901 opens with "bgm7" and must give 7.
  // Neighbouring entries differ, so a track left over from the pass before can't satisfy the
  // check.
  const std::map<int, int> kStartTracks = {{900, 2}, {901, 7}, {903, 0}, {904, 2}, {905, 0},
                                           {1000, 2}, {1001, 17}, {1002, 0}};
  for (const auto& [n, track] : kStartTracks) {
    playAt(n);
    // The loading frames have to pass first; the section and its track are looked at after them.
    frame(kLoadingFrames);
    EXPECT_EQ(main->mainSoundFlg, track) << n;
    // Several sections share a track, 900 and 904 both having 2, so the track alone would not
    // prove that the right section is playing.
    EXPECT_EQ(scene->section->sctNo, n);
  }
}

TEST_F(Runs, EveryFrameThePagesShowIsDrawnAndCaptioned) {
  for (int n : novels()) expectNovelFramesCaptioned(runtime->library(), *read(n));
}

}  // namespace
}  // namespace veltrana::testing
