#include "runtime/library/Library.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "runtime/library/LibraryReader.h"
#include "runtime/system/RegularFile.h"

namespace rt {

namespace {

// Readers that parse a folder's files side by side.
constexpr unsigned kMaxReaders = 4;

// Far above any authored file (the largest is about 110 KB): a bound only against what is no library file.
constexpr std::size_t kLargestFile = std::size_t{16} << 20;

}  // namespace

// One file read and parsed on its own, with its own messages, ready to be added.
struct Library::ReadFile {
  std::string name;
  std::vector<SymbolDef> symbols;
  std::vector<std::string> errors;
  bool readable = true;
};

Library::ReadFile Library::read(const std::string& path) {
  ReadFile file;
  file.name = std::filesystem::path(path).filename().string();
  RegularFileRead found = readRegularFile(path, kLargestFile);
  if (found.outcome != RegularFileRead::Outcome::read) {
    const bool absent = found.outcome == RegularFileRead::Outcome::absent;
    file.errors.push_back(path + ": cannot be read: " + (absent ? "no such file" : found.problem));
    file.readable = false;
    return file;
  }
  file.symbols = LibraryReader(file.name, file.errors).read(found.text);
  return file;
}

bool Library::loadFile(const std::string& path, std::vector<std::string>& errors) { return add(read(path), errors); }

// Parsing is most of a start-up's wait for the library, so the files are parsed side by side; they are added
// one by one in name order, so symbols and messages come out as if read in turn.
bool Library::loadFolder(const std::string& dir, std::vector<std::string>& errors) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path().string());
  if (ec) {
    errors.push_back(dir + ": cannot be listed: " + ec.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  std::vector<ReadFile> parsed(files.size());
  std::atomic<std::size_t> next{0};
  auto readSome = [&] {
    for (std::size_t i; (i = next++) < files.size();) parsed[i] = read(files[i]);
  };
  const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxReaders) - 1;
  std::vector<std::thread> readers;
  for (unsigned i = 0; i < helpers && i + 1 < files.size(); ++i) readers.emplace_back(readSome);
  readSome();
  for (auto& reader : readers) reader.join();
  bool ok = true;
  for (auto& file : parsed) ok = add(std::move(file), errors) && ok;
  return ok;
}

bool Library::loadText(std::string_view json, const std::string& file, std::vector<std::string>& errors) {
  ReadFile parsed{file, {}, {}, true};
  parsed.symbols = LibraryReader(file, parsed.errors).read(json);
  return add(std::move(parsed), errors);
}

bool Library::add(ReadFile read, std::vector<std::string>& errors) {
  const std::size_t before = errors.size();
  for (auto& e : read.errors) errors.push_back(std::move(e));
  if (!read.readable) return false;
  const std::string& file = read.name;
  std::vector<std::string> added;
  for (auto& def : read.symbols) {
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
