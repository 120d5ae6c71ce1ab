#include "core/GameClasses.h"

#include "core/Main.h"
#include "core/props/PropClasses.h"
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionRegistry.h"

void registerGameClasses(rt::SymbolRegistry& symbols) {
  symbols.add<veltrana::Main>("Main");
  veltrana::registerPropClasses(symbols);
  veltrana::SectionRegistry::story().registerClasses(symbols);
}
