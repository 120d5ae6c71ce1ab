#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/library/SymbolDef.h"

namespace rt {

// Turns one library file into symbol definitions. Every problem becomes a line
// "FILE: symbol NAME: field FIELD: what is wrong"; a symbol with problems is left out.
class LibraryReader {
 public:
  LibraryReader(std::string file, std::vector<std::string>& errors) : file_(std::move(file)), errors_(errors) {}
  std::vector<SymbolDef> read(std::string_view json);

 private:
  using Json = nlohmann::json;
  bool readSymbol(const std::string& name, const Json& j, SymbolDef& def);
  int readFrameCount(const Json& j);
  void checkScriptLoops(const SymbolDef& def);
  void readArt(const Json& list, SymbolDef& def);
  void readChildren(const Json& list, SymbolDef& def);
  void readScripts(const Json& map, SymbolDef& def);
  void readSound(const Json& j, SymbolDef& def);
  bool readRange(const Json& j, int frames, const std::string& field, FrameRange& out);
  bool readColor(const Json& j, const std::string& field, Color& out);
  bool readRect(const Json& j, const std::string& field, Rect& out);
  TextDef readText(const Json& j, const std::string& field);
  double number(const Json& j, const char* key, double fallback, const std::string& field);
  void fail(const std::string& field, const std::string& problem);

  std::string file_;
  std::vector<std::string>& errors_;
  std::string symbol_;
  bool symbolOk_ = true;
};

}  // namespace rt
