#include "runtime/display/Stage.h"

namespace rt {

namespace {

// Which object takes a touch at `p` (in the parent's coordinates of `o`): children top to bottom, then the object's
// own content. Invisible objects never do; alpha plays no part. An object that is not mouseEnabled lets the touch
// through to what lies under it; a container without mouseChildren takes its children's touches itself.
DisplayObject* hit(DisplayObject& o, Point p, bool anyContent) {
  if (!o.visible) return nullptr;
  Point local{o.scaleX == 0 ? 0 : (p.x - o.x) / o.scaleX, o.scaleY == 0 ? 0 : (p.y - o.y) / o.scaleY};
  if (auto* c = o.asContainer()) {
    bool takeForChildren = !c->mouseChildren;
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      DisplayObject* t = hit(**it, local, anyContent || takeForChildren);
      if (!t) continue;
      if (anyContent) return t;
      if (takeForChildren) {
        if (c->mouseEnabled) return c;
        continue;
      }
      return t;
    }
  }
  if (!o.hitContent(local)) return nullptr;
  return anyContent || o.mouseEnabled ? &o : nullptr;
}

}  // namespace

DisplayObject* Stage::hitTarget(Point stagePoint) {
  const auto& kids = children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (DisplayObject* t = hit(**it, stagePoint, false)) return t;
  return this;
}

}  // namespace rt
