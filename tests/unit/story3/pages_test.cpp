/*
 * Checks the novel sections of chapter 3 page by page against the table kScripts, and the marks of
 * the whole chapter against the story registry. extras() turns a page into the summary text used
 * in the table, and novelSections() takes its numbers from the same table, so a section added
 * there enters the length and choice tests too. The rooms 315, 317 and 330 have no row and are met
 * just in the tests that walk the registry. Sections are built with read(n) and are not played.
 */
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "core/ItemPro.h"
#include "core/SoundEffect.h"
#include "phone/LimePro.h"
#include "support/BoardLines.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// Page summaries: "sleep0.5 se:ShockSound@100 bgm2 shake7/2 fade lime1".
const std::vector<PageScript> kScripts = {
    {300, framesOf({{1, 20}, {2, 4}}), "-NNNNNN---N----NNNN-NNNN",
     {{0, "sleep0.5 bgm2"}, {7, "se:LimeSound2@100"}, {18, "lime1"}, {19, "fade"}}},
    {301, {1, 1, 1, 2, 3, 3}, "--N-NN", {{0, "sleep0.5 bgm0"}, {1, "se:ChimeSound@100"}, {3, "sleep1"}}},
    {302, {1, 1, 1, 2, 2, 3, 4, 5, 6, 6, 7}, "-CMCMCN-NCC", {{0, "sleep0.5 bgm2"}, {2, "lime2"}}},
    {303, framesOf({{1, 4}, {2, 1}, {3, 1}, {4, 1}, {5, 4}, {6, 6}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}),
     "-MMCMMMCMMCCMNCCNCM-N",
     {{0, "sleep0.5 bgm2"}, {11, "bgm0"}, {17, "se:DonSound2@250 bgm1"}, {19, "se:DoorCloseSound2@250 fade"}}},
    {304, framesOf({{1, 3}, {2, 2}, {3, 1}, {4, 3}, {5, 2}, {6, 2}}), "-MCMCNNMCMCN-",
     {{0, "sleep0.5 bgm2"}, {3, "lime3"}, {12, "fade"}}},
    {305, framesOf({{1, 3}, {2, 1}, {3, 2}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 2}, {9, 6}}),
     "--N--NN-N-NN-CMCMN-",
     {{0, "sleep0.5 bgm0"}, {4, "se:ReizouOpenSound@200"}, {6, "sleep2"}, {9, "fade"}, {12, "fade"},
      {18, "fade"}}},
    {306, framesOf({{1, 3}, {2, 1}, {3, 2}, {4, 3}, {5, 1}, {6, 3}}), "--MCCMCNNMCM-",
     {{0, "sleep0.5 bgm2"}, {1, "lime4"}, {7, "lime5"}, {12, "fade"}}},
    {307,
     framesOf({{1, 8}, {2, 2}, {3, 1}, {4, 1}, {5, 5}, {6, 2}, {7, 1}, {8, 1}, {9, 1}, {10, 2}, {11, 1}, {12, 2},
               {13, 5}, {14, 4}}),
     "-NNNNNN-NNNCNNNNMCNMCMCMCM-NNNNNNMN-", {{0, "sleep0.5 bgm14"}, {7, "fade"}, {26, "fade"}, {35, "fade"}}},
    {308, framesOf({{1, 4}, {2, 1}, {3, 3}, {4, 3}}), "-MCMCCCNNNN", {{0, "sleep0.5 bgm13"}}},
    {309, framesOf({{1, 2}, {2, 2}, {3, 1}, {4, 2}, {5, 4}, {6, 1}, {7, 4}, {8, 3}, {9, 2}, {10, 1}, {11, 2}, {12, 1}}),
     "-NCMCNNCNNMCCCMCCMCCCMN-N",
     {{0, "sleep0.5 bgm13"}, {1, "se:StandSound@100"}, {4, "bgm0"}, {5, "se:BintaSound@200 shake4/0.1"},
      {7, "se:ShockSound@100"}, {10, "bgm4"}, {23, "se:DoorCloseSound2@200 bgm0 fade"}}},
    {310, framesOf({{1, 4}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, 2}, {9, 1}}),
     "-NCMCNNMCCCMCCMCCCMN-N",
     {{0, "sleep0.5 bgm13"}, {1, "se:HugSound@200"}, {4, "se:ShockSound@100 bgm0"}, {6, "bgm4"},
      {20, "se:DoorCloseSound2@200 bgm0 fade"}}},
    {311, framesOf({{1, 2}, {2, 4}, {3, 2}, {4, 3}, {5, 1}, {6, 1}, {7, 2}}), "--NCNMCCCNMCNCN",
     {{0, "sleep0.5 bgm13"}, {1, "fade"}}},
    {312,
     framesOf({{1, 3}, {2, 1}, {3, 4}, {4, 1}, {5, 6}, {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 2}, {12, 1}}),
     "-MCMCMCCCCMNCCMCCMCC-N-N",
     {{0, "sleep0.5 bgm13"}, {6, "bgm0"}, {8, "bgm4"}, {20, "fade"}, {22, "se:DoorCloseSound2@200 bgm0 fade"}}},
    {313,
     framesOf({{1, 2}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 2}, {9, 2}, {10, 1}, {11, 1}, {12, 2},
               {13, 1}}),
     "-MCM---NCNNMCMCMC-N-N",
     {{0, "sleep0.5 bgm13"}, {4, "fade"}, {6, "fade"}, {7, "bgm0"}, {11, "bgm4"}, {17, "fade"},
      {19, "se:DoorCloseSound2@200 bgm0 fade"}}},
    {314, {1, 1, 2, 3, 4, 4, 4, 5}, "-MCMNN-N", {{0, "sleep0.5 bgm13"}, {6, "fade"}, {7, "bgm0"}}},
    {316, framesOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 8}, {6, 1}, {7, 2}, {8, 2}}), "-NNNNCNMCMNNNNMN-",
     {{0, "sleep0.5 se:ReizouOpenSound@200 bgm0"}, {12, "sleep7.5"}, {13, "se:ShockSound@100"}, {14, "bgm3"},
      {15, "se:DoorOpenSound2@250"}, {16, "fade"}}},
    {318, framesOf({{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 3}, {8, 2}, {9, 2}, {10, 1}, {11, 2}, {12, 1}}),
     "-NCMCNNMCNMCMCMCN-N",
     {{0, "sleep0.5 bgm0"}, {2, "bgm4"}, {6, "sleep5.5"}, {15, "bgm0"}, {16, "se:DoorOpenSound2@200"},
      {17, "se:DoorCloseSound2@200 fade"}}},
    {319, {1, 1, 1, 2, 2}, "-MCNC", {{0, "sleep0.5 bgm0"}, {4, "bgm4"}}},
    {320, framesOf({{1, 2}, {2, 2}, {3, 3}, {4, 2}, {5, 3}, {6, 2}, {7, 2}}), "-MCMCMMCMCCCM--N",
     {{0, "sleep0.5 bgm4"}, {4, "se:ShockSound@100 bgm0 shake7/2"}, {9, "se:ShockSound@100 shake7/2"},
      {12, "se:DoorOpenSound2@200"}, {13, "se:DoorCloseSound2@200 fade"}}},
    {321, framesOf({{1, 2}, {2, 1}, {3, 1}, {4, 3}, {5, 6}, {6, 1}, {7, 1}, {8, 2}, {9, 2}}), "-MCNCNMCCMCMNCCN--N",
     {{0, "sleep0.5 bgm4"}, {2, "bgm0"}, {7, "bgm9"}, {15, "se:DoorOpenSound@100"},
      {16, "se:DoorCloseSound@100 fade"}}},
    {322,
     framesOf({{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 2},
               {13, 4}}),
     "-MCMCMCMC-NN---NM-----NM-",
     {{0, "sleep0.5 bgm0"}, {9, "fade"}, {10, "bgm2"}, {12, "fade"}, {14, "bgm0 fade"}, {18, "fade"},
      {20, "fade"}}},
    {331, {1, 1, 1, 1}, "-CNN", {{0, "sleep0.5 bgm0"}}},
};

