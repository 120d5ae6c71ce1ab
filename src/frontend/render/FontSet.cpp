/*
 * Opens a font for each size and weight on first request and keeps it until destruction. One
 * failure, in starting SDL_ttf or in opening a size, makes font return null from then on.
 */
#include "frontend/render/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <iostream>

namespace frontend {

FontSet::FontSet(std::string path) : path_(std::move(path)) {
  if (TTF_Init() != 0) {
    fail(TTF_GetError());
    return;
  }
  started_ = true;
}

FontSet::~FontSet() {
  // Fonts must be closed before TTF_Quit.
  for (auto& [key, handle] : fonts_) TTF_CloseFont(handle);
  if (started_) TTF_Quit();
}

FontSet& FontSet::instance() {
  static FontSet fonts(VELTRANA_FONT);
  return fonts;
}

TTF_Font* FontSet::font(int pixels, bool bold) {
  if (failed_) return nullptr;
  pixels = std::clamp(pixels, 1, kMaxPixels);
  // Weight takes the lowest bit: 24 gives 48 regular and 49 bold, 25 gives 50.
  const int key = pixels * 2 + (bold ? 1 : 0);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* opened = TTF_OpenFont(path_.c_str(), pixels);
  if (!opened) {
    fail(TTF_GetError());
    return nullptr;
  }
  TTF_SetFontKerning(opened, 0);
  TTF_SetFontStyle(opened, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  fonts_.emplace(key, opened);
  return opened;
}

void FontSet::fail(const char* why) {
  std::cerr << "display: cannot use the font " << path_ << " (" << why << "); text is not drawn\n";
  failed_ = true;
}

}  // namespace frontend
