/*
 * Measures placeholder art and tests touches against it; outlines count towards the bounds but
 * take no touch.
 */
#include "runtime/display/Art.h"

namespace rt {

Rect artBounds(const Art& art) {
  Rect r;
  for (const auto& item : art) r = r.united(item.rect);
  return r;
}

bool artHit(const Art& art, Point p) {
  for (const auto& item : art) {
    if (!item.fill || !item.rect.contains(p)) continue;
    if (item.shape == ArtItem::Shape::Box) return true;
    double rx = item.rect.width / 2, ry = item.rect.height / 2;
    // Scaled to a unit circle: in a 100 by 50 ellipse at the origin, (90, 45) gives 0.64 + 0.64 =
    // 1.28, a miss.
    double dx = (p.x - item.rect.x - rx) / rx, dy = (p.y - item.rect.y - ry) / ry;
    if (dx * dx + dy * dy <= 1) return true;
  }
  return false;
}

}  // namespace rt
