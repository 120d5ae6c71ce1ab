#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class DisplayObject;
class Library;
struct TextDef;

// Code classes by their library names. create() builds a registered class, or a plain clip for a symbol
// that only the library has; an unknown name gives nullptr (and one message), never a throw.
// Factories return objects made with std::make_shared whose constructed() has not run.
class SymbolRegistry {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;
  using TextFactory = std::function<std::shared_ptr<DisplayObject>(const TextDef&)>;

  void add(std::string name, Factory factory);
  template <class T>
  void add(std::string name);

  // Registered in code, or present in the library; builds nothing.
  bool exists(std::string_view name) const;
  bool registered(std::string_view name) const;
  // A whole object, its first frame run.
  std::shared_ptr<DisplayObject> create(std::string_view name) const;
  // Constructed but its first frame not run yet (constructed() is the caller's): timelines place a child
  // first, so that its first frame already sees its parent and name.
  std::shared_ptr<DisplayObject> build(std::string_view name) const;
  std::shared_ptr<DisplayObject> buildText(const TextDef& def) const;

  void setLibrary(const Library* library) { library_ = library; }
  const Library* library() const { return library_; }
  void setTextFactory(TextFactory factory) { text_ = std::move(factory); }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  const Library* library_ = nullptr;
  TextFactory text_;
};

}  // namespace rt

#include "runtime/display/DisplayObject.h"

template <class T>
void rt::SymbolRegistry::add(std::string name) {
  add(std::move(name), [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); });
}
