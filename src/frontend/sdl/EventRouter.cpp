/*
 * Sorts SDL events into touches, window state and the end of the game. Mouse positions pass
 * through the given fit into stage coordinates. Window events update the minimised and focused
 * flags, from which updateActive works out whether the game should be active, while redraw
 * requests wait in a flag until takeRedraw collects them.
 */
#include "frontend/sdl/EventRouter.h"

#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace frontend {

bool EventRouter::handle(const SDL_Event& event, const StageFit& fit) {
  rt::Input& input = runtime_.input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(fit.toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(fit.toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.touchMove(fit.toStage(event.motion.x, event.motion.y));
      break;
    case SDL_WINDOWEVENT:
      // Handled here rather than in onWindow because closing must end the loop, which only the
      // return value can tell.
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        runtime_.system().exiting();
        return false;
      }
      onWindow(event.window);
      break;
    case SDL_QUIT:
      runtime_.system().exiting();
      return false;
    default:
      break;
  }
  return true;
}

// Events that change none of the flags return early and skip updateActive.
void EventRouter::onWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimized_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // Focus is tracked apart: a window restored without focus stays inactive until it gains it.
      minimized_ = false;
      redraw_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      focused_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redraw_ = true;
      break;
    default:
      return;
  }
  updateActive();
}

void EventRouter::updateActive() {
  rt::System& system = runtime_.system();
  const bool active = focused_ && !minimized_;
  // The system's own state is asked first, so minimising a window that already lost focus does not
  // deactivate an inactive system again.
  if (active && !system.active()) system.activate();
  if (!active && system.active()) system.deactivate();
}

// Reading clears the request, so several exposures between two calls cost one redraw.
bool EventRouter::takeRedraw() {
  const bool redraw = redraw_;
  redraw_ = false;
  return redraw;
}

}  // namespace frontend
