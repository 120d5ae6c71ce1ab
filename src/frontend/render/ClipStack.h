#pragma once

#include <SDL.h>

#include <vector>

namespace frontend {

// Nested clip rectangles: each push narrows what is drawn until its pop.
class ClipStack {
 public:
  // Starts over with one rectangle (the stage on the target).
  void reset(const SDL_Rect& area);
  // Narrows to the part of `area` inside the current clip; false when nothing is left (then no pop).
  bool push(const SDL_Rect& area);
  void pop();
  const SDL_Rect& current() const { return stack_.back(); }

 private:
  std::vector<SDL_Rect> stack_;
};

}  // namespace frontend
