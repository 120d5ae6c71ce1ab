#pragma once

#include <array>
#include <string>
#include <string_view>

namespace veltrana {

// The bad ends (which section is which) and the endings (replay start, kind, subtitle).
class EndPro {
 public:
  static constexpr int BADEND_NUM = 39;
  static constexpr int END_NUM = 8;

  static const std::array<int, BADEND_NUM> badEndSectionNo;
  static const std::array<int, END_NUM> endPlaySectionNo;
  // What kind of ending each is; no screen shows it.
  static const std::array<std::string_view, END_NUM> TITLE1;
  // The subtitle on the ending popup.
  static const std::array<std::string_view, END_NUM> TITLE2;

  // -1 when the section is no bad end.
  static int getBadEndNo(int sctNo);
  // -1 outside 0 to 38.
  static int getBadEndSctNo(int badEndNo);
  // Where the replay of the ending starts; -1 outside 0 to 7.
  static int getEndSctNo(int endNo);
  // "" outside 0 to 7.
  static std::string getTitle1(int endNo);
  static std::string getTitle2(int endNo);
};

}  // namespace veltrana
