#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class SharedObject;
}

namespace veltrana {

// Reads one save object through the range tests of its keys and remembers the keys that failed, so that
// a save file with bad values can be kept aside and only those values start again from their defaults.
// An absent key fails only where the caller requires it.
class SaveCheck {
 public:
  explicit SaveCheck(rt::SharedObject& so) : so_(so) {}

  // The stored whole number when it lies in lo..hi, else `fallback`.
  int integer(std::string_view key, int lo, int hi, int fallback);
  // Entry by entry into `out`; an entry that is missing or fails keeps what `out` holds. Anything but an
  // array of exactly out.size() passing entries counts as a failure.
  void integers(std::string_view key, std::span<int> out, int lo, int hi);
  // An absent key fails too, for a key that every save of the object writes.
  void require(std::string_view key);
  void fail(std::string_view key);
  bool failed(std::string_view key) const;
  // When anything failed: moves the file aside and gives what failed and where the file went, for the
  // caller to say; the caller writes the good state back. Nullopt when nothing failed.
  std::optional<std::string> keepAside();

  // A JSON number that is whole and lies in lo..hi.
  static std::optional<int> wholeNumber(const nlohmann::json& value, int lo, int hi);

 private:
  rt::SharedObject& so_;
  std::vector<std::string> failed_;
};

}  // namespace veltrana
