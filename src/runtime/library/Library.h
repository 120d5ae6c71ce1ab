#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/library/SymbolDef.h"

namespace rt {

// The authored library: symbol definitions read from JSON files.
class Library {
 public:
  // Reads one file; returns false and fills `errors` with "FILE: symbol S: field F: problem" lines.
  bool loadFile(const std::string& path, std::vector<std::string>& errors);
  // Reads every *.json of a folder, in name order (parsed side by side, added in turn).
  bool loadFolder(const std::string& dir, std::vector<std::string>& errors);
  // Reads a JSON text (tests); `file` names it in messages.
  bool loadText(std::string_view json, const std::string& file, std::vector<std::string>& errors);

  const SymbolDef* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  const std::map<std::string, SymbolDef, std::less<>>& symbols() const { return symbols_; }
  // Checks that every child names a known symbol (`known` answers for code-only classes).
  std::vector<std::string> unresolvedChildren(const std::function<bool(std::string_view)>& known) const;

 private:
  struct ReadFile;
  static ReadFile read(const std::string& path);
  // Takes a file's symbols and messages; false when it brought any message.
  bool add(ReadFile read, std::vector<std::string>& errors);
  void dropSelfHolding(const std::vector<std::string>& names, std::vector<std::string>& errors);
  std::vector<const ChildDef*> wayBackTo(const SymbolDef& start) const;

  std::map<std::string, SymbolDef, std::less<>> symbols_;
};

}  // namespace rt
