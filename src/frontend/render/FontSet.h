#pragma once

#include <map>
#include <string>

struct _TTF_Font;

namespace frontend {

// The game font at the pixel sizes drawn, kerning off so that glyphs fall on the advances the runtime's
// layout measured. A font that cannot be opened is reported once; text is then left out of the picture.
class FontSet {
 public:
  static constexpr int kMaxPixels = 500;

  explicit FontSet(std::string path);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // The game font (VELTRANA_FONT), shared by every renderer of the process.
  static FontSet& instance();

  // nullptr when the font is unusable; sizes are clamped to 1..kMaxPixels.
  _TTF_Font* font(int pixels, bool bold);

 private:
  void fail(const char* why);

  std::string path_;
  bool started_ = false;
  bool failed_ = false;
  std::map<int, _TTF_Font*> fonts_;
};

}  // namespace frontend
