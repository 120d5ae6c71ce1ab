/*
 * Covers the runs that lead to endings 4, 5 and 7: 1100 to 1102, 1200 to 1202 and 1400 to 1402.
 * The table of page scripts is put together with same(), range() and merged(), which shorten long
 * stretches of equal summaries. Most tests read sections directly and compare pages, flags and
 * repeated lines. The last two start a play screen and step it by frames, since the track on a
 * resume and the change to the intercom on entering 1400 show up there.
 */
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/Unicode.h"
#include "story/ending4to7/Ending5Facts.h"
#include "support/PageEffects.h"
#include "support/StoryLibrary.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Runs = Story0Test;

// Gives scattered pages one summary: same({20, 22, 24}, "sleep4") makes three entries. A page
// listed twice still yields one.
std::map<int, std::string> same(std::initializer_list<int> pages, const std::string& summary) {
  std::map<int, std::string> out;
  for (int p : pages) out[p] = summary;
  return out;
}
// Both ends belong to the range, so range(17, 25, ...) makes nine entries. If first is greater
// than last, the result is empty.
std::map<int, std::string> range(int first, int last, const std::string& summary) {
  std::map<int, std::string> out;
  for (int p = first; p <= last; ++p) out[p] = summary;
  return out;
}
// insert() leaves an existing key alone, so if two parts name the same page, the earlier part wins
// and the later summary is dropped without notice. Keep the parts disjoint: in 1100 the literal
// map holds pages 16 and 26, and range(17, 25, ...) fills the gap between them.
std::map<int, std::string> merged(std::initializer_list<std::map<int, std::string>> parts) {
  std::map<int, std::string> out;
  for (const auto& part : parts) out.insert(part.begin(), part.end());
  return out;
}

