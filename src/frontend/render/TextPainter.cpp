/*
 * Draws text fields and captions as glyph textures, one for each piece of text in a given size,
 * weight and colour. Both turn the font size into whole target pixels, get the texture from glyphs
 * and place it with blit, which works from a point on the baseline. The unit, font size divided by
 * rendered pixels, turns measures of the texture back into the object's own coordinates. Captions
 * are wrapped here first, while fields bring a finished layout.
 */
#include "frontend/render/TextPainter.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "frontend/render/Blit.h"
#include "frontend/render/ClipStack.h"
#include "frontend/render/FontSet.h"
#include "frontend/render/TextureCache.h"
#include "frontend/render/Tint.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Unicode.h"

namespace frontend {

namespace {

// The whole pixel size a font size takes on the target; 0 when too small to draw.
int pixelsFor(double size, const Affine& at) {
  // Uses the vertical scale: size 20 at 1.33 is 26.6 and gives 27. From 0.5 up the result is at
  // least 1, so callers can divide by it once 0 is ruled out.
  const double px = size * std::abs(at.sy);
  if (!std::isfinite(px) || px < 0.5) return 0;
  return static_cast<int>(std::lround(std::min(px, static_cast<double>(FontSet::kMaxPixels))));
}

constexpr std::size_t kMostWrapped = 512;

// Reads the length from the first byte of a UTF-8 character; a stray continuation byte counts as
// one.
std::size_t charLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// A wrapped line never starts with a mark that closes a phrase: the mark hangs at the end of the line before.
bool closesPhrase(std::string_view character) {
  const std::u32string c = rt::decodeUtf8(character);
  return c.size() == 1 && rt::closesPhrase(c.front());
}

int widthOf(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  return TTF_SizeUTF8(font, text.c_str(), &w, &h) == 0 ? w : 0;
}

// Whole characters, as many as fit in `maxPixels` on each line.
void wrapInto(std::vector<std::string>& out, TTF_Font* font, std::string_view line, int maxPixels) {
  std::string current;
  for (std::size_t at = 0; at < line.size();) {
    const std::string_view character = line.substr(at, charLength(static_cast<unsigned char>(line[at])));
    at += character.size();
    std::string longer = current;
    longer.append(character);
    // A line takes at least one character however narrow the box, and a closing mark may run past
    // the width. With 10-pixel characters and a width of 30, abcd becomes abc and d.
    if (!current.empty() && !closesPhrase(character) && widthOf(font, longer) > maxPixels) {
      out.push_back(std::move(current));
      current.assign(character);
    } else {
      current = std::move(longer);
    }
  }
  // Pushed even when empty, so a blank line keeps its height.
  out.push_back(std::move(current));
}

// The views point into text, which must outlive them. A break at the end gives one more, empty
// line.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, TextureCache& cache, FontSet& fonts, const ClipStack& clip,
                         DrawList& list)
    : renderer_(renderer), cache_(cache), fonts_(fonts), clip_(clip), list_(list) {}

const CachedTexture* TextPainter::glyphs(std::string_view text, int pixels, bool bold, SDL_Color color) {
  if (text.empty() || pixels <= 0) return nullptr;
  // Alpha is left out of the key, as it is applied when copying, so a fading text keeps one
  // texture. Pure red bold at 27 pixels starts with g27bFF0000 and a bar.
  char head[32];
  const int headLength = std::snprintf(head, sizeof head, "g%d%c%02X%02X%02X|", pixels, bold ? 'b' : 'r', color.r,
                                       color.g, color.b);
  key_.assign(head, static_cast<std::size_t>(headLength));
  key_.append(text.data(), text.size());
  if (const CachedTexture* hit = cache_.find(key_)) return hit;
  TTF_Font* font = fonts_.font(pixels, bold);
  if (!font) return nullptr;
  // The view may not end in a null byte, which SDL_ttf needs.
  const std::string terminated(text);
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, terminated.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (!surface) return nullptr;
  CachedTexture entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, TTF_FontAscent(font), 0};
  SDL_FreeSurface(surface);
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return cache_.put(key_, entry);
}

