/*
 * Checks sections 500 to 521 without playing them: each page's frame, speaker and effects, the
 * answers that lead on, the bad ends and retry points, and the wording that several sections
 * share. read() builds a section for most tests, while linesOf() cuts out a run of pages as
 * speaker and text pairs so that runs at different places can be compared. Page numbers count from
 * 0 and are written out in many places, so an inserted page means changing the script, the run
 * starts and the single-line lookups together. One test leaves the sections aside and reads the
 * message tables of LimePro.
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
#include "support/PageEffects.h"
#include "support/StoryPages.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana::testing {
namespace {

using Pages = Story0Test;

// The three steps of the attack stand on consecutive pages: kHit on page 30 of 503, kStand on 31
// and kViolence on 32. 512, 513 and 516 repeat them in that order.
const std::string kHit = "se:HitSound@100 shake10/0.3";
const std::string kStand = "se:StandSound@100";
const std::string kViolence = "se:ViolenceSound@100 fade";
// The shut-in ending plays two soft tones and then three loud ones, as on pages 12 to 16 of 502.
// 518 starts its music on the first soft one, hence the text added to the constant there.
const std::string kSoftTone = "se:LimeSound2@30";
const std::string kLoudTone = "sleep2 se:LimeSound2@50";

// Page summaries: "sleep0.5 se:BellSound@50 bgm0 shake4/0.1 fade lime110".
const std::vector<PageScript> kScripts = {
    {500, framesOf({{1, 4}, {2, 3}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 2}, {11, 2}, {12, 2},
                    {13, 2}, {14, 2}, {15, 5}}),
     "-NNNZNMZNMZZZNNNMNNNZMZMZMZMZMZMZN-",
     {{0, "sleep0.5 bgm9"}, {3, "lime110"}, {19, "bgm0"}, {20, "bgm12"}, {27, "lime111"}, {34, "bgm0 fade"}}},
    {501, framesOf({{1, 3}, {2, 2}, {3, 3}, {4, 1}, {5, 2}, {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 4}, {11, 4}}),
     "-MNZMZN-NZMNZ-UZC-NNN-NN",
     {{0, "sleep0.5 bgm10"}, {7, "se:BellSound@50 bgm0 fade"}, {8, "bgm17"}, {12, "se:BellSound@50"},
      {13, "se:WalkSound1@200"}, {17, "se:ShockSound@100 bgm0"}, {21, "bgm19"}}},
    {502, framesOf({{1, 3}, {2, 1}, {3, 3}, {4, 3}, {5, 2}, {6, 5}}), "-NNNZNNNN---NN---",
     {{0, "sleep0.5 bgm3"}, {2, "se:DashSound3@200"}, {3, "se:BellSound@50"}, {4, "se:DashSound3@200"},
      {6, "se:DashSound3@200"}, {9, "bgm0 fade"}, {11, "bgm1 fade"}, {12, kSoftTone}, {13, kSoftTone},
      {14, kLoudTone}, {15, kLoudTone}, {16, kLoudTone}}},
    {503, framesOf({{1, 3}, {2, 1}, {3, 2}, {4, 5}, {5, 5}, {6, 4}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
                    {13, 2}, {14, 1}, {15, 3}, {16, 1}, {17, 1}}),
     "-NMZC-NNNN-NN-C-NCNCCNZZZZZNMZ-N-NN",
     {{0, "sleep0.5 bgm4"}, {3, "se:DashSound@70"}, {5, "fade"}, {10, "se:DoorOpenSound@70 bgm0 fade"},
      {15, "fade"}, {21, "se:WalkSound1@70"}, {25, "bgm11"}, {26, "bgm11"}, {27, "se:GirigiriSound@150"},
      {30, kHit}, {31, kStand}, {32, kViolence}}},
    {504, framesOf({{1, 2}, {2, 1}, {3, 1}, {4, 4}, {5, 2}, {6, 6}, {7, 5}, {8, 2}, {9, 2}, {10, 3}, {11, 2}, {12, 3},
                    {13, 4}, {14, 1}, {15, 1}, {16, 1}, {17, 2}, {18, 1}, {19, 1}, {20, 2}, {21, 2}, {22, 1}}),
     "-NN--NZ-NZNZMZMNZMZU-C-NMCC-Z-NCCZMCCZZNZCZCN---N",
     {{0, "sleep0.5 bgm11"}, {1, "se:HugSound@200"}, {2, "se:DashSound3@200"}, {3, "se:DashSound3@200 fade"},
      {4, "se:BellSound@100"}, {5, "se:DashSound3@200"}, {6, "se:DashSound3@200"}, {7, "se:DashSound3@200 fade"},
      {8, "se:DashSound3@200"}, {10, "se:BintaSound@200 shake5/0.1"}, {19, "bgm0"}, {20, "fade"}, {22, "fade"},
      {24, "bgm4"}, {27, "fade"}, {28, "se:HugSound@200"}, {29, "fade"}, {39, "bgm0"}, {44, "bgm1"}, {45, "fade"},
      {47, "fade"}}},
    {505, framesOf({{1, 4}, {2, 3}, {3, 3}, {4, 1}, {5, 1}, {6, 1}, {7, 3}, {8, 2}}), "-NMNCNN-NNZNNNNNNN",
     {{0, "sleep0.5 bgm19"}, {7, "bgm5"}, {11, "se:HugSound@150"}, {13, "se:DashSound@100"}, {14, "bgm0"},
      {16, "bgm6"}}},
    {506, framesOf({{1, 3}, {2, 1}, {3, 3}}), "-MCCCNN", {{0, "sleep0.5 bgm6"}}},
    {507, framesOf({{1, 2}}), "-N", {{0, "sleep0.5 bgm6"}}},
    {508, framesOf({{1, 2}}), "-N", {{0, "sleep0.5 bgm6"}}},
    {509, framesOf({{1, 2}}), "-N", {{0, "sleep0.5 bgm6"}}},
    {510, framesOf({{1, 1}, {2, 3}, {3, 2}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 5}}),
     "NCNMC-NNCZNCMN---NN---",
     {{0, "bgm6"}, {5, "se:DashSound@100 bgm0"}, {10, "se:ShockSound@100"}, {13, "se:DashSound3@200"},
      {14, "se:BellSound@50 fade"}, {16, "bgm1 fade"}, {17, kSoftTone}, {18, kSoftTone}, {19, kLoudTone},
      {20, kLoudTone}, {21, kLoudTone}}},
    {511, framesOf({{1, 3}, {2, 1}, {3, 4}, {4, 1}, {5, 2}, {6, 2}, {7, 1}, {8, 2}, {9, 7}, {10, 1}, {11, 2}, {12, 3}}),
     "-NMCCMCMCN-N-NCNCNCNCCMCNNCNN",
     {{0, "sleep0.5 bgm6"}, {10, "fade"}, {12, "fade"}, {13, "lime6"}, {20, "lime7"}}},
    {512, framesOf({{1, 5}, {2, 1}, {3, 1}, {4, 4}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {10, 2}, {11, 2}, {12, 1},
                    {13, 3}, {14, 1}, {15, 1}}),
     "-NNNMCMCNMNZCZN-NZZZZZNMZ-N-NN",
     {{0, "sleep0.5 bgm0"}, {3, "bgm9"}, {10, "se:DashSound@100"}, {14, "se:WalkSound1@100"}, {15, "bgm0 fade"},
      {20, "bgm11"}, {21, "bgm11"}, {22, "se:GirigiriSound@150"}, {25, kHit}, {26, kStand}, {27, kViolence}}},
    {513, framesOf({{1, 2}, {2, 2}, {3, 2}, {4, 1}, {5, 3}, {6, 6}, {7, 5}, {8, 4}, {9, 1}, {10, 1}, {11, 1}, {12, 1},
                    {13, 1}, {14, 2}, {15, 2}, {16, 1}, {17, 3}, {18, 1}, {19, 1}}),
     "-NMNCNMCN--NNNN-NN-C-NCNCCNZZZZZNMZ-N-NN",
     {{0, "sleep0.5 bgm0"}, {2, "bgm4"}, {8, "se:DashSound@100"}, {9, "fade"}, {15, "se:DoorOpenSound@100 fade"},
      {16, "bgm0"}, {20, "fade"}, {26, "se:WalkSound1@70"}, {30, "bgm11"}, {32, "se:GirigiriSound@150"},
      {35, kHit}, {36, kStand}, {37, kViolence}}},
    {514, framesOf({{1, 2}, {2, 7}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 1}, {9, 6}}), "--NNNNNNNNCMNCMCMCCNNNN-",
     {{0, "sleep0.5 bgm0"}, {4, "bgm18"}, {23, "bgm0 fade"}}},
    {515, framesOf({{1, 3}, {2, 2}, {3, 4}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 5}, {11, 1}, {12, 3}}),
     "-N-N-ZNMNCZCZMCZZMZNNZZMN", {{0, "sleep0.5 bgm17"}, {2, "fade"}, {3, "se:DashSound@100"}, {4, "fade"}}},
    {516, framesOf({{1, 2}, {2, 3}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 2}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2},
                    {13, 2}, {14, 2}, {15, 1}, {16, 2}, {17, 3}, {18, 1}, {19, 1}}),
     "-MMNNCNZMCMCZNCZZCZCN-ZZZZZ-N-NN",
     {{0, "sleep0.5 bgm17"}, {2, "se:FumiSound@100 shake4/0.1"}, {6, "se:ShockSound@100 bgm0 shake4/0.1"},
      {7, "bgm4"}, {12, "bgm0"}, {20, "se:WalkSound1@100"}, {21, "fade"}, {22, "bgm11"}, {27, kHit},
      {28, kStand}, {29, kViolence}}},
    {517, framesOf({{1, 2}, {2, 4}, {3, 1}, {4, 1}, {5, 4}}), "-MZNZNCZZNNN", {{0, "sleep0.5 bgm17"}}},
    {518, framesOf({{1, 2}, {2, 3}, {3, 4}, {4, 4}, {5, 6}}), "-NZCMZMN-NNN-NNN---",
     {{0, "sleep0.5 bgm17"}, {8, "se:BellSound@50 bgm0 fade"}, {12, "fade"}, {14, kSoftTone + " bgm1"},
      {15, kSoftTone}, {16, kLoudTone}, {17, kLoudTone}, {18, kLoudTone}}},
    {519, framesOf({{1, 2}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 5}, {7, 2}, {8, 3}, {9, 5}}), "-MZZCCZZZNNNCCZM-JNNN-",
     {{0, "sleep0.5 bgm17"}, {16, "fade"}, {21, "fade"}}},
    {520, framesOf({{1, 3}, {2, 2}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 4}, {8, 1}, {9, 2}, {10, 1}, {11, 2}, {12, 2},
                    {13, 2}, {14, 3}, {15, 4}, {16, 2}, {17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}}),
     "-ZMZNCCZC--NN-CNNZCMZMCNZNNCNNMCMZMZC-", {{0, "sleep0.5 bgm13"}, {9, "fade"}, {13, "fade"}, {37, "fade"}}},
    {521, framesOf({{1, 4}, {2, 2}, {3, 1}, {4, 3}, {5, 3}, {6, 1}, {7, 3}, {8, 2}}), "-NN-CNMZMZNN-ZMNNZ-",
     {{0, "sleep0.5 bgm13"}, {1, "se:BellSound@50"}, {3, "fade"}, {12, "fade"}, {17, "bgm0"}}},
};

// pageExtras writes the effects in a fixed order, with sounds before music and shake before fade.
// A script string with the same words in another order would not match.
TEST_F(Pages, EveryNovelPageShowsItsFrameSpeakerAndEffects) { expectScripts(kScripts, &pageExtras); }

TEST_F(Pages, EveryLineFitsOneScreenAndEveryChoiceOneLine) { expectTextsFitTheBoard(500, 521); }

// The last page's answer for picks -1, 0, 1, 2, 3 (and -1 on every page before it), and how many answers it offers.
TEST_F(Pages, ChoicesAnswerOnlyOnTheirLastPage) {
  // Index 0 is the answer without a pick and index k + 1 the answer to pick k: in 501 pick 0 leads
  // to 505 and pick 3 to 504. A -1 further along marks a pick that the section doesn't offer, such
  // as pick 2 in 505.
  const std::map<int, std::vector<int>> kByPick = {
      {501, {-1, 505, 502, 503, 504}}, {505, {-1, 511, 506, -1, -1}}, {506, {-1, 507, 508, 509, -1}},
      {507, {510, 510, 510, 510, 510}}, {508, {510, 510, 510, 510, 510}}, {509, {510, 510, 510, 510, 510}},
      {511, {-1, 512, 514, 513, -1}},  {515, {-1, 516, 517, -1, -1}},  {517, {-1, 519, 518, -1, -1}}};
  expectAnswersByPick(kByPick);
  // The other 13 of the 22 sections must give -1 for each pick, so one that starts to answer by
  // itself fails until it is entered above.
  std::map<int, std::vector<int>> none;
  for (int n = 500; n <= 521; ++n)
    if (!kByPick.contains(n)) none[n] = {-1, -1, -1, -1, -1};
  expectAnswersByPick(none);
  // 507, 508 and 509 are missing on purpose: they lead to 510 whatever is picked, without offering
  // a choice.
  const std::map<int, int> kAnswers = {{501, 4}, {505, 2}, {506, 3}, {511, 3}, {515, 2}, {517, 2}};
  for (int n = 500; n <= 521; ++n) {
    auto section = read(n);
    for (const Page& p : section->pageVector) {
      const bool last = p.pageNo == section->pageCount() - 1;
      int offered = 0;
      for (const std::string& choice : p.sentakuTextVector) offered += !choice.empty();
      // Offered answers may stand on the last page only, so the expected number is 0 on earlier
      // pages and in sections without a question. Empty texts are unused slots and don't count.
      EXPECT_EQ(offered, last && kAnswers.contains(n) ? kAnswers.at(n) : 0) << n << " page " << p.pageNo;
    }
  }
}

TEST_F(Pages, MarksAndRetryPoints) {
  // The numbers run on from 31 to 38 in section order; the remaining sections must give -1.
  const std::map<int, int> kBadEnds = {{502, 31}, {503, 32}, {504, 33}, {510, 34},
                                       {512, 35}, {513, 36}, {516, 37}, {518, 38}};
  const std::set<int> kRetryPoints = {500, 501, 505, 506, 511, 515, 517};
  for (int n = 500; n <= 521; ++n) {
    SCOPED_TRACE("Section" + std::to_string(n));
    auto s = read(n);
    // Asserted before use, since a number the registry can't build would otherwise be dereferenced
    // below.
    ASSERT_NE(s, nullptr);
    const bool badEnd = kBadEnds.contains(n);
    EXPECT_EQ(s->isBadEnd(), badEnd);
    EXPECT_TRUE(s->getBadEndHint().empty());
    EXPECT_EQ(EndPro::getBadEndNo(n), badEnd ? kBadEnds.at(n) : -1);
    EXPECT_EQ(s->isChapterEnd(), n == 521);
    // Holds for the whole range: neither a bad end nor 521, which closes the chapter, counts as an
    // end in this sense.
    EXPECT_FALSE(s->isEnd());
    // 500 qualifies as a multiple of 100. The other six are the sections that offer answers in the
    // test above; 507 to 509 only pass on to 510 and are no retry points.
    const bool retry = n % 100 == 0 || s->isNazoSection() || s->isSentakuSection() || s->isTalkSection();
    EXPECT_EQ(retry, kRetryPoints.contains(n));
  }
}

using Lines = std::vector<std::pair<std::string, std::string>>;

// Builds the section straight from the registry with null for both pointers, so it has no scene.
// The lines are copied into the result. from + count must stay within the section's pages, because
// the index is not checked.
Lines linesOf(int sctNo, int from, int count) {
  auto s = SectionRegistry::story().create(sctNo, nullptr, nullptr);
  Lines out;
  for (int k = from; k < from + count; ++k) {
    const Page& p = s->pageVector[static_cast<std::size_t>(k)];
    out.emplace_back(p.serifCharaName, p.serifText);
  }
  return out;
}

// The closing attack run and the shut-in ending say the same wherever they stand; 518 has tones of its own words.
TEST_F(Pages, SharedRunsSayTheSameLines) {
  // Thirteen pages, from 22 to the last page of 503. The same run ends 512 from page 17 and 513
  // from page 27, so the three starts move separately when pages are added before them.
  const Lines attack = linesOf(503, 22, 13);
  EXPECT_EQ(linesOf(512, 17, 13), attack);
  EXPECT_EQ(linesOf(513, 27, 13), attack);
  // 516 shares just the last five lines of the run, which begin with the hit: page 27 there
  // matches page 30 of 503, the ninth of the thirteen.
  EXPECT_EQ(linesOf(516, 27, 5), Lines(attack.end() - 5, attack.end()));
  const Lines shutIn = linesOf(502, 10, 7);
  EXPECT_EQ(linesOf(510, 15, 7), shutIn);
  // Skipping two lines of the shut-in run gives pages 12 and 13 of 502, the soft tones. Pages 14
  // and 15 of 518 hold the same kind of tones and must differ in words or speaker.
  EXPECT_NE(linesOf(518, 14, 2), Lines(shutIn.begin() + 2, shutIn.begin() + 4));
  // She leaves the table in the same words in all three.
  const int kLeaving[][3] = {{503, 19, 21}, {512, 12, 14}, {513, 25, 26}};
  // Each row is a section, the page of the parting words and the page where she leaves. A page may
  // come between them, as in 503 with 19 and 21, or none, as in 513 with 25 and 26.
  for (const auto& [n, parting, leaves] : kLeaving) {
    EXPECT_EQ(linesOf(n, parting, 1).front().second, cafe::PARTING) << n;
    EXPECT_EQ(linesOf(n, leaves, 1).front().second, cafe::SHE_LEAVES) << n;
  }
}

// The handles they know each other by: as the friend asks at the door, and as the three of them use them; his
// "sister" he does not call by her handle.
TEST_F(Pages, TheHandlesStayTheSame) {
  const std::string zerl = cafe::HANDLE_ZERL;
  const std::string ima = cafe::HANDLE_IMA;
  // The whole line has to match here, so the handle and its quote marks are fixed together. The
  // next check asks only that the other handle appears in quotes somewhere in the line.
  EXPECT_EQ(linesOf(501, 14, 1).front().second, "请问……是「" + zerl + "」吗？");
  EXPECT_NE(linesOf(501, 15, 1).front().second.find("「" + ima + "」"), std::string::npos);
  EXPECT_NE(linesOf(514, 11, 1).front().second.find("其实，她是我妹妹。"), std::string::npos);
  // The choices are copied out of the section built for this line. Choice k of 506 leads to 507 +
  // k, and page 1 of that section must take up the chosen text again, followed by the same closing
  // words.
  const SentakuTexts who = read(506)->pageVector.back().sentakuTextVector;
  for (int k = 0; k < 3; ++k)
    EXPECT_NE(linesOf(507 + k, 1, 1).front().second.find(who[static_cast<std::size_t>(k)] + "而已"), std::string::npos)
        << 507 + k;
}

// The four messages of the day with the amounts their replies carry.
TEST_F(Pages, TheMessagesOfTheDayCarryTheirAmounts) {
  constexpr int I = LimePro::TALK_INDEX_IMA;
  constexpr int Z = LimePro::TALK_INDEX_ZERL;
  // A message number is the talk's base index plus its place in that talk. The amounts stand in
  // the order of the replies: the first reply to I + 10 takes 5 away and the third adds 5.
  const std::map<int, std::vector<int>> kAmounts = {
      {I + 10, {-5, 3, 5}}, {I + 11, {3, -5, -3}}, {Z + 6, {3, 5, -5}}, {Z + 7, {5, -5, 3}}};
  for (const auto& [limeNo, amounts] : kAmounts) {
    EXPECT_FALSE(LimePro::getLimeText(limeNo).empty()) << limeNo;
    auto giwaku = LimePro::getGiwakuArray(limeNo);
    // Comparing whole vectors also fixes the number of amounts at three per message, so an extra
    // one fails even if the first three are right.
    EXPECT_EQ(std::vector<int>(giwaku.begin(), giwaku.end()), amounts) << limeNo;
    for (const std::string& reply : LimePro::getSentakuArray(limeNo)) EXPECT_FALSE(reply.empty()) << limeNo;
  }
}

TEST_F(Pages, BuiltOnlyToBeReadASectionTouchesNothing) {
  // An item is put in hand first, because 500 empties the hands when it starts. Building it along
  // with the others must leave the key where it is, make no sound and put nothing on the stage.
  items().addItem(ItemPro::ITEM_KEY);
  for (int n = 500; n <= 521; ++n) read(n);
  EXPECT_EQ(items().getNowItem(), ItemPro::ITEM_KEY) << "500 empties the hands only when it starts";
  EXPECT_TRUE(soundsSince().empty());
  EXPECT_EQ(runtime->stage().numChildren(), 0);
}

}  // namespace
}  // namespace veltrana::testing
