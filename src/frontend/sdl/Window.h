#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/render/StageFit.h"

namespace frontend {

struct WindowOptions {
  double scale = 0;  // of the stage; 0: the largest whole view that fits the screen's usable area
  bool fullscreen = false;
  std::string title = "Veltrana";
};

// The game's resizable window and its renderer; owns the video subsystem while it is open.
class Window {
 public:
  // What a player is told when there is no display to open a window on.
  static constexpr const char* kNoDisplay = "no display: set DISPLAY or WAYLAND_DISPLAY, or use veltrana-play";

  // Null with `error` set when video cannot start or the window cannot open.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  // Connects SDL's video to the display, as open() does; once started, open() only counts another user. Starting
  // may fork a helper (SDL reaches for a session bus), and a child forked while other threads allocate can hang
  // before it runs the helper, so a program that starts threads early starts the video before them.
  static bool startVideo(std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  Uint32 id() const { return SDL_GetWindowID(window_); }
  // On screen: neither hidden nor minimised.
  bool shown() const { return !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)); }
  // Where the stage lies in the window now (its size changes as the player resizes it).
  StageFit fit() const;
  void size(int& width, int& height) const;

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
  static bool displayNamed();
  static void preferSoftwareRendering();
  static double fittingScale();

  SDL_Window* window_;
  SDL_Renderer* renderer_;
};

}  // namespace frontend
