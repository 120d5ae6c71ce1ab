#pragma once

namespace rt {
class SymbolRegistry;
}

// Puts every game class that the library or the game creates by name into the registry.
void registerGameClasses(rt::SymbolRegistry& symbols);
