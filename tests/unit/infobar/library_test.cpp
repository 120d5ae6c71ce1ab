/*
 * Holds the authored symbol library to what the classes expect: frame counts, labels, named parts
 * and the menu's resting state. The timeline test reads symbol definitions straight from the
 * library, while the others start play and look at the live clips.
 */
#include "InfoBarTest.h"

#include "core/ItemPro.h"
#include "runtime/library/SymbolDef.h"

namespace veltrana::testing {
namespace {

struct TimelineCase {
  const char* symbol;
  int frames;
  int open;   // 0: no such label
  int close;
};

class InfoBarLibraryTest : public InfoBarTest {
 protected:
  const rt::SymbolDef& def(const char* symbol) {
    const rt::SymbolDef* d = runtime->library().find(symbol);
    EXPECT_NE(d, nullptr) << symbol;
    return *d;
  }
};

// The frames each class sets its scripts on lie on these timelines, so the labels must stay ahead of them.
TEST_F(InfoBarLibraryTest, TimelinesHoldTheFramesTheCodeReliesOn) {
  // An open value of 0 marks a symbol whose labels are not checked. CLOSE sits one frame after the
  // frame where the opening run stops; any earlier and that run would play into the closing one.
  const TimelineCase cases[] = {
      {"InfoBar", InfoBar::END_FRAME, 2, InfoBar::OPEN_FRAME + 1},
      {"InfoBarMenu", InfoBar::END_FRAME, 2, InfoBar::OPEN_FRAME + 1},
      {"ItemPanel", ItemPanel::END_FRAME, 0, 0},
      {"ItemGetPop", ItemGetPop::END_FRAME, 2, ItemGetPop::OPEN_FRAME + 1},
      {"TimeLimitBoard", TimeLimitBoard::END_FRAME, 2, TimeLimitBoard::COUNT_FRAME + 1},
      {"ItemIcon", ItemPro::ITEM_NUM, 0, 0},
  };
  for (const auto& c : cases) {
    const rt::SymbolDef& d = def(c.symbol);
    EXPECT_EQ(d.frames, c.frames) << c.symbol;
    if (c.open == 0) continue;
    EXPECT_EQ(d.labels.at("OPEN"), c.open) << c.symbol;
    EXPECT_EQ(d.labels.at("CLOSE"), c.close) << c.symbol;
  }
  for (const char* entry : {"InfoBarTitleBtn", "InfoBarSctSelectBtn", "InfoBarSettingBtn", "InfoBarLogBtn"})
    EXPECT_EQ(def(entry).labels.count("TAP"), 1u) << entry;
}

TEST_F(InfoBarLibraryTest, EveryPartTheCodeNamesIsAuthored) {
  playIn(kPlain);
  const struct {
    rt::DisplayObject* clip;
    std::vector<const char*> parts;
  } cases[] = {
      {&bar(),
       {"_in.day_mc.day_text", "_in.giwaku_gauge.gauge0", "_in.giwaku_gauge.gauge1", "_in.giwaku_panel",
        "_in.giwaku0_text", "_in.giwaku1_text", "_in.menu_btn", "_in.menu_bar._in.title_btn",
        "_in.menu_bar._in.sctSelect_btn", "_in.menu_bar._in.setting_btn", "_in.menu_bar._in.log_btn"}},
      {&panel(),
       {"nowItem_icon", "itemList.item_icon1", "itemList.item_icon2", "itemList.item_icon3", "itemList.item_icon4",
        "itemList.item_icon5", "itemList.close_btn"}},
      {&getPop(), {"_in._icon"}},
      {&board(), {"_in.time_text"}},
  };
  for (const auto& c : cases)
    for (const char* p : c.parts) EXPECT_NE(at(*c.clip, p), nullptr) << c.clip->name << ": " << p;
  // Frame 1 is the button with the menu closed, frame 2 with it out.
  EXPECT_EQ(clip(bar(), "_in.menu_btn").totalFrames(), 2);
  // With its mouse off, the text passes a tap to the gauge beneath, which gives the click.
  EXPECT_FALSE(at(bar(), "_in.giwaku0_text")->mouseEnabled);
}

TEST_F(InfoBarLibraryTest, TheMenuRestsHiddenSoItsEntriesTakeNoTouch) {
  playIn(kPlain);
  // The entries are inside this clip, so while it is invisible they stay out of reach of a tap.
  EXPECT_EQ(bar().menuBar->currentFrame(), 1);
  EXPECT_FALSE(bar().menuBar->visible);
}

}  // namespace
}  // namespace veltrana::testing