// Compares addresses, not volumes: a page must point at one of the shared transforms in Main.
// Another object with the same volume, or a null pointer, gives "@?", which matches no row of the
// table.
std::string level(const rt::SoundTransform* t) {
  if (t == &Main::soundTransform250) return "@250";
  if (t == &Main::soundTransform200) return "@200";
  if (t == &Main::soundTransform150) return "@150";
  return t == &Main::soundTransform100 ? "@100" : "@?";
}

// Writes the effects in a fixed order: sleep, sound, music, shake, zoom, fade, lime. The strings
// in the table must keep that order, as page 4 of 320 does with "se:ShockSound@100 bgm0 shake7/2".
// No row holds the word zoom, so a page that starts to zoom needs its row changed.
std::string extras(const Page& p) {
  std::ostringstream out;
  if (p.sleepTime > 0) out << " sleep" << p.sleepTime;
  if (p.se) out << " se:" << p.se->name() << level(p.seVol);
  // Track 0 is a value of its own and is written as "bgm0". A negative number is what leaves the
  // music out, and the same goes for the lime number below.
  if (p.bgmNo >= 0) out << " bgm" << p.bgmNo;
  if (p.vibFlg == 1) out << " shake" << p.vibLevel << "/" << p.vibTime;
  if (p.zoomFlg == 1) out << " zoom";
  if (p.fadeFlg == 1) out << " fade";
  if (p.limeNo >= 0) out << " lime" << p.limeNo;
  const std::string s = out.str();
  // Each part brings a leading space, and the first one is cut off here. The empty case is handled
  // apart because substr(1) on an empty string throws.
  return s.empty() ? s : s.substr(1);
}

