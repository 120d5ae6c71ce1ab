#pragma once

#include <array>

#include "runtime/display/MovieClip.h"

namespace veltrana {

class Smapho;

// LIME's home page: one row per heroine with an unread mark, and the place of the feed ad.
class LanePageHome : public rt::MovieClip {
 public:
  static constexpr int ROW_NUM = 2;

  LanePageHome();

  void _start(Smapho* smapho);
  void _remove();
  void setMidoku(int charaNo);
  void delMidoku(int charaNo);
  void _clear();
  void _reload();

  rt::MovieClip* row(int charaNo) const;
  rt::DisplayObject* midokuMark(int charaNo) const;

 private:
  void showMidoku(int charaNo, bool on);

  Smapho* smapho_ = nullptr;
  std::array<rt::MovieClip*, ROW_NUM> rows_{};
};

}  // namespace veltrana
