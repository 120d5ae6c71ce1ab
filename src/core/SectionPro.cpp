/*
 * Holds the fixed table of which sections belong to which chapter, and the headings of some of
 * them. chapSctArray is built once from runs of section numbers; getSectionNo reads it by chapter
 * and position, and getChapterNo searches it the other way round.
 */
#include "core/SectionPro.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <string_view>
#include <utility>

namespace veltrana {

namespace {

struct Run {
  int first;
  int last;
};

std::vector<int> row(std::initializer_list<Run> runs) {
  std::vector<int> sections;
  // Both ends of a run count: {0, 18} gives 19 sections.
  for (const Run& r : runs)
    for (int n = r.first; n <= r.last; ++n) sections.push_back(n);
  return sections;
}

struct Heading {
  int sectionNo;
  std::string_view text;
};

// The digits of the two room headings and the letters of "ＤＶＤ" are full-width.
constexpr Heading kHeadings[] = {
    {0, "突然的来访者"},   {6, "从阳台脱身"},     {15, "前往公园"},      {100, "找借口"},
    {105, "ＤＶＤ"},       {200, "瑟兰娜的房间１"}, {201, "散乱的房间"},   {207, "出门吧"},
    {214, "时装店前"},     {300, "在自家"},       {302, "现女友的手制料理"}, {307, "两人的回忆"},
    {311, "安稳的时间"},   {315, "痕迹"},         {322, "人影"},         {400, "瑟兰娜的房间２"},
    {406, "浴室"},         {412, "谈话吧"},       {416, "从牢中脱身"},   {419, "瑟兰娜在哪里？"},
    {427, "雨和泪"},       {500, "瑟兰娜的寝室"}, {501, "史上最糟的一击"}, {514, "决意"},
    {519, "二人的笑容"},   {521, "从今以后"},
};

// A bad lookup is a slip in story code: worth a line, once per chapter and index.
void traceBadLookup(int chapterNo, int indexNo) {
  static std::set<std::pair<int, int>> told;
  if (told.emplace(chapterNo, indexNo).second)
    std::cerr << "SectionPro.getSectionNo: no section at chapter " << chapterNo << ", index " << indexNo << '\n';
}

}  // namespace

// A position counts through the runs without their gaps: in chapter 3, 300 to 322 take positions 0
// to 22, so position 23 is section 330.
const std::vector<std::vector<int>> SectionPro::chapSctArray = {
    row({{0, 18}}),
    row({{100, 111}}),
    row({{200, 218}}),
    row({{300, 322}, {330, 331}}),
    row({{400, 429}, {440, 442}}),
    row({{500, 521}}),
    row({{600, 603},
         {700, 703},
         {800, 802},
         {900, 905},
         {1000, 1002},
         {1100, 1102},
         {1200, 1202},
         {1300, 1306},
         {1400, 1402}}),
};

int SectionPro::getSectionNo(int chapterNo, int indexNo) {
  // CHAPTER_NUM must not exceed the number of rows, since this test alone guards the indexing.
  if (chapterNo < 0 || chapterNo >= CHAPTER_NUM || indexNo < 0 ||
      indexNo >= static_cast<int>(chapSctArray[static_cast<std::size_t>(chapterNo)].size())) {
    traceBadLookup(chapterNo, indexNo);
    // Section 0 is also a real entry, so the result alone does not show a failed lookup.
    return 0;
  }
  return chapSctArray[static_cast<std::size_t>(chapterNo)][static_cast<std::size_t>(indexNo)];
}

// Searches the rows, because the number does not give the chapter by division: 1300 is in chapter
// 6. A number in a gap, such as 323, gives -1.
int SectionPro::getChapterNo(int sectionNo) {
  for (std::size_t c = 0; c < chapSctArray.size(); ++c)
    if (std::find(chapSctArray[c].begin(), chapSctArray[c].end(), sectionNo) != chapSctArray[c].end())
      return static_cast<int>(c);
  return -1;
}

std::string SectionPro::getSectionMidashi(int sectionNo) {
  for (const Heading& h : kHeadings)
    if (h.sectionNo == sectionNo) return std::string(h.text);
  // Sections without a heading of their own, such as 1, give an empty string.
  return {};
}

}  // namespace veltrana
