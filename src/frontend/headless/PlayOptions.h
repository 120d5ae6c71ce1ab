#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frontend/headless/GameProbe.h"

namespace rt {
class Runtime;
class SymbolRegistry;
}  // namespace rt

namespace frontend {

struct PlayOptions {
  std::string saveDir;  // empty: a new temporary folder, removed at the end
  std::string saveFrom;  // a saved game whose files are copied into the save folder before the first start
  std::uint64_t seed = 1;
  std::string appServer;
  std::string pushServer;
  bool ios = false;
  std::string library;              // a library file or folder
  std::string rootSymbol = "Main";  // the application's root clip
  std::string mainSaveObject;       // what `saved KEY VALUE` reads
  std::function<void(rt::SymbolRegistry&)> registerClasses;
  std::function<std::unique_ptr<GameProbe>(rt::Runtime&)> makeProbe;
  std::function<bool(rt::Runtime&, const std::string&)> screenshot;
};

}  // namespace frontend
