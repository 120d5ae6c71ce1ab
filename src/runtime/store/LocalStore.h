#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/store/SharedObject.h"

namespace rt {

// The save folder: one SharedObject per name, each kept in dir/NAME.json. Nothing touches the disk until an
// object is asked for; the folder itself is made by the first write.
class LocalStore {
 public:
  explicit LocalStore(std::string dir) : dir_(std::move(dir)) {}

  // The one object of that name, read on first use; nullptr (and one message) for a name that is not 1 to
  // 64 of A-Z, a-z, 0-9 and _.
  SharedObject* getLocal(std::string_view name);
  const std::string& dir() const { return dir_; }
  // Some object's last write failed: storage lacks part of what the program holds.
  bool unsaved() const;
  // Writes again every object whose last write failed; true when storage then holds everything.
  bool flushUnsaved();

  static bool validName(std::string_view name);

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<SharedObject>, std::less<>> objects_;
  std::set<std::string, std::less<>> refused_;
  bool swept_ = false;
};

}  // namespace rt
