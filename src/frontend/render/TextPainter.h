#pragma once

#include <SDL.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frontend/render/Affine.h"
#include "runtime/display/Art.h"
#include "runtime/display/Geom.h"

namespace rt {
class TextField;
}

struct _TTF_Font;

namespace frontend {

class ClipStack;
class DrawList;
class FontSet;
class TextureCache;
struct CachedTexture;

// Draws text with the game font. Glyphs are rendered once per (text, pixel size, weight, colour) and faded
// with the texture's alpha: an unmodulated texture takes SDL's fast blending path, which matters in software.
// Text is rendered at the size it takes on the target, so a scaled window stays sharp.
class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, TextureCache& cache, FontSet& fonts, const ClipStack& clip, DrawList& list);

  // A field's laid-out lines, scrolled; the caller clips to the field's box.
  void drawField(const rt::TextField& field, const Affine& at, const rt::ColorTransform& tint);
  // A caption centred in its item's box, one line per '\n', and lines too wide for the box wrapped inside it.
  void drawCaption(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint);

 private:
  // The glyphs of a text at a pixel size in a colour (its alpha is left to blit); nullptr for empty or
  // unrenderable text.
  const CachedTexture* glyphs(std::string_view text, int pixels, bool bold, SDL_Color color);
  // Draws glyphs with the left end of their baseline at `origin` (own coordinates); `unit` is the size of
  // one texture pixel in own coordinates.
  void blit(const CachedTexture& glyphs, double unit, rt::Point origin, Uint8 alpha, const Affine& at);
  // The lines a caption takes at a pixel size within `maxPixels`, worked out once.
  const std::vector<std::string>& captionLines(const std::string& caption, _TTF_Font* font, int pixels, int maxPixels);

  SDL_Renderer* renderer_;
  TextureCache& cache_;
  FontSet& fonts_;
  const ClipStack& clip_;
  DrawList& list_;
  std::string key_;  // reused, so a frame of cache hits allocates nothing
  std::unordered_map<std::string, std::vector<std::string>> wrapped_;
};

}  // namespace frontend