// Page summaries as tests/support/PageEffects.h writes them, the scripted phone included.
const std::vector<PageScript> kScripts = {
    {1100,
     framesOf({{1, 3}, {2, 1}, {3, 2}, {4, 7}, {5, 1}, {6, 1}, {7, 3}, {8, 1}, {9, 10}, {10, 2}, {11, 2}, {12, 1},
               {13, 2}, {14, 1}, {15, 5}, {16, 2}}),
     "--N-N--NNNNNNNNN--ZNMZMZMZNN---NNN---NN-N---",
     merged({{{0, "sleep0.5 bgm2"}, {1, "open"}, {2, "talk0"}, {3, "mine0"}, {4, "close talk0"}, {5, "fade"},
              {13, "open talk0 call0"}, {14, "talk0 call0"}, {15, "talk0 call0"},
              {16, "sleep6 se:PhoneCallSound@30 talk0 call1"}, {26, "se:PhoneCutSound@30 close talk0 call3"},
              {28, "fade"}, {30, "fade"}, {32, "open"}, {33, "talk0"}, {34, "mine0"}, {35, "sleep5 talk0"},
              {36, "bubble0"}, {37, "talk0"}, {38, "talk0"}, {39, "close talk0"}, {41, "fade"}, {42, "bgm0 fade"},
              {43, "fade"}},
             range(17, 25, "talk0 call2")})},
    {1101,
     framesOf({{1, 4},  {2, 2},  {3, 8},  {4, 1},  {5, 1},  {6, 8},  {7, 4},  {8, 2},  {9, 2},
               {10, 2}, {11, 2}, {12, 2}, {13, 3}, {14, 1}, {15, 1}, {16, 1}, {17, 4}, {18, 1},
               {19, 2}, {20, 1}, {21, 2}, {22, 1}, {23, 1}, {24, 2}, {25, 1}, {26, 3}}),
     "-NN----NNNNN--ZMZNMZNMZMZMZMZMZNNMZMZ-ZZZMZZZNNNZZMZZMZZNM----",
     {{0, "sleep0.5 bgm10"}, {3, "fade"}, {5, "fade"}, {6, "se:BellSound@30 bgm17"}, {12, "se:BellSound@30"},
      {13, "se:WalkSound1@200 fade"}, {16, "bgm0"}, {19, "bgm6"}, {36, "bgm0"},
      {37, "se:DonSound2@200 shake3/0.1"}, {38, "bgm7"}, {58, "se:BellSound@30 fade"}, {60, "bgm0"},
      {61, "fade"}}},
    {1102, framesOf({{1, 4}, {2, 2}, {3, 4}, {4, 5}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}), "-NNNCMCMN-NNNNCMCMN",
     {{0, "sleep0.5 bgm13"}, {9, "fade"}}},
    {1200,
     framesOf({{1, 4},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 3},  {7, 2},  {8, 4},
               {9, 1},  {10, 3}, {11, 1}, {12, 3}, {13, 2}, {14, 3}, {15, 2}, {16, 2},
               {17, 3}, {18, 1}, {19, 2}, {20, 1}, {21, 3}, {22, 2}, {23, 2}, {24, 2}}),
     "--N-N---NN---NN-NZMZNMZNNMMZZMZMNNZNNZN-MZZNM-----",
     {{0, "sleep0.5 bgm2"}, {1, "open"}, {2, "talk0"}, {3, "mine0"}, {4, "se:LimeSound@100 bubble0"},
      {5, "mine0"}, {6, "se:LimeSound@100 bubble0"}, {7, "mine0"}, {8, "close talk0"}, {10, "bgm0 fade"},
      {12, "fade"}, {13, "se:BellSound@30 bgm17"}, {15, "se:BellSound@30"}, {16, "se:DashSound@100"},
      {39, "se:BellSound@30 fade"}, {40, "bgm0"}, {45, "fade"}, {47, "fade"}, {49, "fade"}}},
    {1201,
     framesOf({{1, 2},  {2, 3},  {3, 2},  {4, 1},  {5, 2},  {6, 2},  {7, 4},  {8, 4},  {9, 4},  {10, 1},
               {11, 6}, {12, 2}, {13, 2}, {14, 1}, {15, 1}, {16, 2}, {17, 2}, {18, 2}, {19, 3}, {20, 3},
               {21, 1}, {22, 7}, {23, 9}, {24, 1}, {25, 4}, {26, 1}, {27, 7}, {28, 2}}),
     "--ZNMZMNMMZNMMNMZMZMZMNNZZMNNNNZMZMZZZZZMZMZM-NNNNMCMCMCCNNNNNNMCCNNN--NN-NNNN---",
     merged({{{0, "sleep0.5 bgm2"}, {1, "se:DoorOpenSound@100"}, {12, "bgm0"}, {15, "bgm6"}, {33, "bgm0"},
              {35, "bgm11"}, {45, "fade"}, {46, "se:DoorCloseSound2@250"}, {47, "se:DashSound3@100"},
              {48, "open talk1 call0"}, {49, "sleep5 se:PhoneCallSound@30 talk1 call1"},
              {66, "se:PhoneCutSound@30 talk1 call3"}, {67, "close talk1 call3"}, {69, "fade"},
              {70, "open talk1"}, {71, "mine1"}, {72, "talk1 call0"},
              {73, "sleep4 se:PhoneCallSound@30 talk1 call1"}, {74, "close talk1 call1"}, {78, "bgm0 fade"},
              {80, "fade"}},
             range(50, 65, "talk1 call2")})},
    {1202,
     framesOf({{1, 2},  {2, 1},  {3, 1},  {4, 3},  {5, 4},  {6, 5},  {7, 4},  {8, 2},  {9, 2},  {10, 2},
               {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 3}, {20, 1}}),
     "-NNNNNNNN---MMN--N---------NNNNNN-----",
     merged({{{0, "sleep0.5 bgm4"}, {7, "se:ChimeSound@100 bgm0"}, {10, "fade"}, {14, "se:PhoneBtnSound@50"},
              {15, "fade"}, {16, "se:DoorOpenSound2@200 fade"}, {17, "se:DashSound3@100"}, {19, "fade"},
              {26, "sleep3.5"}, {35, "sleep1.7 se:HorrorSound@100"}, {36, "fade"}},
             same({20, 22, 24}, "sleep4"), same({21, 23, 25}, "fade"), range(27, 34, "sleep1.7")})},
    {1400,
     framesOf({{1, 4}, {2, 2}, {3, 4}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
               {13, 2}, {14, 1}, {15, 2}, {16, 2}}),
     "--N-N-NNN-N-----------NN---",
     merged({{{0, "sleep0.5 bgm2"}, {3, "fade"}, {5, "fade"}, {9, "se:LimeSound2@100"}, {10, "open marks10"},
              {11, "bubble0"}, {22, "close"}, {24, "fade"}, {26, "fade"}},
             same({12, 14, 17, 20, 21}, "mine0"), same({13, 15, 16, 18, 19}, "se:LimeSound@100 bubble0")})},
    {1401,
     framesOf({{1, 1},  {2, 3},  {3, 2},  {4, 2},  {5, 2},  {6, 1},  {7, 1},  {8, 2},  {9, 1},  {10, 2}, {11, 2},
               {12, 1}, {13, 3}, {14, 2}, {15, 1}, {16, 2}, {17, 1}, {18, 3}, {19, 2}, {20, 1}, {21, 2}, {22, 3}}),
     "-ZMNCMCZZCNZZMMNNZNZZNMZMZCMZCNMZNZCMCN-",
     {{0, "sleep0.5 se:DoorOpenSound@100 bgm2"}, {5, "se:ShockSound@100 bgm0"}, {7, "se:StandSound@70"},
      {12, "bgm12"}, {39, "bgm0 fade"}}},
    {1402,
     framesOf({{1, 2},  {2, 1},  {3, 1},  {4, 3},  {5, 2},  {6, 3},  {7, 2},  {8, 4},  {9, 4},
               {10, 1}, {11, 7}, {12, 4}, {13, 4}, {14, 3}, {15, 1}, {16, 3}, {17, 2}, {18, 3},
               {19, 8}, {20, 1}, {21, 3}, {22, 1}, {23, 2}, {24, 2}, {25, 2}, {26, 2}, {27, 2},
               {28, 3}, {29, 2}, {30, 1}, {31, 2}, {32, 1}, {33, 2}, {34, 2}}),
     "--NNNN-M--N--NCCNNNNNNNZMNNNN--NN-MCZMZNMZZNNN-NN-CZNNNNNNCMMNNCZMNZMZCZMCCCZZZMNNN-N-",
     merged({{{0, "sleep0.5 bgm10"}, {6, "fade"}, {8, "se:DoorOpenSound@100 bgm0 fade"}, {11, "fade"},
              {18, "bgm4"}, {29, "se:StandSound@100 bgm0 fade"}, {30, "bgm9"}, {33, "fade"}, {41, "bgm0"},
              {46, "fade"}, {49, "fade"}, {57, "bgm11"}, {58, "se:DashSound@200"}, {62, "se:SpraySound@150"},
              {65, "bgm0"}, {73, "bgm1"}, {82, "se:DoorOpenSound@100"}, {83, "se:DoorCloseSound@100 fade"}},
             same({63, 64}, "se:ShockSound@100 shake10/2")})},
};

