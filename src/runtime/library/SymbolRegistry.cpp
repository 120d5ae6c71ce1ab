/*
 * Turns symbol names into display objects, trying the registered factories first, so a code class
 * wins over a library symbol of the same name.
 */
#include "runtime/library/SymbolRegistry.h"

#include <cstdio>

#include "runtime/display/MovieClip.h"
#include "runtime/library/Library.h"

namespace rt {

// Adding a name again replaces its factory.
void SymbolRegistry::add(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool SymbolRegistry::registered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

bool SymbolRegistry::exists(std::string_view name) const {
  return registered(name) || (library_ && library_->has(name));
}

std::shared_ptr<DisplayObject> SymbolRegistry::build(std::string_view name) const {
  if (auto it = factories_.find(name); it != factories_.end()) return it->second();
  if (const SymbolDef* def = library_ ? library_->find(name) : nullptr) {
    // Sounds are not display objects: exists() answers true for one, yet build() gives nullptr,
    // without the message below.
    if (def->base == "Sound") return nullptr;
    return std::make_shared<MovieClip>(name);  // frames, art and children all from the library
  }
  // A string_view need not end in a zero byte, so its length goes along.
  std::fprintf(stderr, "symbols: no class or library symbol named %.*s\n", static_cast<int>(name.size()), name.data());
  return nullptr;
}

std::shared_ptr<DisplayObject> SymbolRegistry::create(std::string_view name) const {
  auto object = build(name);
  if (object) object->constructed();
  return object;
}

std::shared_ptr<DisplayObject> SymbolRegistry::buildText(const TextDef& def) const {
  return text_ ? text_(def) : nullptr;
}

}  // namespace rt
