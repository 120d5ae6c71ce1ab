#include "runtime/library/Library.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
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
  for (auto& def : read) {
    if (auto it = symbols_.find(def.name); it != symbols_.end()) {
      errors.push_back(file + ": symbol " + def.name + ": already defined in " + it->second.file);
      continue;
    }
    std::string name = def.name;
    symbols_.emplace(std::move(name), std::move(def));
  }
  return errors.size() == before;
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
