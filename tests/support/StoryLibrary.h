#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Bg.h"
#include "core/Mono.h"
#include "core/Section.h"
#include "runtime/library/Library.h"
#include "runtime/library/SymbolDef.h"

namespace veltrana::testing {

// Whether frame `frameNo` of a novel section's clip has a captioned picture.
inline bool captionedFrame(const rt::SymbolDef& def, int frameNo) {
  return std::any_of(def.art.begin(), def.art.end(),
                     [&](const rt::ArtRange& a) { return a.frames.contains(frameNo) && !a.item.caption.empty(); });
}

// A novel section's clip holds exactly the frames its pages show, each with a captioned picture.
inline void expectNovelFramesCaptioned(const rt::Library& library, const Section& section) {
  const rt::SymbolDef* def = library.find("Section" + std::to_string(section.sctNo));
  ASSERT_NE(def, nullptr) << section.sctNo;
  int highest = 0;
  for (const Page& p : section.pageVector) highest = std::max(highest, p.frameNo);
  EXPECT_EQ(def->frames, highest) << section.sctNo << ": one picture for each frame the pages show";
  for (int f = 1; f <= highest; ++f) EXPECT_TRUE(captionedFrame(*def, f)) << section.sctNo << " frame " << f;
}

// Where a room's objects may lie: clear of the side arrows, the info bar, the dialogue board and the item
// panel, and in popups of the down arrow.
inline bool clearOfControls(const rt::Rect& r, bool popup) {
  const bool inside = r.x >= 80 && r.x + r.width <= 560 && r.y >= 170 && r.y + r.height <= 600;
  const bool onDownArrow = r.x < 370 && r.x + r.width > 270 && r.y + r.height > 520;
  return inside && !(popup && onDownArrow);
}

// Whether a tap area (in its view's coordinates) lies exactly over a captioned object the view draws.
inline bool overCaptionedArt(const rt::SymbolDef& view, const rt::Rect& r) {
  auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
  return std::any_of(view.art.begin(), view.art.end(), [&](const rt::ArtRange& a) {
    const rt::Rect& b = a.item.rect;
    return !a.item.caption.empty() && near(b.x, r.x) && near(b.y, r.y) && near(b.width, r.width) &&
           near(b.height, r.height);
  });
}

// Each tap area of the list (index: view number + area) lies exactly over a captioned object its view draws, clear
// of the controls; the room has no area beyond the list.
inline void expectTapAreasOverTheirObjects(const Section& section, const std::vector<int>& taps) {
  for (int index : taps) {
    const Bg* view = section.getBg(index - index % 10);
    rt::DisplayObject* area = section.getTap(index);
    ASSERT_TRUE(view && area && view->symbol()) << section.sctNo << " " << index;
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << section.sctNo << " " << index;
    EXPECT_TRUE(overCaptionedArt(*view->symbol(), r)) << section.sctNo << " " << index;
  }
  int areas = 0;
  for (auto* t : section.tapArray) areas += t != nullptr;
  EXPECT_EQ(areas, static_cast<int>(taps.size())) << section.sctNo << ": no area beyond the table";
}

// The flag keys of the props a view holds, in their order.
inline std::vector<std::string> propKeys(const Bg& view) {
  std::vector<std::string> keys;
  for (const auto& child : view.children())
    if (auto* prop = dynamic_cast<Mono*>(child.get())) keys.push_back(prop->flagKey);
  return keys;
}

// A room holds exactly the views listed (a number not divisible by 100 is a popup), each with the props of the
// flags listed, in their order.
inline void expectViewsAndProps(const Section& section, const std::map<int, std::vector<std::string>>& props) {
  int views = 0;
  for (auto* v : section.bgVector) views += v != nullptr;
  EXPECT_EQ(views, static_cast<int>(props.size())) << section.sctNo;
  for (const auto& [bgNo, keys] : props) {
    const Bg* view = section.getBg(bgNo);
    ASSERT_NE(view, nullptr) << section.sctNo << " " << bgNo;
    EXPECT_EQ(view->typeNo == Bg::TYPE_POPUP, bgNo % 100 != 0) << section.sctNo << " " << bgNo;
    EXPECT_EQ(propKeys(*view), keys) << section.sctNo << " " << bgNo;
  }
}

}  // namespace veltrana::testing
