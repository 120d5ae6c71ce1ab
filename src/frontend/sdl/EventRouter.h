#pragma once

#include <SDL.h>

#include "frontend/render/StageFit.h"

namespace rt {
class Runtime;
}

namespace frontend {

// Turns window events into what the runtime hears: the left mouse button and the pointer as touches in stage
// coordinates; minimising or losing focus as deactivate, coming back as activate; closing as exiting.
class EventRouter {
 public:
  explicit EventRouter(rt::Runtime& runtime) : runtime_(runtime) {}

  // Passes one event on; false once the window was closed (the loop should end).
  bool handle(const SDL_Event& event, const StageFit& fit);
  // Whether the picture must be drawn again although no frame ran (uncovered or resized window).
  bool takeRedraw();

 private:
  void onWindow(const SDL_WindowEvent& event);
  void updateActive();

  rt::Runtime& runtime_;
  bool minimized_ = false;
  bool focused_ = true;
  bool redraw_ = false;
};

}  // namespace frontend
