#include "frontend/sdl/GameLoop.h"

#include <cmath>
#include <utility>

#include "frontend/sdl/Window.h"
#include "runtime/Runtime.h"
#include "runtime/system/System.h"

namespace frontend {

GameLoop::GameLoop(rt::Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), router_(runtime), displayWait_(window.handle()), renderer_(window.renderer()) {}

double GameLoop::nowMs() { return static_cast<double>(SDL_GetTicks64()); }

void GameLoop::afterFirstFrame(std::function<void()> task) { deferred_.push_back(std::move(task)); }

void GameLoop::run(std::uint64_t quitAfterDrawn) {
  while (step(nowMs())) {
    if (quitAfterDrawn > 0 && drawn_ >= quitAfterDrawn) return;
    if (drawn_ > 0)
      for (auto& task : std::exchange(deferred_, {})) task();
    const double wait = pacer_.waitMs(nowMs(), runtime_.stage().frameRate());
    quiet_ = wait > 0 && !sleep(static_cast<int>(std::ceil(wait)));
  }
}

// Until the next frame's time, or sooner for an event. SDL can only wait on the display for a shown window;
// for a hidden one it would poll every millisecond, so then the loop just sleeps.
bool GameLoop::sleep(int ms) {
  if (window_.shown()) return displayWait_.wait(ms);
  SDL_Delay(static_cast<Uint32>(ms));
  return true;
}

bool GameLoop::pumpEvents(double now) {
  pumpedAt_ = now;
  const StageFit fit = window_.fit();
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (!router_.handle(event, fit)) return false;
  return true;
}

bool GameLoop::step(double now) {
  const bool pump = !quiet_ || now - pumpedAt_ >= kQuietPumpMs;
  quiet_ = false;
  if (pump && !pumpEvents(now)) return false;
  if (runtime_.system().quitRequested()) return false;
  if (pacer_.due(now)) {
    const int fps = runtime_.stage().frameRate();
    pacer_.ran(now, fps);
    if (fps > 0)
      runtime_.tick();
    else
      runtime_.pumpEvents();
  }
  if (router_.takeRedraw()) renderer_.invalidate();
  const StageFit fit = window_.fit();
  if (!renderer_.upToDate(runtime_, fit)) draw(fit);
  return !runtime_.system().quitRequested();
}

// A frame whose calls are all as before drew nothing: the window still shows it, so it is not sent again.
void GameLoop::draw(const StageFit& fit) {
  renderer_.draw(runtime_, fit);
  if (drawn_ > 0 && renderer_.drawnPixels() == 0) return;
  SDL_RenderPresent(window_.renderer());
  if (drawn_ == 0) firstDrawnAt_ = std::chrono::steady_clock::now();
  ++drawn_;
  lastDrawnFrame_ = runtime_.frameCount();
}

}  // namespace frontend
