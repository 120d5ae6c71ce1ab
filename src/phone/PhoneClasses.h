#pragma once

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

// The messenger's classes, the scripted phone and the suspicion result, by their library names.
void registerPhoneClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana
