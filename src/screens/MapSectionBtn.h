#pragma once

#include <string_view>

#include "runtime/display/MovieClip.h"

namespace veltrana {

// One row of the retry list: the section's first line, up to three kind icons and the bad-end mark. It takes
// touches as a whole. A new row is hidden and free.
class MapSectionBtn : public rt::MovieClip {
 public:
  static constexpr int ICON_SENTAKU = 1;
  static constexpr int ICON_NAZO = 2;
  static constexpr int ICON_TALK = 3;
  static constexpr int ICON_NONE = 4;
  static constexpr double DIMMED = -0.85;

  explicit MapSectionBtn(int indexNo);

  void _set(int sectionNo, bool sentakuFlg, bool nazo, bool talk, bool badEnd, std::string_view sctText);
  void _del();
  int getIndexNo() const { return indexNo_; }
  int getSectionNo() const { return sectionNo_; }
  void playSelectAnime();
  void stopSelectAnime();
  void dispUnselected();
  void resetDisp();

  int stat = 0;  // 0 free, 1 in use
  double lightness = 0;

 private:
  void setLightness(double value);
  void showIcons(bool sentakuFlg, bool nazo, bool talk);
  rt::MovieClip* clip(std::string_view name) const;

  const int indexNo_;
  int sectionNo_ = -1;
};

}  // namespace veltrana
