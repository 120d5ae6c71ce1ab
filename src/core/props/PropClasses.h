#pragma once

#include <memory>
#include <span>
#include <string_view>

namespace rt {
class DisplayObject;
class SymbolRegistry;
}  // namespace rt

namespace veltrana {

// A prop class with the number of frames its clip needs: one more than the highest value the story gives
// its flag.
struct PropClass {
  std::string_view name;
  int frames;
  std::shared_ptr<rt::DisplayObject> (*build)();
};

std::span<const PropClass> propClasses();
void registerPropClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana
