/*
 * Measures and hit-tests a sprite's own art, coded graphics plus any frameArt(), without looking
 * at its children.
 */
#include "runtime/display/Sprite.h"

namespace rt {

Rect Sprite::contentBounds() const {
  Rect r = artBounds(graphics);
  if (const Art* art = frameArt()) r = r.united(artBounds(*art));
  return r;
}

bool Sprite::hitContent(Point local) const {
  if (artHit(graphics, local)) return true;
  const Art* art = frameArt();
  return art && artHit(*art, local);
}

}  // namespace rt
