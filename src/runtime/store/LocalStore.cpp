/*
 * Hands out save objects by name and keeps each for the life of the store, so callers asking for
 * the same name share one set of data. unsaved() and flushUnsaved() go over the objects loaded so
 * far.
 */
#include "runtime/store/LocalStore.h"

#include <algorithm>
#include <iostream>

#include "runtime/store/StoreFiles.h"

namespace rt {

namespace {
constexpr std::size_t kLongestName = 64;

bool nameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

// The name becomes a file name, so refusing dots and slashes keeps it inside the folder.
bool LocalStore::validName(std::string_view name) {
  return !name.empty() && name.size() <= kLongestName && std::all_of(name.begin(), name.end(), nameChar);
}

bool LocalStore::unsaved() const {
  return std::any_of(objects_.begin(), objects_.end(), [](const auto& o) { return o.second->unsaved(); });
}

bool LocalStore::flushUnsaved() {
  for (auto& [name, object] : objects_)
    if (object->unsaved()) object->flush();
  return !unsaved();
}

SharedObject* LocalStore::getLocal(std::string_view name) {
  if (const auto it = objects_.find(name); it != objects_.end()) return it->second.get();
  if (!validName(name)) {
    if (refused_.emplace(name).second)
      std::cerr << "store: \"" << name << "\" is not a save object name (1 to " << kLongestName
                << " of A-Z, a-z, 0-9, _)\n";
    return nullptr;
  }
  // Done before the first object is made, so no temporary file of this store's own writes can be
  // swept.
  if (!swept_) {
    removeLeftovers(dir_);
    swept_ = true;
  }
  auto& object = objects_[std::string(name)];
  object = std::make_unique<SharedObject>(std::string(name), dir_);
  return object.get();
}

}  // namespace rt
