#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;

  DisplayObjectContainer* asContainer() override { return this; }

  // Whether children can be the target of a touch; when false this container takes their touches.
  bool mouseChildren = true;

  // Adds on top; a child already here moves to the top. Returns the child.
  DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
  DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
  // Returns the removed child (empty when it was not a child), so a caller may keep it.
  std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChildAt(int index);
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;
  template <class T>
  T* getChild(std::string_view name) const {
    return dynamic_cast<T*>(getChildByName(name));
  }
  int getChildIndex(const DisplayObject* child) const;
  void setChildIndex(DisplayObject* child, int index);
  bool contains(const DisplayObject* object) const;
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  // Visits every object below this one (not this one), parents before children, bottom to top.
  void walk(const std::function<void(DisplayObject&)>& visit) const;
  template <class T>
  void walkType(const std::function<void(T&)>& visit) const {
    walk([&](DisplayObject& o) {
      if (auto* typed = dynamic_cast<T*>(&o)) visit(*typed);
    });
  }

 protected:
  // Called when a child joins or leaves this container (clips track their timeline children here).
  virtual void childRemoved(DisplayObject&) {}

 private:
  friend class Stage;
  void insert(std::shared_ptr<DisplayObject> child, int index);
  std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace rt
