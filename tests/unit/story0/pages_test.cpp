/*
 * Compares the novel sections among 0 to 18 with tables written out by hand: frames, speakers,
 * effects, answers to choices, bad ends and retry points. A section comes from read(), which
 * builds it without starting it, and the tests walk its pageVector or set nowPageNo and sentakuNo
 * directly before asking for the next section. Pages are turned into short codes and strings
 * first, so a mismatch prints as a readable difference. A changed page therefore needs its table
 * row changed as well.
 */
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BoardLines.h"
#include "Story0Test.h"
#include "core/EndPro.h"
#include "core/SoundEffect.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// One novel section as its script reads: the frame and the speaker of each page ('-' no text, N narration,
// M me, Z the former girlfriend, C the current one, U someone not yet seen), and every page that does more.
struct Script {
  int sctNo;
  // One digit per page, so position is page number and length is page count. This works for frames
  // 1 to 9 only, as a two-digit frame would shift the rest.
  std::string frames;
  std::string speakers;
  std::map<int, std::string> extras;  // page: "bgm2 sleep0.5 se:ChimeSound shake10/0.5 zoom320,480/1x3 fade lime100"
};

// Sections 1 and 6 have no row because they are rooms, not novels. Section 0 reads as four pages
// on frame 1: two without text, one of narration, one spoken by me.
const std::vector<Script> kScripts = {
    {0, "1111", "--NM", {{0, "sleep0.5 bgm2"}, {1, "sleep2 se:ChimeSound"}}},
    {2, "111121333", "-NCMCNNNN", {{0, "sleep0.5 bgm4"}}},
    {3, "122222223345", "-CNCNNNNZNCZ", {{0, "bgm4 fade"}, {5, "bgm0"}, {10, "bgm1"}}},
    {4, "1112211133444444444", "-MNCMNN-NNZNNNCNNNN",
     {{0, "sleep0.5 bgm4"}, {7, "fade"}, {8, "se:DoorKnockSound bgm0"}, {9, "se:DoorKnockSound"},
      {11, "se:DoorKnobSound"}, {15, "bgm1"}, {16, "se:DoorKnobSound"}, {18, "se:DoorKnockSound"}}},
    {5, "11122222222", "-MCNNNNNNNM", {{0, "sleep0.5 bgm4"}}},
    {7, "111222334555", "-MNNM---NNMN",
     {{0, "sleep0.5 bgm4"}, {3, "bgm0"}, {5, "zoom320,480/1x3"}, {6, "se:FallSound shake10/0.5"}, {7, "fade"},
      {9, "bgm1"}}},
    {8, "11222344455566678888", "-NNMNNNMNNMZZMZNZMNZ",
     {{0, "sleep0.5 bgm4"}, {5, "bgm0"}, {6, "se:StandSound shake3/0.5"}, {11, "bgm2"}}},
    {9, "11111111222", "-NZNNNMNNZM", {{0, "sleep0.5 bgm0"}, {6, "bgm4"}}},
    {10, "111112222111333445556666788", "-ZMZNZMZNMZU-NC-ZMZN-NN-NZN",
     {{0, "sleep0.5 bgm4"}, {11, "bgm0"}, {15, "sleep2"}, {20, "sleep0.5 se:HitSound shake10/0.3"},
      {22, "se:StandSound"}, {23, "fade"}, {25, "bgm1"}}},
    {11, "1111", "-NNN", {{0, "sleep0.5 bgm2"}}},
    {12, "112223333", "-MZZMZNMZ", {{0, "sleep0.5 bgm2"}, {5, "bgm0"}}},
    {13, "1122223345555551", "-MZMZMZNMZMZMZN-",
     {{0, "sleep0.5"}, {1, "bgm4"}, {4, "bgm0"}, {6, "shake7/2"}, {8, "bgm2"}, {15, "fade"}}},
    {14, "11222222334444566", "-MZMZMZNZMNNNNNN-",
     {{0, "sleep0.5 bgm2"}, {2, "bgm0"}, {6, "bgm4"}, {12, "bgm0"}, {16, "fade"}}},
    {15, "1111111111", "-NZNNNNNNN", {{0, "sleep0.5 bgm2"}, {3, "lime100"}}},
    {16, "1112222", "---NCNN",
     {{0, "sleep0.5"}, {2, "se:DoorKnockSound"}, {3, "se:DoorKnockSound"}, {4, "se:DoorKnobSound"},
      {5, "se:DoorKnobSound bgm1"}, {6, "se:DoorKnockSound"}}},
    {17, "1111111122113333333444455555", "-M-ZZMZMZNZZZZZMNZN-NN-ZNZZN",
     {{0, "sleep0.5 bgm0"}, {8, "bgm11 shake4/1"}, {19, "sleep0.5 se:HitSound bgm0 shake10/0.3"},
      {21, "se:StandSound"}, {22, "fade"}, {23, "bgm1"}}},
    {18, "11222333334444444444444444", "-MZMZZNMMMZNZNNZMZZNNNZNZN",
     {{0, "sleep0.5 bgm0"}, {5, "bgm4"}, {10, "bgm0"}, {15, "bgm7"}}},
};