TEST_F(Runs, EveryPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &pageEffects); }

TEST_F(Runs, EveryLineFitsOneScreenAndEveryFrameIsDrawnAndCaptioned) {
  // A run here is three consecutive numbers, so its first section and first + 2 are its two ends,
  // as with 1100 and 1102.
  for (int first : {1100, 1200, 1400}) expectTextsFitTheBoard(first, first + 2);
  for (const PageScript& s : kScripts) expectNovelFramesCaptioned(runtime->library(), *read(s.sctNo));
}

// Each run leaves its last section for the ending popup; only its first section is a retry point, and the
// gallery replays it from there.
TEST_F(Runs, OnlyTheLastSectionOfEachRunIsAnEndingAndOnlyTheFirstARetryPoint) {
  // Keyed by the closing section of each run, with its ending number as the value. Sections of the
  // table that aren't keys must report -1.
  const std::map<int, int> kEndings = {{1102, 4}, {1202, 5}, {1402, 7}};
  for (const PageScript& script : kScripts) {
    const int n = script.sctNo;
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    EXPECT_EQ(s->isEnd(), kEndings.contains(n));
    EXPECT_EQ(s->getEndNo(), kEndings.contains(n) ? kEndings.at(n) : -1);
    EXPECT_FALSE(s->isBadEnd() || s->isChapterEnd() || s->isSentakuSection() || s->isTalkSection());
    for (int page = 0; page < s->pageCount(); ++page) {
      // getNextSectionNo() is asked with each page as the current one, so nowPageNo has to be set
      // before the call. An answer other than -1 would send the play somewhere else than on to the
      // next number.
      s->nowPageNo = page;
      EXPECT_EQ(s->getNextSectionNo(), -1) << "page " << page;
    }
  }
  // The closing section is the third of its run, so n - 2 is the first: ending 5 closes in 1202
  // and is replayed from 1200.
  for (const auto& [n, endNo] : kEndings) EXPECT_EQ(EndPro::getEndSctNo(endNo), n - 2);
  // In all three opening sections the first speaker mark of the script stands on page 2, after two
  // pages without one, and the text of that page is what getFirstText() must return.
  EXPECT_EQ(read(1100)->getFirstText(), read(1100)->pageVector[2].serifText);
  EXPECT_EQ(read(1200)->getFirstText(), read(1200)->pageVector[2].serifText);
  EXPECT_EQ(read(1400)->getFirstText(), read(1400)->pageVector[2].serifText);
}

