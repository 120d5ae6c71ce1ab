#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

class Main;
class PlayScreen;
class Section;

// One story section class by its number. `make` builds it without running its first frame (the registry
// does that); `classes` registers view or room classes of its own (popups that act from frames of their
// animation); plain views and rooms need none.
struct SectionEntry {
  using Make = std::shared_ptr<Section> (*)(Main* main, PlayScreen* gameScene);
  using Classes = void (*)(rt::SymbolRegistry& symbols);

  int sctNo;
  Make make;
  Classes classes = nullptr;
};

template <class S>
std::shared_ptr<Section> makeSection(Main* main, PlayScreen* gameScene) {
  return std::make_shared<S>(main, gameScene);
}

}  // namespace veltrana
