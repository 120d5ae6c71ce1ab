#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Page.h"
#include "runtime/display/MovieClip.h"

namespace veltrana {

class Room;
class Section;
class SoundEffect;

// One view or popup of a puzzle section: a child bg<number> of the section's first frame. It fades in and
// out by itself, one step a frame, and stays hidden and parked off stage while closed. It rests on its
// first frame; a subclass that scripts frame 1 stops there itself.
class Bg : public rt::MovieClip {
 public:
  static constexpr int TYPE_NORMAL = 0;
  static constexpr int TYPE_POPUP = 1;
  static constexpr int CLOSE_TYPE_DOWN = 0;
  static constexpr int CLOSE_TYPE_NONE = 1;

  static constexpr int STAT_CLOSED = 0;
  static constexpr int STAT_OPENING = 1;
  static constexpr int STAT_OPEN = 2;
  static constexpr int STAT_CLOSING = 3;

  static constexpr double FADE_STEP = 0.15;
  static constexpr double PARKED_X = 5000;

  explicit Bg(std::string_view symbol);

  int bgNo = 0;
  int rightBgNo = 0;  // equal to bgNo: no right arrow
  int leftBgNo = 0;
  int typeNo = TYPE_NORMAL;
  int closeTypeNo = CLOSE_TYPE_DOWN;
  int playFlg = 0;  // 1: opening it as a popup plays its own clip from frame 2
  int bgmNo = -1;   // applied only when shown as a base view
  SoundEffect* se = nullptr;
  const rt::SoundTransform* seVol = nullptr;
  std::string serifCharaName;
  std::string serifText;
  SentakuTexts sentakuTextVector;
  Room* room = nullptr;  // the topmost Room child
  int stat = STAT_CLOSED;

  // Own number and both neighbours: no arrows until other neighbours are set.
  void setBgNo(int n);
  bool _open();
  bool _close();
  void play_loop();
  bool _isActive() const { return stat == STAT_OPEN; }
  bool hasDownArrow() const { return typeNo == TYPE_POPUP && closeTypeNo == CLOSE_TYPE_DOWN; }

  // The section this view stands in; animated popups close themselves through it.
  Section* section() const;

  std::optional<double> inspect(std::string_view key) const override;
  void constructed() override;
};

}  // namespace veltrana
