/*
 * Holds chapter 4's story sections to a written script and checks where they lead. A table gives
 * the frame, speaker and effects for the pages of the novel sections, and further tests compare
 * texts that must agree between sections. The branching tests set nowPageNo and sentakuNo by hand
 * and call getNextSectionNo, which may also write a flag or close the board, so the order of those
 * calls matters. The phone's path runs through two of them: 402 stores the pick as a flag, and 406
 * later reads it to choose the ending.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/EndPro.h"
#include "core/ItemPro.h"
#include "phone/LimePro.h"
#include "story/chapter4/Chapter4Facts.h"
#include "support/BoardLines.h"
#include "support/PageEffects.h"
#include "support/RecordingScreen.h"
#include "support/StoryPages.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

using Extras = std::map<int, std::string>;

// Looks for the key itself and not for its value, because the first answer of 402 stores 0 and
// that still counts as written.
bool isSet(const char* key) {
  const auto& keys = flags().dicKeyArray();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The six strike pages from `first` on: one heavy blow that stops the music, then five fading ones.
Extras strikes(int first, const std::array<unsigned, 6>& shakes) {
  // Volumes for the five later blows. With first 39 and shakes 10, 7, 6, 4, 3, 2, page 39 expects
  // "shake10/0.3", page 40 "se:HitSound2@200 shake7/0.2" and page 44 "se:HitSound2@50 shake2/0.2".
  const char* const kFading[] = {"@200", "@200", "@150", "@100", "@50"};
  Extras out = {{first, "sleep3 se:HitSound@100 bgm0 shake" + std::to_string(shakes[0]) + "/0.3"}};
  for (int i = 1; i < 6; ++i)
    out[first + i] = std::string("sleep1.5 se:HitSound2") + kFading[i - 1] + " shake" + std::to_string(shakes[i]) +
                     "/0.2";
  return out;
}

// insert keeps the entry already present, so if two parts name the same page the earlier one wins
// and the later is dropped without notice. The parts must not overlap.
Extras merged(std::initializer_list<Extras> parts) {
  Extras out;
  for (const Extras& part : parts) out.insert(part.begin(), part.end());
  return out;
}

// 407 and 408 open with the same twelve pages.
const std::vector<int> kBathFrames = framesOf({{1, 6}, {2, 4}, {3, 2}});
// One character per page: twelve here, to match the 6 + 4 + 2 pages of kBathFrames.
const std::string kBathSpeakers = "-ZZNMN-M---M";
const Extras kBathExtras = {
    {0, "sleep0.5 bgm0"}, {6, "se:DashSound@100"}, {8, "se:BathSound2@100"}, {9, "fade"}};

// Runs are pairs of frame and page count. A first run may carry on the bath's last frame: 407
// begins with {3, 5}, so frame 3 stands for 2 + 5 pages in a row.
std::vector<int> afterBath(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> out = kBathFrames;
  const std::vector<int> rest = framesOf(runs);
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

const std::vector<PageScript>& scripts() {
  // The run counts, the speaker string and the page numbers of the effects have to agree. For 400,
  // 3 + 2 + 18 + 1 makes 24 pages, the string has 24 characters and the last effect sits on page
  // 23, as pages count from 0. Strikes fill the last six pages: 407 has 45 pages, so they start at
  // 39; 410 has 23 and starts at 17; 411 has 19 and starts at 13. Adding a page earlier in a
  // section shifts all the later effect keys.
  static const std::vector<PageScript> kScripts = {
      {400, framesOf({{1, 3}, {2, 2}, {3, 18}, {1, 1}}), "-N-N-N------NN-------NN-",
       {{0, "sleep0.5 bgm0"}, {2, "fade"}, {4, "fade"}, {6, "se:LimeSound2@100"}, {7, "open marks10"},
        {8, "bubble0"}, {9, "mine0"}, {10, "talk0"}, {11, "bubble0"}, {12, "talk0"}, {13, "talk0"}, {14, "mine0"},
        {15, "talk0"}, {16, "bubble0"}, {17, "mine0"}, {18, "mine0"}, {19, "bubble0"}, {20, "bubble0"},
        {21, "close talk0"}, {23, "fade"}}},
      {401, framesOf({{1, 1}, {2, 6}}), "-NMNN--",
       {{0, "sleep0.5 bgm2"}, {1, "bgm15 lime106"}, {4, "se:DashSound2@100"}, {5, "sleep2"}, {6, "fade"}}},
      {402, framesOf({{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1},
                      {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 7}}),
       "-NZMZMZNMZNNMZMZ-Z--NNNZNN",
       {{0, "sleep0.5 bgm7"}, {16, "fade"}, {18, "se:DoorOpenSound@100 fade"}, {19, "se:DoorCloseSound@100"},
        {20, "lime107"}}},
      {403, framesOf({{1, 4}}), "-NN-", {{0, "sleep0.5 bgm7"}, {3, "se:DoorOpenSound@100 fade"}}},
      {404, framesOf({{1, 3}, {2, 1}, {3, 2}}), "-N-NN-",
       {{0, "sleep0.5 bgm7"}, {2, "fade"}, {5, "se:DoorOpenSound@100 fade"}}},
      {405, framesOf({{1, 5}}), "-NNN-", {{0, "sleep0.5 bgm7"}, {4, "se:DoorOpenSound@100 fade"}}},
      {406, framesOf({{1, 13}, {2, 2}, {3, 2}}), "-MNNNNNNNN--NN-NN",
       {{0, "sleep0.5 bgm0"}, {2, "se:BathSound0@100"}, {9, "se:BathSound1@100"}, {11, "sleep5 se:WalkSound0@250"},
        {14, "se:GasagosoSound@150"}, {16, "se:GasagosoSound@150"}}},
      {407,
       afterBath({{3, 5}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 1}, {11, 1}, {12, 2}, {13, 1}, {14, 1},
                  {15, 6}}),
       kBathSpeakers + "-MNMZZ-NMZZMZMMZZZZMZZMZMZZ------",
       merged({kBathExtras,
               {{18, "zoom270,375/0.1x3"}, {19, "se:ShockSound@100"}, {20, "bgm11"}, {21, "se:CrashSound@70"}},
               strikes(39, {10, 7, 6, 4, 3, 2})})},
      {408,
       afterBath({{4, 1}, {5, 2}, {6, 2}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 3}, {12, 4}, {13, 3}, {14, 6}, {15, 2}}),
       kBathSpeakers + "ZZMZMZNNNNMZMZN-N------NNZ-",
       merged({kBathExtras,
               {{12, "bgm7"}, {21, "se:ShockSound@100"}, {27, "fade"}, {29, "bgm0"}, {30, "fade"},
                {32, "sleep4 se:LimeSound2@100"}, {33, "sleep3 se:LimeSound@100"}, {34, "sleep3 se:LimeSound@100"},
                {35, "se:LimeSound@100 bgm8"}, {36, "se:LimeSound@100"}, {37, "se:LimeSound@100"},
                {38, "sleep0.1 se:HorrorSound@100"}}})},
      {409, framesOf({{1, 6}, {2, 4}, {3, 1}, {4, 3}, {5, 1}, {6, 4}, {7, 2}}), "-NZNNM--N--ZMZZZMZMZM",
       {{0, "sleep0.5 bgm0"}, {6, "se:DashSound@100"}, {8, "se:BathSound2@100"}, {9, "fade"}, {10, "bgm7"},
        {17, "bgm0"}}},
      {410, framesOf({{1, 2}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 2}, {10, 1}, {11, 6}}),
       "-MZNMZMZMZMZZNZMZ------",
       merged({{{0, "sleep0.5 bgm6"}, {16, "bgm0"}}, strikes(17, {10, 7, 7, 5, 4, 2})})},
      {411, framesOf({{1, 4}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 6}}), "-MZZZMZNZNZMZ------",
       merged({{{0, "sleep0.5 bgm6"}, {12, "bgm0"}}, strikes(13, {10, 7, 6, 5, 4, 2})})},
      {412, framesOf({{1, 2}, {2, 2}, {3, 5}, {4, 4}, {5, 10}, {6, 3}, {7, 1}, {8, 2}, {9, 1}}),
       "-MZMZMNNMZMNNZNNMZNNNNMZNMZZM-", {{0, "sleep0.5 bgm0"}, {6, "bgm9"}, {29, "fade"}}},
      {413, framesOf({{1, 5}}), "-MZNN", {{0, "sleep0.5 bgm9"}}},
      {415, framesOf({{1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 4}, {6, 3}, {7, 4}, {8, 1}, {9, 2}, {10, 3}, {11, 6}}),
       "-N-ZNZNN-MMNNNN-ZMZMM---NNNN",
       {{0, "sleep0.5 bgm0"}, {2, "se:DoorOpenSound3@150"}, {8, "fade"}, {10, "se:DonSound@250 shake5/0.2"},
        {11, "zoom320,480/0.5x3"}, {12, "se:StandSound@200 shake7/0.3"}, {13, "se:PrizonCloseSound@150"},
        {14, "se:KeySound@150"}, {15, "fade"}, {16, "bgm8"}, {20, "se:DashSound@100"},
        {21, "se:DoorOpenSound@100 fade"}, {22, "se:DoorCloseSound@100"}}},
  };
  return kScripts;
}

TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) { expectScripts(scripts(), &pageEffects); }

// The board's own wraps are checked for every section elsewhere; here each text keeps to one screen.
TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceOneLine) {
  for (const PageScript& script : scripts()) {
    auto section = read(script.sctNo);
    for (const Page& p : section->pageVector) {
      // The limit is per page and in lines as the board wraps them, not in characters.
      EXPECT_LE(boardLines(p.serifText), SerifBoard::GYOU_NUM) << script.sctNo << " page " << p.pageNo;
      for (const std::string& choice : p.sentakuTextVector) EXPECT_LE(boardLines(choice), 1) << choice;
    }
  }
}

// 407 and 408 share the bath run word for word.
TEST_F(Pages, TheDiscoveryBadEndsOpenWithTheSameBathRun) {
  auto pocket = read(407);
  auto room = read(408);
  for (int page = 0; page < 12; ++page) {
    EXPECT_EQ(pocket->pageVector[page].serifText, room->pageVector[page].serifText) << page;
    EXPECT_EQ(pocket->pageVector[page].serifCharaName, room->pageVector[page].serifCharaName) << page;
  }
  EXPECT_EQ(read(403)->pageVector[1].serifText, read(404)->pageVector[1].serifText);
  EXPECT_EQ(room->pageVector[19].serifText, room->pageVector[20].serifText);
  // Pages 9 to 12 of 411 must repeat pages 13 to 16 of 410. In both sections these four stand
  // right before the strikes, so a page inserted ahead of them moves the start numbers here as
  // well as those in the script table.
  for (auto [n, first] : {std::pair{410, 13}, std::pair{411, 9}}) {
    auto demand = read(n);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(demand->pageVector[first + i].serifText, read(410)->pageVector[13 + i].serifText) << n << " " << i;
  }
}

// What two places say alike: the half-year in the bath and in his opening; the message she quotes in 407 is
// the one 401 delivered.
TEST_F(Pages, SharedFactsStandAlikeInBothPlaces) {
  const std::string together = chapter4::TOGETHER;
  EXPECT_NE(read(406)->pageVector[3].serifText.find(together), std::string::npos);
  EXPECT_NE(read(412)->pageVector[25].serifText.find(together), std::string::npos);
  const std::string quarrel = read(407)->pageVector[22].serifText;
  const auto open = quarrel.find("「");
  const auto close = quarrel.find("」");
  // Must stop the test here, because the position arithmetic below is meaningless once either
  // bracket is missing.
  ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << quarrel;
  // The opening bracket takes three bytes in UTF-8, hence both threes. With brackets at bytes 6
  // and 21 the quotation starts at 9 and is 12 bytes long.
  const std::string quoted = quarrel.substr(open + 3, close - open - 3);
  // rfind from position 0 is a starts-with test, so she may quote just the beginning of the
  // message, but word for word.
  EXPECT_EQ(LimePro::getLimeText(LimePro::TALK_INDEX_IMA + 6).rfind(quoted, 0), 0u) << quoted;
  EXPECT_EQ(read(401)->pageVector[1].limeNo, LimePro::TALK_INDEX_IMA + 6);
}

// The last page's answer for picks -1, 0, 1, 2, 3, and -1 on every page before it.
TEST_F(Pages, ChoicesAnswerOnlyOnTheirLastPage) {
  const std::vector<int> kNone(5, -1);
  const std::vector<int> kBath(5, 406);
  // For 402, picks 0, 1 and 2 lead to 403, 405 and 404, in that order, and all three go on to 406
  // whatever the pick. 406 and 415 are left out because they answer by a flag and by an item; they
  // have their own tests below.
  expectAnswersByPick({{400, kNone}, {401, kNone}, {402, {-1, 403, 405, 404, -1}}, {403, kBath}, {404, kBath},
                       {405, kBath}, {407, kNone}, {408, kNone}, {409, {-1, 412, 410, 411, -1}}, {410, kNone},
                       {411, kNone}, {412, kNone}, {413, kNone}});
  for (int n : {402, 409}) {
    const SentakuTexts texts = read(n)->pageVector.back().sentakuTextVector;
    // The vector has a fourth slot that must stay empty, which matches pick 3 giving -1 above.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(texts[k].empty(), k == 3) << n << " " << k;
  }
}

// Only the answered question writes where the phone went, before the section it leads to loads.
TEST_F(Pages, TheBathroomAnswerIsWrittenOnlyByTheLastPagesPick) {
  auto question = read(402);
  // A valid pick is set on the earlier pages, so that nothing but the page number can keep the
  // answer from being stored.
  for (int page = 0; page < question->pageCount() - 1; ++page) {
    question->nowPageNo = page;
    question->sentakuNo = 1;
    question->getNextSectionNo();
  }
  EXPECT_FALSE(isSet("SECTION402"));
  question->nowPageNo = question->pageCount() - 1;
  // Now the page is right but nothing has been picked: the call must return -1 and still leave the
  // key unwritten. This has to run before the loop below, which writes it.
  question->sentakuNo = -1;
  EXPECT_EQ(question->getNextSectionNo(), -1);
  EXPECT_FALSE(isSet("SECTION402"));
  for (auto [pick, stored] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 2}}) {
    question->sentakuNo = pick;
    question->getNextSectionNo();
    EXPECT_EQ(flags().getObjStat("SECTION402"), stored) << pick;
  }
}

TEST_F(Pages, TheBathSceneEndsByWhereThePhoneWent) {
  auto bath = read(406);
  struct Case {
    int stored;  // -1: never written
    int next;
  };
  // The stored number is the pick made in 402, so pick 1 goes by way of 405 to 406 and from there
  // to 409. A key never written acts like 0, and numbers outside 0 to 2 lead nowhere. Since -1
  // marks the unwritten case in this table, the negative number tried is -4.
  for (const Case c : {Case{-1, 407}, Case{0, 407}, Case{1, 409}, Case{2, 408}, Case{3, -1}, Case{-4, -1}}) {
    flags().delAllObjStat();
    if (c.stored != -1) flags().setObjStat("SECTION402", c.stored);
    for (int page = 0; page < bath->pageCount(); ++page) {
      bath->nowPageNo = page;
      // Asked on all pages, so the flag may decide on the last one alone.
      EXPECT_EQ(bath->getNextSectionNo(), page == bath->pageCount() - 1 ? c.next : -1) << c.stored << " " << page;
    }
  }
}

// The key is looked up as the last page is left, in whatever slot it is; the board closes first.
TEST_F(Pages, TheKeyCheckLeadsToTheCellOrToBeingCaught) {
  RecordingScreen screen;
  // Created directly instead of through read, so that the calls it makes on the screen land in the
  // recorder.
  auto check = SectionRegistry::story().create(415, nullptr, &screen);
  const int last = check->pageCount() - 1;
  for (int page = 0; page < last; ++page) {
    check->nowPageNo = page;
    // The key is in hand on these pages, yet the answer must stay -1 and the screen untouched:
    // holding it does not cut the scene short.
    items().addItem(ItemPro::ITEM_KEY);
    EXPECT_EQ(check->getNextSectionNo(), -1) << page;
  }
  EXPECT_TRUE(screen.calls.empty());
  check->nowPageNo = last;
  // Puts the key behind 0 to 5 other items. For slot 3 these are ITEM_SCISSOR and the two numbers
  // after it, which leaves the key in fourth place.
  for (int slot = 0; slot < 6; ++slot) {
    items().delAllItem();
    for (int k = 0; k < slot; ++k) items().addItem(ItemPro::ITEM_SCISSOR + k);
    items().addItem(ItemPro::ITEM_KEY);
    EXPECT_EQ(check->getNextSectionNo(), 416) << slot;
  }
  items().delAllItem();
  // Hands that are not empty but lack the key, so the answer must come from the key and not from
  // holding something.
  items().addItem(ItemPro::ITEM_SCISSOR);
  // Drops what the six passes above recorded; the check below expects exactly one call.
  screen.calls.clear();
  EXPECT_EQ(check->getNextSectionNo(), 440);
  EXPECT_EQ(screen.calls, std::vector<std::string>{"closeSerifBoard"});
}

TEST_F(Pages, MarksAndRetryPoints) {
  // From section to its bad end number. Sections not listed must answer -1 and not be marked as
  // bad ends.
  const std::map<int, int> kBadEnds = {{407, 24}, {408, 25}, {410, 26}, {411, 27}};
  const std::set<int> kRetryPoints = {400, 401, 402, 409, 414};
  for (int n = 400; n <= 415; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->isBadEnd(), kBadEnds.contains(n));
    EXPECT_EQ(EndPro::getBadEndNo(n), kBadEnds.contains(n) ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->getBadEndHint(), "");
    EXPECT_FALSE(s->isChapterEnd());
    EXPECT_FALSE(s->isEnd());
    // The rule for a retry point is worked out here from the section's own marks. 400 qualifies by
    // its number alone, being a multiple of 100; the others in the set need one of the three
    // kinds.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // Something must be in hand first, or the check on the item at the end could not notice a
  // section that empties the hands while being built.
  items().addItem(ItemPro::ITEM_SCISSOR);
  for (int n = 400; n <= 415; ++n) read(n);
  for (const char* key : {"SECTION402", "ZERL_GOMIBUKURO", "ZERL_KOBAKO", "KEY"})
    EXPECT_FALSE(isSet(key)) << key;
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_SCISSOR) << "400 empties the hands only when it starts";
  EXPECT_TRUE(soundsSince().empty());
}

}  // namespace
}  // namespace veltrana::testing
