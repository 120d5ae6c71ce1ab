#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/DisplayObjectContainer.h"

namespace veltrana {

// The authored child of that name and class. When the library gives none, or one of another class, one is
// made in code in its place and the slip is said on stderr, so a fault in the library data costs a
// picture, never the game.
template <class T>
T* namedChild(rt::DisplayObjectContainer& parent, std::string_view owner, std::string_view name) {
  rt::DisplayObject* found = parent.getChildByName(name);
  if (auto* typed = dynamic_cast<T*>(found)) return typed;
  std::cerr << "library: " << owner << " has no child " << name << " of the kind the code needs; one is made in its place\n";
  auto made = rt::make<T>();
  made->name = std::string(name);
  if (!found) {
    parent.addChild(made);
    return made.get();
  }
  made->x = found->x;
  made->y = found->y;
  const int index = parent.getChildIndex(found);
  parent.removeChild(found);
  parent.addChildAt(made, index);
  return made.get();
}

}  // namespace veltrana
