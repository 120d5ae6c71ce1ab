#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

class GameScene;
class Main;

// The dialogue board: one line at a time, with an optional name plate, cut into lines of 21 units and
// screens of 4 lines and typed unit by unit at the player's text speed. The heroines' names show in their
// own colours. Markup tags in a line take no room and are never cut.
class SerifBoard : public rt::MovieClip {
 public:
  static constexpr int RETURN_LENGTH = 21;
  static constexpr int GYOU_NUM = 4;
  static constexpr int SPEED_LATE = 2;
  static constexpr int SPEED_NORMAL = 1;
  static constexpr int SPEED_FAST = 0;

  // A character of the line, or a markup tag, which takes no room.
  struct Unit {
    std::string text;
    bool tag = false;
  };
  struct Screen {
    std::vector<Unit> units;
    int length = 0;         // units that take room
    std::string openTags;   // markup still open where the screen begins
    int zerlBefore = 0;     // label placeholders of each heroine on the screens before it
    int imaBefore = 0;
  };

  SerifBoard();

  int stat = 0;
  std::string charaName;
  std::string serifText;
  std::vector<Screen> serifDispArray;
  int textDispCnt = -1;
  int charDispCnt = 0;
  int charPlayFlg = 0;
  int textSpeedCnt = 0;
  int textSpeedCntMax = 1;

  void _start(GameScene* scene, Main* main);
  // A speaker of "" shows no name plate. Replaces a line being shown.
  void _open(const std::string& charaName, const std::string& serifText);
  // True while the line goes on; false when it was over and the board has closed.
  bool toNext();
  void _close();
  void _remove() { _close(); }
  bool _isActive() const { return stat != 0; }
  bool _isPlaying() const { return charPlayFlg == 1; }
  void play_loop();

  // The board's text as a player reads it.
  std::string shownText() const;
  // The lines the board cuts a text into, as a player reads them (markup left out).
  static std::vector<std::string> lines(const std::string& text);
  // A story line as the board takes it into markup: its font tags as written, every other character as text.
  static std::string markup(const std::string& text);
  std::optional<double> inspect(std::string_view key) const override;

 private:
  void showNamePlate();
  void startScreen(int index);
  void typeUnit();
  void screenWhole();
  bool onLastScreen() const { return textDispCnt == static_cast<int>(serifDispArray.size()) - 1; }
  void render();
  int waitFrames() const;

  rt::TextField* serif_text_;
  rt::MovieClip* next_mark_;
  GameScene* scene_ = nullptr;
  Main* main_ = nullptr;
};

}  // namespace veltrana
