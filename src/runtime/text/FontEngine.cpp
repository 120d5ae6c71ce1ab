/*
 * Measures characters and lines with SDL_ttf and remembers the results by size and weight.
 * Requests are first brought to whole pixels, then looked up, and only then measured with a font
 * handle opened on demand. One failure to start the library or open a size moves the whole engine
 * to fixed metrics for good.
 */
#include "runtime/text/FontEngine.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "runtime/text/Unicode.h"

namespace rt {

namespace {

constexpr double kMaxSize = 500;
constexpr double kFallbackWideEm = 1;
constexpr double kFallbackNarrowEm = 0.5;
constexpr double kFallbackLineEm = 1.25;
constexpr double kFallbackAscentEm = 1;

// Clamps to 1..500 and then rounds, so 12.6 gives 13 and 0 gives 1; NaN and infinities give 12.
int pixelSize(double size) {
  return static_cast<int>(std::lround(std::isfinite(size) ? std::clamp(size, 1.0, kMaxSize) : 12.0));
}

// Size 12 gives 24 regular and 25 bold, so no two pairs share a key.
int fontKey(int size, bool bold) { return size * 2 + (bold ? 1 : 0); }

// The highest code point, 0x10FFFF, fits in 21 bits, so the font key shifted above it never
// overlaps.
constexpr int kCodePointBits = 21;

}  // namespace

FontEngine::FontEngine(std::string path) : path_(std::move(path)) {
  if (TTF_Init() != 0) {
    switchToFallback(TTF_GetError());
    return;
  }
  ttfStarted_ = true;
}

FontEngine::~FontEngine() {
  // Handles must be closed while the library is still running, hence before TTF_Quit.
  for (auto& [key, handle] : fonts_) TTF_CloseFont(handle);
  if (ttfStarted_) TTF_Quit();
}

FontEngine& FontEngine::instance() {
  static FontEngine engine(VELTRANA_FONT);
  return engine;
}

FontEngine::Font* FontEngine::font(int size, bool bold) {
  // Asked before the map, because handles opened before the switch stay there until the
  // destructor.
  if (fallback_) return nullptr;
  int key = fontKey(size, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  Font* opened = TTF_OpenFont(path_.c_str(), size);
  if (!opened) {
    switchToFallback(TTF_GetError());
    return nullptr;
  }
  TTF_SetFontStyle(opened, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  fonts_.emplace(key, opened);
  return opened;
}

// Mixing real and fixed metrics would misplace text, so everything measured so far is forgotten.
void FontEngine::switchToFallback(const char* why) {
  std::cerr << "text: cannot use the font " << path_ << " (" << why << "); laying text out with fixed metrics\n";
  fallback_ = true;
  advances_.clear();
  metrics_.clear();
}

double FontEngine::advance(char32_t c, double size, bool bold) {
  int px = pixelSize(size);
  auto key = static_cast<std::uint64_t>(c) | static_cast<std::uint64_t>(fontKey(px, bold)) << kCodePointBits;
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  int measured = 0;
  // This call may switch to the fallback and clear the caches; the value below is then a fixed
  // one, stored after the clearing.
  Font* f = font(px, bold);
  // A glyph that cannot be measured gets a fixed width on its own, without switching the engine:
  // at 20 pixels, 20 for CJK and 10 otherwise.
  double value = f && TTF_GlyphMetrics32(f, c, nullptr, nullptr, nullptr, nullptr, &measured) == 0
                     ? measured
                     : px * (isCjk(c) ? kFallbackWideEm : kFallbackNarrowEm);
  advances_.emplace(key, value);
  return value;
}

FontMetrics FontEngine::metrics(double size, bool bold) {
  int px = pixelSize(size);
  int key = fontKey(px, bold);
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  Font* f = font(px, bold);
  FontMetrics m = f ? FontMetrics{static_cast<double>(TTF_FontAscent(f)), static_cast<double>(TTF_FontLineSkip(f))}
                    : FontMetrics{px * kFallbackAscentEm, px * kFallbackLineEm};
  metrics_.emplace(key, m);
  return m;
}

}  // namespace rt
