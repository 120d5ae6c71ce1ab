#include "core/GameClasses.h"

#include "runtime/library/SymbolRegistry.h"

void registerGameClasses(rt::SymbolRegistry&) {}
