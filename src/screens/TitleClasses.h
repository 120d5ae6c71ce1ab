#pragma once

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

// The title's own popups by their library names (the retry list and the settings popup register elsewhere).
void registerTitleClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana
