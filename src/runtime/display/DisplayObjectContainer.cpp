/*
 * Keeps an ordered list of strongly held children, bottom first, in step with each child's raw
 * parent pointer. Adding takes the child out of its old parent before inserting it, so it has one
 * place in the tree. Changes of membership or order mark the timelines count, and also the picture
 * count when this container is shown.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>

#include "runtime/display/DisplayChanges.h"

namespace rt {

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children may outlive the container through other shared pointers, so their parent pointers are
  // cleared before they can dangle.
  for (auto& child : children_) child->setParent(nullptr);
}

DisplayObject* DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
  if (!child) return nullptr;
  // A child already here is taken out before it is inserted, so the top index is one lower: with
  // three children, moving the first one up uses index 2.
  int top = numChildren() - (child->parent() == this ? 1 : 0);
  return addChildAt(std::move(child), top);
}

DisplayObject* DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  if (!child || child.get() == this) return nullptr;
  // A container cannot become its own descendant.
  if (auto* container = child->asContainer(); container && container->contains(this))
    return nullptr;
  // The index applies to the list after this removal. When the old parent is this container,
  // childRemoved still runs, so re-adding is not the same as setChildIndex.
  if (auto* old = child->parent()) old->removeChild(child.get());
  insert(child, index);
  return child.get();
}

void DisplayObjectContainer::insert(std::shared_ptr<DisplayObject> child, int index) {
  index = std::clamp(index, 0, numChildren());
  child->setParent(this);
  children_.insert(children_.begin() + index, std::move(child));
  DisplayChanges::markTimelines();
  pictureChanged();
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
  int i = getChildIndex(child);
  return i < 0 ? nullptr : removeChildAt(i);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return nullptr;
  // This copy keeps the child alive through the erase and the hook, even when the list held the
  // last reference.
  auto child = children_[index];
  children_.erase(children_.begin() + index);
  child->setParent(nullptr);
  DisplayChanges::markTimelines();
  pictureChanged();
  // The hook runs after the child is unlinked, so an override sees the list without it and a null
  // parent.
  childRemoved(*child);
  return child;
}

void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
  return index < 0 || index >= numChildren() ? nullptr : children_[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(std::string_view childName) const {
  for (const auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  auto held = children_[from];
  children_.erase(children_.begin() + from);
  // Clamped against the shortened list: moving A in A, B, C to index 2 gives B, C, A. The parent
  // stays the same and childRemoved is not called.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, std::move(held));
  if (index == from) return;
  DisplayChanges::markTimelines();
  pictureChanged();
}

// An object counts as containing itself, and the search climbs from the object, so its cost
// follows depth and not the number of children.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent())
    if (o == this) return true;
  return false;
}

// The visitor must not add or remove children in a list being walked, since that would invalidate
// the loop's iterators.
void DisplayObjectContainer::walk(const std::function<void(DisplayObject&)>& visit) const {
  for (const auto& child : children_) {
    visit(*child);
    if (auto* c = child->asContainer()) c->walk(visit);
  }
}

}  // namespace rt
