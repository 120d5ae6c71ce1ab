/*
 * Walks the parent_ links to move points and boxes between an object's own space and the space
 * above its topmost ancestor, scaling and then offsetting at each step, with no rotation. Sizes
 * come from a recursive bounds pass over the children, and setting a size works backwards from
 * those bounds to a scale. The same upward walk combines alpha and colour, decides whether a
 * change can be seen, and builds the route of a bubbling event.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"

namespace rt {

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // The cast gives nullptr when the topmost ancestor is an ordinary object, which is how a
  // detached tree is told apart.
  return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

namespace {

// Maps a point of `o`'s coordinates into its parent's.
Point toParent(const DisplayObject& o, Point p) { return {o.x + p.x * o.scaleX, o.y + p.y * o.scaleY}; }

// Inverse of toParent. A zero scale has no inverse, so that axis gives 0 instead of dividing by
// zero.
Point fromParent(const DisplayObject& o, Point p) {
  return {o.scaleX == 0 ? 0 : (p.x - o.x) / o.scaleX, o.scaleY == 0 ? 0 : (p.y - o.y) / o.scaleY};
}

// Bounds of `o` and everything below it, in `o`'s own coordinates.
Rect localBounds(const DisplayObject& o) {
  Rect r = o.contentBounds();
  if (auto* c = o.asContainer()) {
    for (const auto& child : c->children()) {
      Rect b = localBounds(*child);
      if (b.empty()) continue;
      Point a = toParent(*child, {b.x, b.y});
      Point z = toParent(*child, {b.right(), b.bottom()});
      // A negative scale swaps the corners, so min and abs put the box right again. A child at x
      // 10 with scaleX -2 and a box from 0 to 5 maps to 10 and 0, giving x 0 and width 10.
      r = r.united({std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)});
    }
  }
  return r;
}

}  // namespace

Rect DisplayObject::getBounds(const DisplayObject* space) const {
  Rect b = localBounds(*this);
  if (b.empty()) return {};
  Point a = localToGlobal({b.x, b.y});
  Point z = localToGlobal({b.right(), b.bottom()});
  if (space) {
    a = space->globalToLocal(a);
    z = space->globalToLocal(z);
  }
  return {std::min(a.x, z.x), std::min(a.y, z.y), std::abs(z.x - a.x), std::abs(z.y - a.y)};
}

double DisplayObject::width() const { return localBounds(*this).width * std::abs(scaleX); }
double DisplayObject::height() const { return localBounds(*this).height * std::abs(scaleY); }

// Divides by the unscaled width, so the present scale has no influence: a natural width of 50 set
// to 100 gives scaleX 2, even if it was -3 before.
void DisplayObject::setWidth(double w) {
  double natural = localBounds(*this).width;
  if (natural > 0) scaleX = w / natural;
}

void DisplayObject::setHeight(double h) {
  double natural = localBounds(*this).height;
  if (natural > 0) scaleY = h / natural;
}

Point DisplayObject::localToGlobal(Point p) const {
  for (const DisplayObject* o = this; o; o = o->parent_) p = toParent(*o, p);
  return p;
}

Point DisplayObject::globalToLocal(Point p) const {
  std::vector<const DisplayObject*> chain;
  for (const DisplayObject* o = this; o; o = o->parent_) chain.push_back(o);
  // Undoes the transforms from the outermost ancestor inwards, the reverse of localToGlobal, so
  // the chain is collected first.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) p = fromParent(**it, p);
  return p;
}

double DisplayObject::concatenatedAlpha() const {
  double a = 1;
  for (const DisplayObject* o = this; o; o = o->parent_) a *= o->alpha;
  return a;
}

ColorTransform DisplayObject::concatenatedColorTransform() const {
  ColorTransform t;
  // The ancestor is the outer transform at each step, so the object's own colours are applied
  // first and the root's last.
  for (const DisplayObject* o = this; o; o = o->parent_) t = o->colorTransform->concat(t);
  return t;
}

bool DisplayObject::shownOnStage() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible) return false;
    if (!o->parent_) return dynamic_cast<const Stage*>(o) != nullptr;
  }
  return false;
}

void DisplayObject::pictureChanged() const {
  if (shownOnStage()) DisplayChanges::mark();
}

bool DisplayObject::dispatchEvent(Event& event) {
  // The path is fixed when the dispatch starts and held strongly, so handlers may remove anything on it.
  std::vector<std::shared_ptr<DisplayObject>> path;
  for (DisplayObject* o = this; o; o = o->parent_) {
    auto held = o->weak_from_this().lock();
    // An object that no shared_ptr owns gives an empty lock and is left out of the path, so its
    // listeners are not called.
    if (held) path.push_back(std::static_pointer_cast<DisplayObject>(held));
    if (!event.bubbles()) break;
  }
  event.target_ = this;
  for (const auto& node : path) {
    node->callListeners(event);
    if (event.propagationStopped_) break;
  }
  return !event.isDefaultPrevented();
}

std::optional<double> DisplayObject::inspect(std::string_view) const { return std::nullopt; }

}  // namespace rt
