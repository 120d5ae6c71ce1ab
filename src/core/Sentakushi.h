#pragma once

#include <string>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

// One answer button of the choice popup: frame 1 the plain button, frame 2 the picked one.
class Sentakushi : public rt::MovieClip {
 public:
  static constexpr double FADE_STEP = 0.1;

  Sentakushi();

  void setText(const std::string& text);
  void clearText();
  void select();
  void setFadeOut() { fading_ = true; }
  // Called every frame by the popup.
  void play_loop();

  const std::string& text() const;

 private:
  rt::MovieClip* bg_;
  rt::TextField* text_;
  bool fading_ = false;
};

}  // namespace veltrana