// Her parting promise comes back the next day one character a page, and the lines he heard on coming home come
// back in brackets once he sees what they were about.
TEST_F(Runs, TheMessageAndTheLinesHeardAgainComeFromOnePlace) {
  auto end5 = read(1202);
  // The pages are collected as UTF-32, where one element is one code point. In UTF-8 a Chinese
  // character takes several bytes, so the size of the raw string would not show that a page holds
  // a single character.
  std::u32string spelled;
  // Pages 27 to 32 are the six narrated pages of the timed stretch in 1202; the two timed pages
  // after them, 33 and 34, have no speaker mark and are not part of the message.
  for (int page = 27; page <= 32; ++page) {
    const std::u32string letter = rt::decodeUtf8(end5->pageVector[static_cast<std::size_t>(page)].serifText);
    EXPECT_EQ(letter.size(), 1u) << "page " << page;
    // Added even if the size check fails, so the comparison after the loop still shows what the
    // pages spell together.
    spelled += letter;
  }
  EXPECT_EQ(rt::encodeUtf8(spelled), ending5::message());
  // The promise may stand inside a longer line, so it is searched for and not compared as a whole.
  EXPECT_NE(read(1201)->pageVector[43].serifText.find(ending5::PROMISE), std::string::npos);

  auto end7 = read(1402);
  // Each pair is the later page, then the page where the line was first heard. Page 53 must be the
  // text of page 14 between 「 and 」, with nothing else added, so rewording one of the two pages
  // means rewording the other.
  const std::pair<int, int> kHeardAgain[] = {{53, 14}, {54, 15}, {55, 23}};
  for (auto [again, first] : kHeardAgain)
    EXPECT_EQ(end7->pageVector[static_cast<std::size_t>(again)].serifText,
              "「" + end7->pageVector[static_cast<std::size_t>(first)].serifText + "」")
        << "page " << again;
}

// A play screen resumed at any section of the runs starts its track: page 0 asks for it, and the sections that
// ask again in their start ask for the same.
TEST_F(Runs, EachSectionStartsItsOwnTrackOnAResume) {
  // The same numbers stand as bgm in the summaries of page 0: 1101 begins with "bgm10" and must
  // give 10.
  const std::map<int, int> kTracks = {{1100, 2}, {1101, 10}, {1102, 13}, {1200, 2}, {1201, 2},
                                      {1202, 4}, {1400, 2},  {1401, 2},  {1402, 10}};
  for (const auto& [n, track] : kTracks) {
    playAt(n);
    frame(kLoadingFrames);
    // Confirms that the screen really stands at section n before its track is taken as proof.
    EXPECT_EQ(main->sectionNo, n);
    EXPECT_EQ(main->mainSoundFlg, track) << n;
    // The scene and main are taken down after each pass, so the next playAt() starts without the
    // track of the one before. That matters for neighbours with equal tracks: 1200 and 1201 both
    // expect 2, and a value carried over would pass for 1201's own.
    scene->_remove();
    scene.reset();
    main.reset();
  }
}

// Entering 1400 quiets the intercom after its first page has drawn the prop as it was, and its snapshot holds
// the quiet intercom for the retry list and the gallery.
TEST_F(Runs, EnteringTheLastRunQuietsTheIntercomInItsSnapshot) {
  // Any state other than 0 would show the change; 7 makes the prop stand on frame 8, as its frame
  // is the state plus 1.
  flags().setObjStat("INTERPHONE", 7);
  // The play begins in 601 so that 1400 is entered by moving on from another section, not by a
  // resume.
  GameScene& s = playAt(601);
  frame(kLoadingFrames);
  closeLine();
  // Steps frame by frame and stops as soon as 1400 is reached, because the checks below need its
  // page 0 still showing. The limit of 60 keeps the test from hanging if the change doesn't come.
  for (int i = 0; i < 60 && main->sectionNo != 1400; ++i) frame();
  ASSERT_EQ(main->sectionNo, 1400);
  // Looked up afresh at each call, through the scene's current section, so no pointer to a prop is
  // kept across frames.
  auto prop = [&] { return s.section->getChild<rt::MovieClip>("interphone_mc"); };
  ASSERT_NE(prop(), nullptr);
  EXPECT_EQ(s.section->nowPageNo, 0);
  EXPECT_EQ(prop()->currentFrame(), 8) << "page 0 shows the intercom as play found it";
  // The flag is already 0 while the prop still stands on frame 8: the two differ during page 0,
  // and the order of drawing first and clearing afterwards is what this pins down.
  EXPECT_EQ(flags().getObjStat("INTERPHONE"), 0);
  // Enough frames to get past the half-second wait of page 0; page 1 then draws the prop from the
  // cleared flag, on frame 0 + 1.
  frame(20);
  EXPECT_EQ(s.section->nowPageNo, 1);
  EXPECT_EQ(prop()->currentFrame(), 1);
  // The flag is raised again before loading, so the 0 read afterwards has to come from the stored
  // data and not from what play had left behind.
  flags().setObjStat("INTERPHONE", 7);
  ASSERT_TRUE(main->loadSectionData(1400));
  EXPECT_EQ(flags().getObjStat("INTERPHONE"), 0);
}

}  // namespace
}  // namespace veltrana::testing
