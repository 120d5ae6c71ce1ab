#pragma once

#include <string>
#include <vector>

namespace veltrana {

// The chapters' sections in story order, and the headings the retry list shows above some of them.
class SectionPro {
 public:
  static constexpr int CHAPTER_NUM = 7;
  static constexpr int SECTION_NUM = 1500;

  // Row c: the sections of chapter c; entry 0 is where the chapter starts.
  static const std::vector<std::vector<int>> chapSctArray;

  // 0 for a chapter outside 0 to 6 or an index outside its row.
  static int getSectionNo(int chapterNo, int indexNo);
  // The chapter whose row holds the section, -1 for none.
  static int getChapterNo(int sectionNo);
  // "" for a section without heading or outside 0 to 1499.
  static std::string getSectionMidashi(int sectionNo);
};

}  // namespace veltrana
