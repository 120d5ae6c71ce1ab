/*
 * Lists a texture copy in one of two ways. At its own size and unflipped the whole texture goes
 * into the list as it is; otherwise the part of the destination that shows is mapped back to
 * texture pixels, one axis at a time, and only that part is listed.
 */
#include "frontend/render/Blit.h"

#include <algorithm>
#include <cmath>

#include "frontend/render/DrawList.h"
#include "frontend/render/TextureCache.h"

namespace frontend {

namespace {

// The texture span [from, to) that lands on the shown span of one axis, mirrored when flipped.
void sourceSpan(int shownStart, int shownSize, int dstStart, int dstSize, int textureSize, bool flipped, int& start,
                int& size) {
  const double k = static_cast<double>(textureSize) / dstSize;
  double from = (shownStart - dstStart) * k, to = (shownStart + shownSize - dstStart) * k;
  if (flipped) {
    const double mirroredFrom = textureSize - to;
    to = textureSize - from;
    from = mirroredFrom;
  }
  // Rounds outwards, so partly shown texture pixels are kept: 100 pixels drawn over 400, shown
  // from 50 to 150, span 12.5 to 37.5 and give start 12, size 26.
  start = std::clamp(static_cast<int>(std::floor(from)), 0, textureSize - 1);
  size = std::clamp(static_cast<int>(std::ceil(to)) - start, 1, textureSize - start);
}

}  // namespace

void blitClipped(DrawList& list, const CachedTexture& t, const SDL_Rect& dst, const SDL_Rect& clip, Uint8 alpha,
                 SDL_RendererFlip flip) {
  SDL_Rect shown;
  // An empty dst intersects nothing, so sourceSpan never divides by zero.
  if (t.width <= 0 || t.height <= 0 || !SDL_IntersectRect(&dst, &clip, &shown)) return;
  if (flip == SDL_FLIP_NONE && dst.w == t.width && dst.h == t.height) {
    list.copy(t, nullptr, dst, alpha, SDL_FLIP_NONE);  // unscaled: SDL clips it without copies
    return;
  }
  SDL_Rect src;
  sourceSpan(shown.x, shown.w, dst.x, dst.w, t.width, flip & SDL_FLIP_HORIZONTAL, src.x, src.w);
  sourceSpan(shown.y, shown.h, dst.y, dst.h, t.height, flip & SDL_FLIP_VERTICAL, src.y, src.h);
  list.copy(t, &src, shown, alpha, flip);
}

}  // namespace frontend
