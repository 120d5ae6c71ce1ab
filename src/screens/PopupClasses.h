#pragma once

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

// The play screen's popups and cards, the saving mark and the authored effect clips, by their library names.
void registerPopupClasses(rt::SymbolRegistry& symbols);

}  // namespace veltrana
