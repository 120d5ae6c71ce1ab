#include "frontend/sdl/GameLoop.h"

#include <cmath>

#include "frontend/sdl/Window.h"
#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace frontend {

GameLoop::GameLoop(rt::Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), router_(runtime), renderer_(window.renderer()) {}

double GameLoop::nowMs() { return static_cast<double>(SDL_GetTicks64()); }

void GameLoop::run(std::uint64_t quitAfterDrawn) {
  while (step(nowMs())) {
    if (quitAfterDrawn > 0 && drawn_ >= quitAfterDrawn) return;
    const int fps = runtime_.stage().frameRate();
    const auto wait = static_cast<Uint32>(std::ceil(pacer_.waitMs(nowMs(), fps)));
    if (wait == 0) continue;
    if (fps > 0)
      SDL_Delay(wait);
    else
      SDL_WaitEventTimeout(nullptr, static_cast<int>(wait));
  }
}

bool GameLoop::step(double now) {
  const StageFit fit = window_.fit();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!router_.handle(event, fit)) return false;
  if (runtime_.system().quitRequested()) return false;
  const int fps = runtime_.stage().frameRate();
  const bool redraw = router_.takeRedraw();
  if (pacer_.due(now)) {
    pacer_.ran(now, fps);
    if (fps > 0) {
      runtime_.tick();
      draw();
      return !runtime_.system().quitRequested();
    }
    runtime_.pumpEvents();
  }
  if (redraw) draw();
  return !runtime_.system().quitRequested();
}

void GameLoop::draw() {
  renderer_.draw(runtime_, window_.fit());
  SDL_RenderPresent(window_.renderer());
  ++drawn_;
  lastDrawnFrame_ = runtime_.frameCount();
}

}  // namespace frontend
