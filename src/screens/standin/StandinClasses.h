#pragma once

namespace rt {
class SymbolRegistry;
}

namespace veltrana::standin {

// Registers every stand-in under the name of the popup it stands for.
void registerStandinClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana::standin
