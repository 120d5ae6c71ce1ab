#include "runtime/library/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "runtime/library/LibraryReader.h"

namespace rt {

bool Library::loadFile(const std::string& path, std::vector<std::string>& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(path + ": cannot be read");
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return loadText(text.str(), std::filesystem::path(path).filename().string(), errors);
}

bool Library::loadFolder(const std::string& dir, std::vector<std::string>& errors) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (ec) {
    errors.push_back(dir + ": cannot be listed: " + ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& f : files) ok = loadFile(f.string(), errors) && ok;
  return ok;
}

bool Library::loadText(std::string_view json, const std::string& file, std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  std::vector<SymbolDef> read = LibraryReader(file, errors).read(json);
  std::vector<std::string> added;
  for (auto& def : read) {
    if (auto it = symbols_.find(def.name); it != symbols_.end()) {
      errors.push_back(file + ": symbol " + def.name + ": already defined in " + it->second.file);
      continue;
    }
    added.push_back(def.name);
    std::string name = def.name;
    symbols_.emplace(std::move(name), std::move(def));
  }
  dropSelfHolding(added, errors);
  return errors.size() == before;
}

// Building a symbol that holds itself would never end. A loop closes when its last symbol is read, so checking
// the symbols just read finds every loop.
void Library::dropSelfHolding(const std::vector<std::string>& names, std::vector<std::string>& errors) {
  std::vector<std::string> refused;
  for (const auto& name : names) {
    const SymbolDef& def = symbols_.find(name)->second;
    const std::vector<const ChildDef*> way = wayBackTo(def);
    if (way.empty()) continue;
    std::string path = name;
    for (const ChildDef* child : way) path += " > " + child->symbol;
    errors.push_back(def.file + ": symbol " + name + ": field children." + way.front()->name +
                     ".symbol: holds its own symbol: " + path);
    refused.push_back(name);
  }
  for (const auto& name : refused) symbols_.erase(name);
}

// The children through which `start` holds itself, from its own child on; empty when it does not.
std::vector<const ChildDef*> Library::wayBackTo(const SymbolDef& start) const {
  struct Step {
    const SymbolDef* def;
    std::size_t next;  // the child to look at next; the one before it is the way on
  };
  std::vector<Step> stack{{&start, 0}};
  std::set<std::string_view> seen{start.name};
  while (!stack.empty()) {
    Step& top = stack.back();
    if (top.next == top.def->children.size()) {
      stack.pop_back();
      continue;
    }
    const ChildDef& child = top.def->children[top.next++];
    const SymbolDef* inner = child.text ? nullptr : find(child.symbol);
    if (inner == &start) {
      std::vector<const ChildDef*> way;
      for (const Step& step : stack) way.push_back(&step.def->children[step.next - 1]);
      return way;
    }
    if (inner && seen.insert(inner->name).second) stack.push_back({inner, 0});
  }
  return {};
}

const SymbolDef* Library::find(std::string_view name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

std::vector<std::string> Library::unresolvedChildren(const std::function<bool(std::string_view)>& known) const {
  std::vector<std::string> problems;
  for (const auto& [name, def] : symbols_) {
    for (const auto& child : def.children) {
      if (child.text || has(child.symbol) || known(child.symbol)) continue;
      problems.push_back(def.file + ": symbol " + name + ": field children." + child.name + ".symbol: unknown symbol " +
                         child.symbol);
    }
  }
  return problems;
}

}  // namespace rt
