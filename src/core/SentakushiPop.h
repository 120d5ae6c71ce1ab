#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

namespace veltrana {

class GameScene;
class Sentakushi;

// Up to four answers that slide in from the left one after the other. A pick slides the others out to the
// right and fades the picked one; when the closing run ends, the pick goes to the section and the story
// moves on. While shown it covers the play screen, so only its answers take a tap.
class SentakushiPop : public rt::MovieClip {
 public:
  static constexpr int SENTAKUSHI_NUM_MAX = 4;
  static constexpr double SENTAKUSHI_STD_X = 80;
  static constexpr double SPEED = 150;
  static constexpr double WAIT_X = -900;
  static constexpr double OUT_X = 840;
  static constexpr int STAGGER = 10;
  static constexpr double PARKED_X = 5000;
  static constexpr int OPEN_FRAME = 6;
  static constexpr int FADE_FRAME = 41;
  static constexpr int END_FRAME = 57;

  SentakushiPop();

  int stat = 0;         // 0 closed, 1 opening, 2 open, 3 closing
  int sentakuStat = 0;  // 0 still, 1 sliding in, 2 all in place, 3 the others sliding out
  int sentakuNum = 0;
  int count = 0;
  int sentakuNo = -1;
  std::array<Sentakushi*, SENTAKUSHI_NUM_MAX> sentaku{};

  void _start(GameScene* scene);
  void _remove();
  // Empty texts are skipped; only the first four count.
  void _open(std::span<const std::string> sentakuTextVector);
  // Only an open popup closes.
  void _close();
  void play_loop();
  // The answers stand ready for a tap.
  bool ready() const { return sentakuStat == 2; }

  std::optional<double> inspect(std::string_view key) const override;

 private:
  void _tap(int i);
  void slideIn();
  void slideOut();
  void clearAll();
  void atRest();
  void atOpen();
  void atFade();
  void atEnd();

  GameScene* scene_ = nullptr;
  bool picked_ = false;
  std::array<rt::ListenerId, SENTAKUSHI_NUM_MAX> listeners_{};
};

}  // namespace veltrana
