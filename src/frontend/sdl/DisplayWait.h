#pragma once

#include <SDL.h>

namespace frontend {

// Sleeps until an event may have come or `ms` passed. On X it polls the display connection itself: one
// system call, where SDL's own wait asks the server for pending events several times each frame, which at 30
// frames a second was a third of what the game cost while nothing moved. Elsewhere it leaves it to SDL.
// Either way it tells whether the time passed quietly, so that the loop can leave SDL's events unpumped.
class DisplayWait {
 public:
  explicit DisplayWait(SDL_Window* window);

  // False when `ms` passed and nothing came on X (then there is nothing new for SDL to read).
  bool wait(int ms) const;

 private:
  // True when something is waiting to be read already: in SDL's queue or in Xlib's, which a poll of the
  // connection cannot see.
  bool pending() const;

  void* display_ = nullptr;  // X's Display, when the window is on X
  int fd_ = -1;
};

}  // namespace frontend