// Built once on the first call and shared afterwards. The callers get a reference to the same
// list, in the order of the table.
const std::vector<int>& novelSections() {
  static const std::vector<int> all = [] {
    std::vector<int> n;
    for (const PageScript& s : kScripts) n.push_back(s.sctNo);
    return n;
  }();
  return all;
}

TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &extras); }

// Wraps and brackets are the story texts' own test; here every line and choice fits its board.
TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceOneLine) {
  // The sections come from kScripts, so rooms are not measured here. The checks do not stop at the
  // first failure, and one run names each text that is too long.
  for (int n : novelSections()) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << n << " page " << p.pageNo << ": " << p.serifText;
      for (const std::string& choice : p.sentakuTextVector) EXPECT_LE(boardLines(choice), 1) << n << ": " << choice;
    }
  }
}

// Fills up the map of answers while counting the choices, then checks the answers in one go. The
// position in a row is the pick plus one: 311 stays at -1 without a pick, goes to 312, 314 and 313
// for picks 0, 1 and 2, and gives -1 again for pick 3. 302 leads to 303 on pick 0 and to 304
// otherwise.
TEST_F(Pages, ChoicesAnswerOnlyOnTheLastPageAndEachSectionLeadsWhereItsScriptSays) {
  // The last page's answer for picks -1, 0, 1, 2, 3; the others answer -1 throughout.
  std::map<int, std::vector<int>> byPick = {
      {301, {330, 330, 330, 330, 330}}, {302, {304, 303, 304, 304, 304}}, {308, {311, 309, 310, 311, 311}},
      {311, {-1, 312, 314, 313, -1}},   {319, {-1, 320, 322, 321, -1}},   {331, {302, 302, 302, 302, 302}}};
  // How many choices the last page offers. Sections missing here must offer none, even if they
  // lead on by themselves as 301 and 331 do.
  const std::map<int, int> kChoices = {{302, 2}, {308, 3}, {311, 3}, {319, 3}};
  for (int n : novelSections()) {
    // Adds a row of five times -1 for a section without one and leaves the rows written above
    // untouched. A novel section that begins to lead somewhere therefore fails until it gets its
    // own row.
    byPick.try_emplace(n, std::vector<int>(5, -1));
    auto section = read(n);
    int options = 0;
    // Blank entries are not choices, so the texts are counted and the size of the vector is not
    // used.
    for (const std::string& t : section->pageVector.back().sentakuTextVector) options += !t.empty();
    EXPECT_EQ(options, kChoices.contains(n) ? kChoices.at(n) : 0) << n;
  }
  // Has to come after the loop, which completes the map. Before it, just the six rows written out
  // would be checked.
  expectAnswersByPick(byPick);
}

