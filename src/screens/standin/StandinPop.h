#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/display/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

namespace veltrana {
class GameScene;
class Main;
}  // namespace veltrana

// Popups of the play screen that are not built yet. Each does the least that keeps play going and is
// replaced, file and all, by the real popup of the same name.
namespace veltrana::standin {

// A card with a caption: shown while open (stat 2), hidden while closed (stat 0).
class StandinPop : public rt::MovieClip {
 public:
  StandinPop(std::string caption, double width, double height);

  int stat = 0;

  void _start(GameScene* scene, Main* main = nullptr);
  void _remove();
  bool _isActive() const { return stat != 0; }
  void play_loop() {}

  std::optional<double> inspect(std::string_view key) const override;

 protected:
  void show();
  void hide();
  // A touch-down on the card, while it is shown.
  void onTap(std::function<void()> handler);
  // `then` runs once, `frames` frames from now, after the play screen's own step of that frame.
  void after(int frames, std::function<void()> then);

  GameScene* scene = nullptr;
  Main* main = nullptr;

 private:
  void countDown();

  int wait_ = 0;
  std::function<void()> then_;
  rt::ListenerId frameListener_ = 0;
  rt::ListenerId tapListener_ = 0;
};

}  // namespace veltrana::standin
