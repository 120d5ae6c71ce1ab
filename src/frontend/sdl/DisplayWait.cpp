#include "frontend/sdl/DisplayWait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace frontend {

DisplayWait::DisplayWait(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display_ = info.info.x11.display;
  fd_ = ConnectionNumber(info.info.x11.display);
}

bool DisplayWait::pending() const {
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || QLength(static_cast<Display*>(display_)) > 0;
}

// A signal (the quit SDL turns SIGTERM into) ends the poll early too; the next pump of events sees it.
bool DisplayWait::wait(int ms) const {
  if (fd_ < 0) {
    SDL_WaitEventTimeout(nullptr, ms);
    return true;
  }
  if (pending()) return true;
  pollfd connection{fd_, POLLIN, 0};
  return poll(&connection, 1, ms) != 0;
}

}  // namespace frontend
