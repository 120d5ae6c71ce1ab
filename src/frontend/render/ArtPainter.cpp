/*
 * Turns one art item into entries of the draw list: its fill, then its outline, then its caption.
 * Fill and outline are first snapped to target pixels and tinted, and skipped if fully transparent
 * or outside the current clip. Opaque boxes and box outlines become plain fills; see-through boxes
 * and ellipses are copied from textures, which are looked up in the cache and made on a miss.
 * Alpha is left out of the cache keys and applied when copying, so a fade reuses one texture.
 */
#include "frontend/render/ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "frontend/render/Blit.h"
#include "frontend/render/ClipStack.h"
#include "frontend/render/DrawList.h"
#include "frontend/render/TextPainter.h"
#include "frontend/render/TextureCache.h"
#include "frontend/render/Tint.h"

namespace frontend {

namespace {

// Masks beyond this are rasterised smaller and stretched: a zoomed ellipse need not cost a huge texture.
constexpr int kMaxMaskSide = 1024;
// Nine samples a pixel give ten levels of coverage; 5 hits make an alpha of 5 * 255 / 9 = 141.
constexpr int kSamples = 3;  // per axis and pixel, for smooth edges

// A texture cache key: the kind letter, then the numbers that make the texture.
std::string cacheKey(char kind, std::initializer_list<long long> numbers) {
  // The separators keep sizes apart: 1 by 23 gives `b:1:23`, 12 by 3 gives `b:12:3`.
  std::string key(1, kind);
  for (long long n : numbers) key.append(":").append(std::to_string(n));
  return key;
}

bool insideEllipse(double dx, double dy, double rx, double ry) {
  // Nothing lies inside an ellipse without size. ellipseMask relies on this to draw a shape
  // without a hole.
  if (rx <= 0 || ry <= 0) return false;
  const double nx = dx / rx, ny = dy / ry;
  return nx * nx + ny * ny <= 1;
}

// Coverage of one mask pixel, from sub-samples spread over it.
Uint8 coverage(int px, int py, double rx, double ry, double innerX, double innerY) {
  int hits = 0;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      // Samples sit at 1/6, 3/6 and 5/6 of the pixel, measured from the centre (rx, ry) of an
      // ellipse that touches the mask's edges.
      const double dx = px + (sx + 0.5) / kSamples - rx, dy = py + (sy + 0.5) / kSamples - ry;
      if (insideEllipse(dx, dy, rx, ry) && !insideEllipse(dx, dy, innerX, innerY)) ++hits;
    }
  }
  return static_cast<Uint8>(hits * 255 / (kSamples * kSamples));
}

// Line thickness in whole pixels, at least 1 so that a thin line does not vanish: 3 * 0.1 rounds
// to 0 and becomes 1. The cap keeps the result well inside an int, and a mirrored scale counts by
// its size.
int thickness(double lineWidth, double scale) {
  const double t = std::abs(lineWidth * scale);
  return std::isfinite(t) ? std::max(1, static_cast<int>(std::lround(std::min(t, 1e4)))) : 1;
}

}  // namespace

// Keeps references, so the cache, text painter, clip stack and draw list must outlive the painter.
// The clip is asked at each draw and may change in between.
ArtPainter::ArtPainter(SDL_Renderer* renderer, TextureCache& cache, TextPainter& text, const ClipStack& clip,
                       DrawList& list)
    : renderer_(renderer), cache_(cache), text_(text), clip_(clip), list_(list) {}

void ArtPainter::draw(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tint) {
  // The outline is centred on the edge, so its inner half has to come after the fill to lie over
  // it.
  if (item.fill) drawFill(item, at, tint);
  if (item.line) drawLine(item, at, tint);
  text_.drawCaption(item, at, tint);
}

bool ArtPainter::covers(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tintBy, const SDL_Rect& area) {
  // These tests mirror the path in drawFill that ends in an unblended fill. If that path changes,
  // this must follow, or things still visible behind the item would be taken as hidden.
  if (!item.fill || item.shape != rt::ArtItem::Shape::Box || tint(*item.fill, item.fillAlpha, tintBy).a != 255) return false;
  const SDL_Rect box = at.snap(item.rect);
  return box.x <= area.x && box.y <= area.y && box.x + box.w >= area.x + area.w && box.y + box.h >= area.y + area.h;
}

// Also refuses boxes that round to no pixels, which drawEllipse needs because it divides by the
// box's width and height.
bool ArtPainter::onTarget(const SDL_Rect& box) const { return box.w > 0 && box.h > 0 && SDL_HasIntersection(&box, &clip_.current()); }

void ArtPainter::drawFill(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tintBy) {
  const SDL_Rect box = at.snap(item.rect);
  const SDL_Color c = tint(*item.fill, item.fillAlpha, tintBy);
  if (c.a == 0 || !onTarget(box)) return;
  if (item.shape == rt::ArtItem::Shape::Ellipse) return drawEllipse(box, 0, 0, c);
  if (c.a < 255) return drawSeeThroughBox(box, c);
  list_.fill(box, c, SDL_BLENDMODE_NONE);
}

