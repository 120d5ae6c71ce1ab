/*
 * Checks the fixed tables for sections and endings through their lookup functions. Known entries
 * pin values in the tables, numbers outside them pin what a miss returns, and totals catch entries
 * gained or lost that no single case names. No game state or fixture is needed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/EndPro.h"
#include "core/SectionPro.h"

namespace veltrana {
namespace {

TEST(SectionProTest, ChapterStartsAndLookupsOutsideTheTable) {
  struct Case {
    int chapterNo, indexNo, sectionNo;
  };
  // A miss returns 0, which is also the first section of chapter 0, so the result alone does not
  // tell them apart. Numbers must come from the table and not from arithmetic: index 23 of chapter
  // 3 is 330, not 323.
  const Case cases[] = {{0, 0, 0},    {1, 0, 100}, {5, 0, 500}, {6, 0, 600}, {7, 0, 0},   {-1, 0, 0},
                        {1, 11, 111}, {1, 12, 0},  {1, -1, 0},  {3, 23, 330}, {3, 25, 0}, {6, 35, 1402}, {6, 36, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SectionPro::getSectionNo(c.chapterNo, c.indexNo), c.sectionNo) << c.chapterNo << "," << c.indexNo;
  std::size_t sections = 0;
  for (const auto& row : SectionPro::chapSctArray) sections += row.size();
  EXPECT_EQ(sections, 166u);
}

TEST(SectionProTest, Headings) {
  struct Case {
    int sectionNo;
    const char* heading;
  };
  const Case cases[] = {{200, "瑟兰娜的房间１"}, {400, "瑟兰娜的房间２"}, {105, "ＤＶＤ"},
                        {419, "瑟兰娜在哪里？"}, {0, "突然的来访者"},     {521, "从今以后"},
                        {1, ""},                {1500, ""},                 {-1, ""}};
  for (const Case& c : cases) EXPECT_EQ(SectionPro::getSectionMidashi(c.sectionNo), c.heading) << c.sectionNo;
  int headed = 0;
  for (int n = 0; n < SectionPro::SECTION_NUM; ++n) headed += !SectionPro::getSectionMidashi(n).empty();
  EXPECT_EQ(headed, 26);
}

TEST(EndProTest, BadEndsBothWays) {
  struct Case {
    int sectionNo, badEndNo;
  };
  for (const Case& c : {Case{3, 0}, Case{518, 38}, Case{212, 13}, Case{5, -1}, Case{-1, -1}})
    EXPECT_EQ(EndPro::getBadEndNo(c.sectionNo), c.badEndNo) << c.sectionNo;
  for (const Case& c : {Case{518, 38}, Case{3, 0}, Case{-1, 39}, Case{-1, -1}})
    EXPECT_EQ(EndPro::getBadEndSctNo(c.badEndNo), c.sectionNo) << c.badEndNo;
  // Section numbers must not repeat, since the lookup by section can return only one bad end and
  // the round trip below would fail for the other.
  const std::set<int> distinct(EndPro::badEndSectionNo.begin(), EndPro::badEndSectionNo.end());
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(EndPro::BADEND_NUM));
  for (int n = 0; n < EndPro::BADEND_NUM; ++n) EXPECT_EQ(EndPro::getBadEndNo(EndPro::getBadEndSctNo(n)), n);
}

TEST(EndProTest, EndingsAndTheirTexts) {
  struct Case {
    int endNo, replayStart;
    const char* subtitle;
  };
  // The replay starts listed here rise by 100 per ending from 700, so ending 3 gives 700 + 300 =
  // 1000. The numbers 8 and -1 lie outside the table and give -1 and empty texts.
  const Case cases[] = {{0, 700, "「维斯塔隆」"},  {3, 1000, "\"da capo\""}, {6, 1300, "\"PRESENT FOR YOU\""},
                        {7, 1400, "「然后谁都不在了」"}, {8, -1, ""},           {-1, -1, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(EndPro::getEndSctNo(c.endNo), c.replayStart) << c.endNo;
    EXPECT_EQ(EndPro::getTitle2(c.endNo), c.subtitle) << c.endNo;
    EXPECT_EQ(EndPro::getTitle1(c.endNo).empty(), c.replayStart < 0) << c.endNo;
  }
}

}  // namespace
}  // namespace veltrana
