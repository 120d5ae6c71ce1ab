#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

struct _TTF_Font;

namespace rt {

struct FontMetrics {
  double ascent = 0;
  double lineHeight = 0;  // baseline to baseline, without the field's leading
};

// Metrics of the game font through SDL2_ttf (FreeType only: no window, no video). Sizes are whole pixels.
// When the font cannot be opened it says so once and measures with fixed metrics instead, so layout
// still works (CJK one em wide, anything else half an em, lines 1.25 em).
class FontEngine {
 public:
  explicit FontEngine(std::string path);
  ~FontEngine();
  FontEngine(const FontEngine&) = delete;
  FontEngine& operator=(const FontEngine&) = delete;

  // The game font (VELTRANA_FONT), shared by every field of the process.
  static FontEngine& instance();

  double advance(char32_t c, double size, bool bold = false);
  FontMetrics metrics(double size, bool bold = false);
  bool fallback() const { return fallback_; }

 private:
  using Font = _TTF_Font;
  // Font handles by (size, bold); nullptr after switching to the fallback metrics.
  Font* font(int size, bool bold);
  void switchToFallback(const char* why);

  std::string path_;
  bool fallback_ = false;
  bool ttfStarted_ = false;
  std::map<int, Font*> fonts_;
  std::unordered_map<std::uint64_t, double> advances_;
  std::map<int, FontMetrics> metrics_;
};

}  // namespace rt