// In software a blended fill costs several times what copying an opaque texture with an alpha does, so a
// see-through box is a texture of its colour, as large as the part of the box that shows.
void ArtPainter::drawSeeThroughBox(const SDL_Rect& box, SDL_Color c) {
  SDL_Rect shown;
  if (!SDL_IntersectRect(&box, &clip_.current(), &shown)) return;
  // Keyed by the visible size: a box 200 wide with 50 cut off uses a texture 150 wide. With a
  // single colour it does not matter which part shows.
  const std::string key =
      cacheKey('b', {shown.w, shown.h, static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b});
  const CachedTexture* solid = cache_.find(key);
  if (!solid) solid = cache_.put(key, solidTexture(shown.w, shown.h, c));
  if (!solid) return;
  list_.copy(*solid, nullptr, shown, c.a, SDL_FLIP_NONE);
}

CachedTexture ArtPainter::solidTexture(int w, int h, SDL_Color c) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return {};
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, c.r, c.g, c.b));
  CachedTexture entry{SDL_CreateTextureFromSurface(renderer_, surface), w, h, 0, 0};
  SDL_FreeSurface(surface);
  // Without blending, the alpha given when copying would have no effect.
  if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return entry;
}

void ArtPainter::drawLine(const rt::ArtItem& item, const Affine& at, const rt::ColorTransform& tintBy) {
  const double half = std::abs(item.lineWidth) / 2;
  const rt::Rect& r = item.rect;
  // Grows the rectangle by half the line width on each side: 10,10 sized 100 by 50 with width 4
  // becomes 8,8 sized 104 by 54. Bars 4 thick then run from 8 to 12, around the edge at 10.
  const SDL_Rect outer = at.snap({r.x - half, r.y - half, r.width + 2 * half, r.height + 2 * half});
  const SDL_Color c = tint(*item.line, 1, tintBy);
  if (c.a == 0 || !onTarget(outer)) return;
  const int thickX = thickness(item.lineWidth, at.sx), thickY = thickness(item.lineWidth, at.sy);
  if (item.shape == rt::ArtItem::Shape::Ellipse) return drawEllipse(outer, thickX, thickY, c);
  drawBoxLine(outer, thickX, thickY, c);
}

// Opaque colour needs no blending, and a plain fill is many times faster than a blended one in software.
void ArtPainter::drawBoxLine(const SDL_Rect& o, int thickX, int thickY, SDL_Color c) {
  const SDL_BlendMode blend = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // The bars would meet or overlap, and the side bars could get a negative height, so the whole
  // box is filled instead.
  if (o.w <= 2 * thickX || o.h <= 2 * thickY) {
    list_.fill(o, c, blend);
    return;
  }
  // Top and bottom take the corners and the sides fit between them. No pixel is painted twice,
  // which would show as darker corners in a see-through line.
  const SDL_Rect bars[] = {{o.x, o.y, o.w, thickY},
                           {o.x, o.y + o.h - thickY, o.w, thickY},
                           {o.x, o.y + thickY, thickX, o.h - 2 * thickY},
                           {o.x + o.w - thickX, o.y + thickY, thickX, o.h - 2 * thickY}};
  for (const SDL_Rect& bar : bars) list_.fill(bar, c, blend);
}

void ArtPainter::drawEllipse(const SDL_Rect& box, int ringX, int ringY, SDL_Color c) {
  const int w = std::min(box.w, kMaxMaskSide), h = std::min(box.h, kMaxMaskSide);
  // The ring shrinks with the mask, so it has the right thickness once stretched: 6 pixels on a
  // box 2048 wide become 6 * 1024 / 2048 = 3.
  const int rx = ringX > 0 ? std::max(1, ringX * w / box.w) : 0, ry = ringY > 0 ? std::max(1, ringY * h / box.h) : 0;
  const CachedTexture* mask = ellipseMask(w, h, rx, ry, c);
  if (!mask) return;
  blitClipped(list_, *mask, box, clip_.current(), c.a);
}

// Returns the cached mask or makes it, and null when SDL cannot create the surface or texture.
// Such a failure is not cached, so the next draw tries again.
const CachedTexture* ArtPainter::ellipseMask(int w, int h, int ringX, int ringY, SDL_Color c) {
  const Uint32 rgb = static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
  const std::string key = cacheKey('e', {w, h, ringX, ringY, rgb});
  if (const CachedTexture* hit = cache_.find(key)) return hit;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const double rx = w / 2.0, ry = h / 2.0;
  // An inner radius of 0 means no hole. A ring thicker than the radius gives a negative one, which
  // also leaves the ellipse filled.
  const double innerX = ringX > 0 ? rx - ringX : 0, innerY = ringY > 0 ? ry - ringY : 0;
  for (int y = 0; y < h; ++y) {
    // The pitch is in bytes and may include padding, so rows are stepped in bytes before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    // Pixels with no coverage carry the colour too, so a smoothed stretch does not mix black into
    // the edge.
    for (int x = 0; x < w; ++x) row[x] = static_cast<Uint32>(coverage(x, y, rx, ry, innerX, innerY)) << 24 | rgb;
  }
  CachedTexture entry{SDL_CreateTextureFromSurface(renderer_, surface), w, h, 0, 0};
  SDL_FreeSurface(surface);
  if (!entry.texture) return nullptr;
  SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
  return cache_.put(key, entry);
}

}  // namespace frontend
