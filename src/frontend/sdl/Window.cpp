#include "frontend/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/display/Stage.h"

namespace frontend {

namespace {

constexpr double kScreenShare = 0.9;  // of the usable height, so title bar and panels fit too
constexpr int kMinWidth = 160;
constexpr int kMinHeight = 240;

bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// The game takes no typed text, so X's input method needs no compose table, and reading the locale's one is
// most of what opening the display costs. The player's setting comes back at once, for programs started later.
int initVideoWithoutComposeTable() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return SDL_InitSubSystem(SDL_INIT_VIDEO);  // one more user, nothing read
  constexpr const char* kCompose = "XCOMPOSEFILE";
  const char* before = std::getenv(kCompose);
  const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
  setenv(kCompose, "/dev/null", 1);
  const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (saved)
    setenv(kCompose, saved->c_str(), 1);
  else
    unsetenv(kCompose);
  return status;
}

}  // namespace

bool Window::displayNamed() { return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER"); }

// The software renderer draws the stage fast enough and is the one screenshots use, so the window shows the
// same picture; it also spares the game a GL driver stack (tens of megabytes). SDL_RENDER_DRIVER and
// SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
void Window::preferSoftwareRendering() {
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

double Window::fittingScale() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const double fit = std::min(usable.w / static_cast<double>(rt::Stage::WIDTH),
                              usable.h * kScreenShare / rt::Stage::HEIGHT);
  return std::clamp(fit, 0.25, 1.0);
}

bool Window::startVideo(std::string& error) {
  if (!displayNamed()) {
    error = kNoDisplay;
    return false;
  }
  preferSoftwareRendering();
  if (initVideoWithoutComposeTable() != 0) {
    error = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    return false;
  }
  return true;
}

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (!startVideo(error)) return nullptr;
  const double scale = options.scale > 0 ? options.scale : fittingScale();
  const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        static_cast<int>(std::lround(rt::Stage::WIDTH * scale)),
                                        static_cast<int>(std::lround(rt::Stage::HEIGHT * scale)), flags);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
  return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::~Window() {
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::size(int& width, int& height) const { SDL_GetRendererOutputSize(renderer_, &width, &height); }

StageFit Window::fit() const {
  int w = 0, h = 0;
  size(w, h);
  return StageFit::fit(w, h);
}

}  // namespace frontend