TEST_F(Pages, MarksBadEndNumbersAndRetryPoints) {
  // The numbers run from 16 to 23 in section order, following on from the last one of chapter 2,
  // which is 15. A section missing here must report -1.
  const std::map<int, int> kBadEnds = {{303, 16}, {309, 17}, {310, 18}, {312, 19},
                                       {313, 20}, {318, 21}, {320, 22}, {321, 23}};
  const std::set<int> kRetryPoints = {300, 302, 304, 306, 308, 311, 315, 317, 319, 330};
  for (int n : SectionRegistry::story().numbers()) {
    // The registry holds the whole story, so other chapters are skipped. Unlike the tests built on
    // the table, this one includes the rooms, and they are among the retry points.
    if (n < 300 || n >= 400) continue;
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    const bool badEnd = kBadEnds.contains(n);
    EXPECT_EQ(s->isBadEnd(), badEnd);
    EXPECT_EQ(s->getBadEndHint(), "");
    EXPECT_EQ(EndPro::getBadEndNo(n), badEnd ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->isChapterEnd(), n == 322);
    EXPECT_FALSE(s->isEnd());
    // Worked out from the section's marks and compared with the list above. 300 qualifies through
    // its number, the others have to do so by their kind.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

// 310 speaks 309's lines from her cry and her reproach on, 318 speaks 313's excuses and its last line.
TEST_F(Pages, SectionsThatEndAlikeShowTheSameLines) {
  // Compares runs of pages in two sections, speaker and text alone. Frames and effects may differ,
  // since the same words are shown over other pictures.
  struct Shared {
    int sctNo, from;  // `count` pages of this section from `from` on
    int otherNo, otherFrom;  // show the pages of that section from `otherFrom` on
    int count;
  };
  // In the second row, pages 4 to 21 of 310 are held against pages 7 to 24 of 309, which takes
  // both sections to their last page. The last two rows leave out page 16 and 17 of 318. A page
  // inserted before a run moves its start, and the numbers here have to follow.
  const Shared kShared[] = {{310, 2, 309, 2, 1}, {310, 4, 309, 7, 18}, {318, 10, 313, 11, 6}, {318, 18, 313, 20, 1}};
  for (const Shared& s : kShared) {
    auto a = read(s.sctNo);
    auto b = read(s.otherNo);
    for (int k = 0; k < s.count; ++k) {
      const Page& pa = a->pageVector[static_cast<std::size_t>(s.from + k)];
      const Page& pb = b->pageVector[static_cast<std::size_t>(s.otherFrom + k)];
      EXPECT_EQ(pa.serifCharaName, pb.serifCharaName) << s.sctNo << " page " << pa.pageNo;
      EXPECT_EQ(pa.serifText, pb.serifText) << s.sctNo << " page " << pa.pageNo;
    }
  }
}

// Page by page: open, close, talk view (-1 the home list), unread marks, bubble ('H' hers, 'M' his).
TEST_F(Pages, TheChatOf300ShowsFourBubblesAndClosesOnPage16) {
  // Turns the 24 pages into five strings with one character per page, so the position in a string
  // is the page index and a shifted event is easy to spot in the failure output.
  auto s = read(300);
  std::string opens, closes, views, marks, bubbles;
  for (const Page& p : s->pageVector) {
    opens += p.lime2OpenFlg ? 'O' : '.';
    closes += p.lime2CloseFlg ? 'X' : '.';
    // A single character has to be enough, so this works for talk numbers from 0 to 9.
    views += p.lime2CharaNo == -1 ? 'h' : static_cast<char>('0' + p.lime2CharaNo);
    // The two unread marks make one digit, the first worth 2 and the second 1. The lone 1 on page
    // 8 means that just the second mark is set, on the page that opens the phone.
    marks += static_cast<char>('0' + p.lime2Midoku0 * 2 + p.lime2Midoku1);
    bubbles += p.lime2Serif.empty() ? '.' : p.lime2OreFlg ? 'M' : 'H';
    EXPECT_EQ(p.lime2PhotoNo, 0);
    EXPECT_EQ(p.lime2TelephoneFlg, 0);
  }
  EXPECT_EQ(opens, "........O...............");
  EXPECT_EQ(closes, "................X.......");
  // The home list shows up to page 8, the talk from page 9 to page 16, where the phone closes, and
  // then the list value again.
  EXPECT_EQ(views, "hhhhhhhhh11111111hhhhhhh");
  EXPECT_EQ(marks, "000000001000000000000000");
  EXPECT_EQ(bubbles, ".........H.MM.H.........");
  // Page 18 is the one with "lime1" in the table. This adds whose talk that number belongs to.
  EXPECT_EQ(LimePro::getLimeCharaNo(s->pageVector[18].limeNo), LimePro::CHARA_NO_ZERL);
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // Puts an item in first, so that a section which changed the items while being built would be
  // noticed. The loop then builds the whole chapter, rooms included, before flags, sounds and
  // stage are checked.
  items().addItem(ItemPro::ITEM_RABBIT_HEAD);
  for (int n : SectionRegistry::story().numbers())
    if (n >= 300 && n < 400) read(n);
  for (const char* key : {"INTERPHONE", "PENSTAND", "SRIPPA", "BRUSH_CUP", "RIBBON_1"})
    EXPECT_EQ(flags().getObjStat(key), 0) << key;
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_RABBIT_HEAD);
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
