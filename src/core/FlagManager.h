#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rt {
class SharedObject;
}

namespace veltrana {

// The story flags of the playthrough: named integers, in the order each was first set. A flag never set
// reads 0. Nothing is saved on change; the section snapshots carry the flags.
class FlagManager {
 public:
  static FlagManager& getInstance();

  // Only getInstance() may build it; any other construction throws.
  FlagManager();
  FlagManager(const FlagManager&) = delete;
  FlagManager& operator=(const FlagManager&) = delete;

  void setObjStat(std::string_view key, int stat);
  int getObjStat(std::string_view key) const;
  void delAllObjStat();

  const std::vector<std::string>& dicKeyArray() const { return keys_; }
  const std::vector<int>& dicStatArray() const { return stats_; }

  // Copies of both lists into the store, not yet written.
  void putFlag(rt::SharedObject& store) const;
  // Copies of both lists into the store, which is then written.
  void saveFlag(rt::SharedObject& store) const;
  // Replaces both lists by what the store holds, leaving out the keys that no section writes. When a pair
  // cannot be a flag (a key that is no text or repeats an earlier one, a value that is no 32-bit whole number,
  // a pair without partner) or holds a value the story never gives its flag, the answer is false and
  // `unusable` is told what it was ("PLANTER 7").
  bool loadFlag(const rt::SharedObject& store, std::vector<std::string>* unusable = nullptr);

 private:
  std::vector<std::string> keys_;
  std::vector<int> stats_;
};

}  // namespace veltrana
