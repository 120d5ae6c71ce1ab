#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/SectionPro.h"
#include "story/SectionEntry.h"

namespace rt {
class SymbolRegistry;
}

namespace veltrana {

// The story section classes by number: "Section" + n exists exactly when a story directory lists it.
class SectionRegistry {
 public:
  // Numbers outside 0 to 1499 and repeated numbers are left out, with a message.
  explicit SectionRegistry(std::initializer_list<std::span<const SectionEntry>> lists);

  // The game's sections, from every story directory.
  static const SectionRegistry& story();

  bool exists(int sctNo) const;
  // Built with its owners and its first frame run, not started; nullptr when no such class exists.
  std::shared_ptr<Section> create(int sctNo, Main* main, PlayScreen* gameScene) const;
  std::vector<int> numbers() const;

  // The sections' own classes, then a class for every view and room their clips hold that has none yet:
  // Bg for the children bg<number> of a section's first frame, Room for children named room or
  // room<number> of a section or a view.
  void registerClasses(rt::SymbolRegistry& symbols) const;

 private:
  std::array<const SectionEntry*, SectionPro::SECTION_NUM> byNo_{};
};

}  // namespace veltrana