// Missing text wins over a name, so a named page without a line still gives '-'. An unknown name
// gives '?', which no script contains, so it fails the comparison.
char speakerCode(const Page& p) {
  if (p.serifText.empty()) return '-';
  static const std::map<std::string, char> codes = {
      {"", 'N'}, {"我", 'M'}, {"瑟兰娜", 'Z'}, {"现女友", 'C'}, {"？？？", 'U'}};
  auto it = codes.find(p.serifCharaName);
  return it == codes.end() ? '?' : it->second;
}

// What a page does beyond its frame and line, in the order loadPage applies it.
std::string extras(const Page& p) {
  // Each part is written with a leading space and the first one is cut off at the end. The order
  // of these lines is therefore part of the expected strings: "sleep0.5 bgm2" matches, "bgm2
  // sleep0.5" would not.
  std::ostringstream out;
  if (p.sleepTime > 0) out << " sleep" << p.sleepTime;
  if (p.zoomFlg == 1) out << " zoom" << p.zoomPosX << ',' << p.zoomPosY << '/' << p.zoomTime << 'x' << p.zoomScale;
  // A sound at another volume gets a suffix that no script has, which makes the page fail.
  if (p.se) out << " se:" << p.se->name() << (p.seVol == &Main::soundTransform100 ? "" : "(not at 100)");
  // Zero is a real track value here and shows up as "bgm0". Only a negative number means that the
  // page leaves the music alone.
  if (p.bgmNo >= 0) out << " bgm" << p.bgmNo;
  if (p.vibFlg == 1) out << " shake" << p.vibLevel << '/' << p.vibTime;
  if (p.fadeFlg == 1) out << " fade";
  if (p.limeNo >= 0) out << " lime" << p.limeNo;
  const std::string s = out.str();
  return s.empty() ? s : s.substr(1);
}

TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) {
  for (const Script& script : kScripts) {
    SCOPED_TRACE("Section" + std::to_string(script.sctNo));
    auto section = read(script.sctNo);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->typeNo, Section::TYPE_NOVEL);
    // Stops the test on a wrong page count, before the comparisons by page would report a shifted
    // row of errors.
    ASSERT_EQ(section->pageCount(), static_cast<int>(script.frames.size()));
    std::string frames, speakers;
    for (const Page& p : section->pageVector) {
      frames += std::to_string(p.frameNo);
      speakers += speakerCode(p);
      auto it = script.extras.find(p.pageNo);
      // A page without an entry must have no effects at all, so an effect added to a page without
      // a table entry is caught too.
      EXPECT_EQ(extras(p), it == script.extras.end() ? "" : it->second) << "page " << p.pageNo;
      EXPECT_TRUE(p.lime2OpenFlg == 0 && p.lime2CharaNo == -1) << "page " << p.pageNo;
    }
    EXPECT_EQ(frames, script.frames);
    EXPECT_EQ(speakers, script.speakers);
  }
}

TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceIsShort) {
  for (int n = 0; n <= 18; ++n) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      if (!p.serifText.empty()) {
        EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
      }
      for (const std::string& choice : p.sentakuTextVector)
        EXPECT_LE(boardLines(choice), 1) << n << ": " << choice;
    }
  }
}

struct Answer {
  int sctNo;
  // Indexed by pick + 1, since the first entry stands for -1, no pick made. For section 11 a pick
  // of 0 gives 12, 1 gives 13, 2 gives 14, and both -1 and 3 give -1.
  std::vector<int> byPick;  // the last page's answer for picks -1, 0, 1, 2, 3
  int choiceCount;
};

