/*
 * Pins the tables behind the phone messages: which heroine a number belongs to, her text, the
 * three replies and the three meter changes that go with them. The tests cover numbers outside 0
 * to 199, empty slots inside that range, and the twenty filled entries, whose meter changes are
 * listed row by row. They call LimePro directly, without a screen, and share no state.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "phone/LimePro.h"

namespace veltrana {
namespace {

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx. 在吗 takes
// six bytes but gives 2, so the length limits below hold for characters, not bytes.
int codePoints(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(LimePro, HeroineByRangeAndEmptyListsOutside) {
  struct Case {
    int limeNo;
    int chara;
    std::size_t lists;
  };
  // Each border is tried from both sides: 99 is the last number of heroine 0 and 100 the first of
  // heroine 1, while -1 and 200 belong to nobody.
  for (const Case& c : {Case{0, 0, 3}, Case{99, 0, 3}, Case{100, 1, 3}, Case{199, 1, 3}, Case{-1, -1, 0}, Case{200, -1, 0}}) {
    SCOPED_TRACE(c.limeNo);
    EXPECT_EQ(LimePro::getLimeCharaNo(c.limeNo), c.chara);
    EXPECT_EQ(LimePro::getSentakuArray(c.limeNo).size(), c.lists);
    EXPECT_EQ(LimePro::getGiwakuArray(c.limeNo).size(), c.lists);
    if (c.chara < 0) {
      EXPECT_EQ(LimePro::getLimeText(c.limeNo), "");
    }
  }
}

TEST(LimePro, EmptySlotsBelongToTheirHeroineAndReadEmpty) {
  // 8 and 112 are the first numbers after the filled runs 0 to 7 and 100 to 111.
  for (int limeNo : {8, 99, 112, 150, 199}) {
    SCOPED_TRACE(limeNo);
    EXPECT_EQ(LimePro::getLimeCharaNo(limeNo), limeNo < 100 ? 0 : 1);
    EXPECT_EQ(LimePro::getLimeText(limeNo), "");
    for (const std::string& reply : LimePro::getSentakuArray(limeNo)) EXPECT_EQ(reply, "");
    for (int d : LimePro::getGiwakuArray(limeNo)) EXPECT_EQ(d, 0);
  }
}

TEST(LimePro, FilledEntriesCarryTheRulesOfTheGame) {
  struct Row {
    int limeNo;
    std::array<int, 3> giwaku;
  };
  const Row rows[] = {
      {0, {5, 3, -5}},     {1, {3, -5, 5}},     {2, {3, -5, 5}},     {3, {3, 5, -5}},     {4, {5, 3, -5}},
      {5, {-5, -3, 5}},    {6, {3, 5, -5}},     {7, {5, -5, 3}},     {100, {5, 3, 3}},    {101, {-3, 5, -5}},
      {102, {3, -5, 5}},   {103, {-5, 5, 10}},  {104, {3, -5, 5}},   {105, {5, -5, 3}},   {106, {-3, -5, 5}},
      {107, {-5, -3, 3}},  {108, {10, -5, 5}},  {109, {-5, 5, 3}},   {110, {-5, 3, 5}},   {111, {3, -5, -3}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.limeNo);
    auto giwaku = LimePro::getGiwakuArray(r.limeNo);
    ASSERT_EQ(giwaku.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(giwaku[k], r.giwaku[k]);
    const std::string& text = LimePro::getLimeText(r.limeNo);
    EXPECT_GE(codePoints(text), 6);
    EXPECT_LE(codePoints(text), 27);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    auto replies = LimePro::getSentakuArray(r.limeNo);
    // A set drops duplicates, so a size below 3 means two replies read the same.
    std::set<std::string> distinct(replies.begin(), replies.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (const std::string& reply : replies) {
      EXPECT_GE(codePoints(reply), 1);
      EXPECT_LE(codePoints(reply), 23);
      EXPECT_EQ(reply.find('\n'), std::string::npos);
    }
  }
}

TEST(LimePro, NoOtherSlotIsFilled) {
  int filled = 0;
  for (int n = 0; n < LimePro::TALK_INDEX_NUM; ++n) filled += !LimePro::getLimeText(n).empty();
  // Eight entries from 0 to 7 and twelve from 100 to 111.
  EXPECT_EQ(filled, 20);
}

}  // namespace
}  // namespace veltrana
