#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "runtime/display/MovieClip.h"

namespace rt {
class TextField;
}

namespace veltrana {

// An authored popup or card of a screen: its state, its place on and off the stage, and its authored parts
// reached by dotted instance paths ("_in.hint_board.hint_text").
class PopClip : public rt::MovieClip {
 public:
  static constexpr double PARK_X = 5000;

  // 0 closed; the rest as each popup defines it (mostly 1 opening, 2 open, 3 closing).
  int stat = 0;
  bool _isActive() const { return stat != 0; }
  std::optional<double> inspect(std::string_view key) const override;
  // After the screen has placed it: a closed popup is hidden and off the stage; a control stays where it stands.
  void constructed() override;

 protected:
  // Where a closed one waits: popups off the stage, controls (bars, boards, panels) in their authored place.
  enum class Closed { OffStage, InPlace };

  explicit PopClip(std::string_view symbol, Closed closed = Closed::OffStage);

  // At the origin, shown, opening.
  void showAtOrigin();
  // Closed, hidden and off the stage.
  void park();
  // The authored start of a timeline: frame 1 stops (and hides), frame 2 shows.
  void holdOnFirstFrame(bool hides);

  // A part missing from the library is reported once and answers nullptr.
  rt::DisplayObject* part(std::string_view path);
  rt::MovieClip* clipPart(std::string_view path);
  rt::TextField* textPart(std::string_view path);
  void setShown(std::string_view path, bool shown);
  // Touch-down on the part calls the method; a second call for the same part does not add another.
  template <class Owner>
  void onTap(std::string_view path, Owner* owner, void (Owner::*method)()) {
    if (auto* p = part(path)) {
      p->removeEventListener(rt::MouseEvent::MOUSE_DOWN, owner);
      p->addEventListener(rt::MouseEvent::MOUSE_DOWN, owner, method);
    }
  }
  void dropTaps(std::string_view path);

 private:
  Closed closed_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace veltrana