void TextPainter::blit(const CachedTexture& g, double unit, rt::Point origin, Uint8 alpha, const Affine& at) {
  // origin is on the baseline, so the box starts one ascent higher.
  const rt::Rect box{origin.x, origin.y - g.baseline * unit, g.width * unit, g.height * unit};
  SDL_Rect dst = at.snap(box);
  // Under an even scale the glyphs differ from their place only by the rounding of the pixel size they were
  // rendered at, so they are drawn as rendered: resampling them by a few percent would only blur them, and a
  // scaled copy has a window draw its whole frame again.
  if (std::abs(at.sx) == std::abs(at.sy)) {
    dst.w = g.width;
    dst.h = g.height;
  }
  const int flip = (at.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.sy < 0 ? SDL_FLIP_VERTICAL : 0);
  blitClipped(list_, g, dst, clip_.current(), alpha, static_cast<SDL_RendererFlip>(flip));
}

void TextPainter::drawField(const rt::TextField& field, const Affine& at, const rt::ColorTransform& tintBy) {
  const rt::TextLayout& layout = field.layout();
  const double scroll = field.scrollOffset();
  // Only the lines the box shows whole: one it would cut is not drawn half out of it.
  for (int i = field.scrollV() - 1; i < field.bottomScrollV(); ++i) {
    // Line numbers count from 1: scrollV 3 and bottomScrollV 5 give indices 2 to 4.
    const rt::TextLine& line = layout.lines[static_cast<std::size_t>(i)];
    const double top = line.y - scroll;
    for (const rt::TextRun& run : line.runs) {
      const SDL_Color c = tint(run.color, 1, tintBy);
      const int px = pixelsFor(run.size, at);
      // glyphs returns null for a px of 0, so the division below is never by zero.
      if (const CachedTexture* g = c.a > 0 ? glyphs(run.text, px, run.bold, c) : nullptr)
        blit(*g, run.size / px, {run.x, top + line.ascent}, c.a, at);
    }
  }
}

void TextPainter::drawCaption(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tintBy) {
  const SDL_Color c = tint(item.captionColor, 1, tintBy);
  if (item.caption.empty() || c.a == 0) return;
  const int px = pixelsFor(item.captionSize, at);
  TTF_Font* font = px > 0 ? fonts_.font(px, false) : nullptr;
  if (!font) return;
  const double unit = item.captionSize / px;
  const double lineHeight = TTF_FontLineSkip(font) * unit;
  // Wrapping is measured in rendered pixels: a width of 200 at a unit of 0.5 gives 400.
  const int maxPixels = static_cast<int>(item.rect.width / unit);
  const std::vector<std::string>& lines = captionLines(item.caption, font, px, maxPixels);
  // Centres the block: three lines of 20 in a height of 100 start 20 down; a taller block sticks
  // out evenly above and below.
  double top = item.rect.y + (item.rect.height - lineHeight * static_cast<double>(lines.size())) / 2;
  for (const std::string& text : lines) {
    if (const CachedTexture* g = glyphs(text, px, false, c)) {
      const double left = item.rect.x + (item.rect.width - g->width * unit) / 2;
      blit(*g, unit, {left, top + g->baseline * unit}, c.a, at);
    }
    top += lineHeight;
  }
}

const std::vector<std::string>& TextPainter::captionLines(const std::string& caption, TTF_Font* font, int pixels,
                                                          int maxPixels) {
  char head[32];
  const int headLength = std::snprintf(head, sizeof head, "%d:%d|", pixels, maxPixels);
  key_.assign(head, static_cast<std::size_t>(headLength));
  key_ += caption;
  if (auto hit = wrapped_.find(key_); hit != wrapped_.end()) return hit->second;
  // Ends the life of references returned before, so a caller must be done with one caption's lines
  // before asking for the next. glyphs reuses key_ but leaves wrapped_ alone, so drawCaption can
  // call it while it goes through the lines.
  if (wrapped_.size() >= kMostWrapped) wrapped_.clear();
  std::vector<std::string> lines;
  for (std::string_view line : splitLines(caption)) wrapInto(lines, font, line, maxPixels);
  return wrapped_.emplace(key_, std::move(lines)).first->second;
}

}  // namespace frontend
