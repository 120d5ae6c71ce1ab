/*
 * Fills the symbol registry in one call, adding Main itself and leaving props, play screen, title
 * and story sections to their own registering functions.
 */
#include "core/GameClasses.h"

#include "core/Main.h"
#include "core/PlayScreenClasses.h"
#include "core/props/PropClasses.h"
#include "runtime/library/SymbolRegistry.h"
#include "screens/TitleClasses.h"
#include "story/SectionRegistry.h"

void registerGameClasses(rt::SymbolRegistry& symbols) {
  symbols.add<veltrana::Main>("Main");
  veltrana::registerPropClasses(symbols);
  veltrana::registerPlayScreenClasses(symbols);
  veltrana::registerTitleClasses(symbols);
  veltrana::SectionRegistry::story().registerClasses(symbols);
}