TEST_F(Pages, OnlyTheLastPageAnswersAndOnlyForTheListedPicks) {
  const Answer kAnswers[] = {
      {0, {-1, -1, -1, -1, -1}, 0},  {2, {-1, 4, 5, -1, -1}, 2},     {5, {-1, -1, -1, -1, -1}, 0},
      {9, {-1, -1, -1, -1, -1}, 0},  {11, {-1, 12, 13, 14, -1}, 3},  {12, {10, 10, 10, 10, 10}, 0},
      {13, {15, 15, 15, 15, 15}, 0}, {14, {16, 16, 16, 16, 16}, 0},  {15, {-1, 17, 18, -1, -1}, 2},
      {18, {-1, -1, -1, -1, -1}, 0}, {3, {-1, -1, -1, -1, -1}, 0},   {17, {-1, -1, -1, -1, -1}, 0},
  };
  for (const Answer& a : kAnswers) {
    auto section = read(a.sctNo);
    const int last = section->pageCount() - 1;
    // Earlier pages are asked with the same picks and must refuse, or a section could be left
    // before its text is read to the end.
    for (int page = 0; page <= last; ++page) {
      section->nowPageNo = page;
      for (int pick = -1; pick <= 3; ++pick) {
        // The pick is set directly, so even values that a player could not choose are tried.
        // Sections without a choice, such as 12, must give the same answer whatever the pick.
        section->sentakuNo = pick;
        const int expected = page == last ? a.byPick[static_cast<std::size_t>(pick + 1)] : -1;
        EXPECT_EQ(section->getNextSectionNo(), expected) << a.sctNo << " page " << page << " pick " << pick;
      }
    }
    int choices = 0;
    // Counts non-empty choices on the last page only. A choice placed on an earlier page is left
    // out and shows up as a wrong total.
    for (const Page& p : section->pageVector)
      for (const std::string& t : p.sentakuTextVector) choices += !t.empty() && p.pageNo == last;
    EXPECT_EQ(choices, a.choiceCount) << a.sctNo;
  }
}

TEST_F(Pages, SectionEightFollowsTheSlippersOnItsLastPage) {
  auto section = read(8);
  const std::pair<int, int> kBySlippers[] = {{0, 9}, {1, 11}, {2, -1}};
  for (auto [srippa, next] : kBySlippers) {
    // The flag changes after the section was built, so the answer must be read from the flag at
    // the moment of asking and not stored at construction.
    flags().setObjStat("SRIPPA", srippa);
    // Section 8 has twenty pages, so 19 is the last one and 18 the page before it, where the flag
    // must not matter yet.
    section->nowPageNo = 19;
    EXPECT_EQ(section->getNextSectionNo(), next) << srippa;
    section->nowPageNo = 18;
    EXPECT_EQ(section->getNextSectionNo(), -1) << srippa;
  }
}

TEST_F(Pages, MarksHintsAndRetryPoints) {
  // Section number to bad end number. The hint, the section's own mark and the lookup in EndPro
  // must agree for each section, and sections outside the map must give -1.
  const std::map<int, int> kBadEnds = {{3, 0}, {4, 1}, {7, 2}, {10, 3}, {16, 4}, {17, 5}};
  const std::set<int> kRetryPoints = {0, 1, 2, 6, 11, 15};
  for (int n = 0; n <= 18; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    const bool badEnd = kBadEnds.contains(n);
    EXPECT_EQ(s->isBadEnd(), badEnd);
    EXPECT_EQ(!s->getBadEndHint().empty(), badEnd);
    EXPECT_EQ(EndPro::getBadEndNo(n), badEnd ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->isChapterEnd(), n == 18);
    EXPECT_FALSE(s->isEnd());
    // The rule for a retry point is spelled out here from the section's kind. Section 0 qualifies
    // by its number alone, while 1 and 6 qualify as rooms.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // Playing section 0 puts this flag back to 0, so a 1 that survives the loop shows that building
  // a section does not run its start. In the same way INTERPHONE would be 1 if section 1 had been
  // entered.
  flags().setObjStat("PENSTAND", 1);
  for (int n = 0; n <= 18; ++n) read(n);
  EXPECT_EQ(flags().getObjStat("PENSTAND"), 1);
  EXPECT_EQ(flags().getObjStat("INTERPHONE"), 0);
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
