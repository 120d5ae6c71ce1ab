/*
 * Finds story sections by number, builds them, and makes their clips' classes known to the symbol
 * registry. The constructor files the entries of the lists in byNo_, where the index is the
 * section number and an empty place means no such section. It keeps pointers into the lists, so
 * their storage must outlive the registry. create builds a section for play with its owners, while
 * registerClasses adds factories that build one by name without them.
 */
#include "story/SectionRegistry.h"

#include <cctype>
#include <iostream>
#include <string>
#include <string_view>

#include "core/Bg.h"
#include "core/Room.h"
#include "core/Section.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolRegistry.h"
#include "story/SectionLists.h"

namespace veltrana {

namespace {

// True for the prefix followed by digits alone; bare decides whether the prefix by itself counts.
// With the prefix bg and bare false, bg12 passes while bg and bgm1 do not.
bool numbered(std::string_view name, std::string_view prefix, bool bare) {
  if (name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view rest = name.substr(prefix.size());
  if (rest.empty()) return bare;
  for (char c : rest)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool isViewChild(const rt::ChildDef& child) { return child.frames.contains(1) && numbered(child.name, "bg", false); }
bool isRoomChild(const rt::ChildDef& child) { return numbered(child.name, "room", true); }

template <class T>
void addClass(rt::SymbolRegistry& symbols, const std::string& symbol) {
  // A symbol that has a class keeps it, so a section's special class is not replaced by the plain
  // one, and a symbol shared by several sections is added once.
  if (symbols.registered(symbol)) return;
  symbols.add(symbol, [symbol] { return std::static_pointer_cast<rt::DisplayObject>(std::make_shared<T>(symbol)); });
}

void addRooms(rt::SymbolRegistry& symbols, const rt::SymbolDef& holder) {
  for (const auto& child : holder.children)
    if (isRoomChild(child)) addClass<Room>(symbols, child.symbol);
}

void addViewsAndRooms(rt::SymbolRegistry& symbols, const rt::Library& library, int sctNo) {
  const rt::SymbolDef* section = library.find("Section" + std::to_string(sctNo));
  if (!section) return;
  addRooms(symbols, *section);
  for (const auto& child : section->children) {
    if (!isViewChild(child)) continue;
    addClass<Bg>(symbols, child.symbol);
    // Rooms may also lie one level down, inside the view's own symbol.
    if (const rt::SymbolDef* view = library.find(child.symbol)) addRooms(symbols, *view);
  }
}

}  // namespace

SectionRegistry::SectionRegistry(std::initializer_list<std::span<const SectionEntry>> lists) {
  for (const auto& list : lists) {
    for (const SectionEntry& entry : list) {
      // The range is checked first because the number is used as an index in the next test.
      if (entry.sctNo < 0 || entry.sctNo >= SectionPro::SECTION_NUM || !entry.make) {
        std::cerr << "sections: entry " << entry.sctNo << " left out (no class, or a number outside 0 to "
                  << SectionPro::SECTION_NUM - 1 << ")\n";
      } else if (byNo_[static_cast<std::size_t>(entry.sctNo)]) {
        std::cerr << "sections: Section" << entry.sctNo << " is listed twice; the first entry stands\n";
      } else {
        byNo_[static_cast<std::size_t>(entry.sctNo)] = &entry;
      }
    }
  }
}

const SectionRegistry& SectionRegistry::story() {
  // Built at the first call and kept for the whole run.
  static const SectionRegistry registry{chapter01Sections(),  chapter2Sections(),   chapter3Sections(),
                                        chapter4Sections(),   chapter5Sections(),   ending0to3Sections(),
                                        ending4to7Sections()};
  return registry;
}

bool SectionRegistry::exists(int sctNo) const {
  return sctNo >= 0 && sctNo < SectionPro::SECTION_NUM && byNo_[static_cast<std::size_t>(sctNo)];
}

std::shared_ptr<Section> SectionRegistry::create(int sctNo, Main* main, PlayScreen* gameScene) const {
  if (!exists(sctNo)) return nullptr;
  auto section = byNo_[static_cast<std::size_t>(sctNo)]->make(main, gameScene);
  // make leaves the first frame unrun, so it is run here, once the object is complete.
  section->constructed();
  return section;
}

std::vector<int> SectionRegistry::numbers() const {
  std::vector<int> out;
  // Counting upwards gives the numbers in ascending order, whatever the order of the lists.
  for (int n = 0; n < SectionPro::SECTION_NUM; ++n)
    if (byNo_[static_cast<std::size_t>(n)]) out.push_back(n);
  return out;
}

void SectionRegistry::registerClasses(rt::SymbolRegistry& symbols) const {
  for (const SectionEntry* entry : byNo_) {
    if (!entry) continue;
    // By name a section is built to be read: no owners, nothing started.
    symbols.add("Section" + std::to_string(entry->sctNo), [entry] { return entry->make(nullptr, nullptr); });
    if (entry->classes) entry->classes(symbols);
  }
  if (!symbols.library()) return;
  // A second pass, after the sections have registered their own classes: in a single pass, a plain
  // Bg or Room could take a symbol for which a later section brings a class.
  for (const SectionEntry* entry : byNo_)
    if (entry) addViewsAndRooms(symbols, *symbols.library(), entry->sctNo);
}

}  // namespace veltrana
