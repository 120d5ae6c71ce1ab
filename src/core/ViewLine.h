#pragma once

#include <string>

#include "core/Page.h"

namespace veltrana {

class Bg;

// Fills one view or popup of a puzzle section: kit.popup(20).noDownArrow().plays();
// A line over an empty slot changes nothing (the kit has said so once).
class ViewLine {
 public:
  explicit ViewLine(Bg* view) : view_(view) {}

  ViewLine& right(int bgNo);
  ViewLine& left(int bgNo);
  ViewLine& noDownArrow();
  // Opening it as a popup plays its own clip from frame 2.
  ViewLine& plays();
  // Only shown as a base view.
  ViewLine& bgm(int bgmNo);
  ViewLine& se(SoundEffect& sound);
  ViewLine& se(SoundEffect& sound, const rt::SoundTransform& level);
  ViewLine& say(std::string charaName, std::string text);
  // Texts that story code opens with the play screen's choice popup.
  ViewLine& choices(SentakuTexts texts);

  Bg* view() const { return view_; }

 private:
  template <class F>
  ViewLine& set(F change) {
    if (view_) change(*view_);
    return *this;
  }

  Bg* view_;
};

}  // namespace veltrana
