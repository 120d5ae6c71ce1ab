#pragma once

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

// The classes of the play screen's authored children: the dialogue board, the choice popup and its
// answers, and the popups that are not built yet.
void registerPlayScreenClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana
