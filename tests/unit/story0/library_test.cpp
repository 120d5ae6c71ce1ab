/*
 * Checks that the built symbols of sections 0 to 18 hold what the story code expects of them:
 * captioned frames for the pages, tap areas and props in the two rooms, and two animations with a
 * fixed length. Sections are built with read() and inspected without being played. The last test
 * is the exception, as it puts its section on the stage so that frames advance the effect.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "Story0Test.h"
#include "support/StoryLibrary.h"
#include "core/Bg.h"
#include "core/Room.h"
#include "runtime/library/Library.h"
#include "story/chapter01/InterphoneEffect.h"
#include "story/chapter01/Sec1Bg20.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

// Every frame a page shows has a captioned picture.
TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n = 0; n <= 18; ++n) {
    auto section = read(n);
    if (section->isNazoSection()) continue;
    // Pages find their art by name: section n draws from the symbol "Section" plus n, and a page's
    // frameNo must not exceed that symbol's frame count.
    const rt::SymbolDef* def = runtime->library().find("Section" + std::to_string(n));
    ASSERT_NE(def, nullptr) << n;
    for (const Page& p : section->pageVector) {
      ASSERT_LE(p.frameNo, def->frames) << n << " page " << p.pageNo;
      EXPECT_TRUE(captionedFrame(*def, p.frameNo)) << n << " frame " << p.frameNo;
    }
  }
}

struct RoomLayout {
  int sctNo;
  std::vector<int> taps;
  std::map<int, std::vector<std::string>> props;  // view: the flag keys of the props it holds
};

TEST_F(Library, EveryTapAreaLiesOverItsViewClearOfTheControls) {
  const RoomLayout kRooms[] = {
      {1, {0, 10, 11, 12, 100, 101}, {{0, {"INTERPHONE"}}, {10, {"INTERPHONE"}}, {100, {"PENSTAND"}}}},
      {6, {0, 1, 2, 3}, {{0, {"PLANTER", "SRIPPA"}}}},
  };
  for (const RoomLayout& room : kRooms) {
    auto section = read(room.sctNo);
    for (int index : room.taps) {
      // Tap 101 gives 101 - 1 = 100 and tap 12 gives 12 - 2 = 10, so a view number has to be a
      // multiple of ten.
      const Bg* view = section->getBg(index - index % 10);  // tap k of view M is M + k
      rt::DisplayObject* area = section->getTap(index);
      ASSERT_TRUE(view && area) << room.sctNo << " tap " << index;
      // The bounds are taken in the view's own coordinates, and the helper is told whether the
      // view is a popup.
      EXPECT_TRUE(clearOfControls(area->getBounds(view), view->typeNo == Bg::TYPE_POPUP)) << room.sctNo << " tap " << index;
    }
    for (const auto& [bgNo, keys] : room.props) {
      EXPECT_EQ(propKeys(*section->getBg(bgNo)), keys) << room.sctNo << " view " << bgNo;
    }
  }
}

TEST_F(Library, TheMonitorPopupRunsToItsCallbackAndCoversTheRoom) {
  auto section = read(1);
  auto* monitor = dynamic_cast<Sec1Bg20*>(section->getBg(20));
  ASSERT_NE(monitor, nullptr);
  // The popup must be at least END_FRAME long, or playback would never reach the frame that the
  // story waits for.
  EXPECT_GE(monitor->totalFrames(), Sec1Bg20::END_FRAME);
  EXPECT_EQ(monitor->currentFrame(), 1);
  EXPECT_FALSE(monitor->isPlaying());
  const rt::Rect r = monitor->getBounds(monitor);
  EXPECT_TRUE(r.x <= 0 && r.y <= 0 && r.width >= 640 && r.height >= 960);
  for (int bgNo : {0, 10, 20, 30, 100}) EXPECT_NE(section->getBg(bgNo), nullptr) << bgNo;
}

TEST_F(Library, TheRingingIntercomShowsFromItsSecondFrameAndHoldsItsLast) {
  auto section = read(0);
  auto* effect = section->getChild<InterphoneEffect>("interphone_effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->visible);
  // Until here the effect is hidden. It has to be on the stage for frame() to move it.
  runtime->stage().addChild(section);
  frame();
  EXPECT_TRUE(effect->visible);
  // Five frames more than the effect has prove that it stops at the end instead of looping.
  frame(InterphoneEffect::LAST_FRAME + 5);
  EXPECT_EQ(effect->currentFrame(), InterphoneEffect::LAST_FRAME);
  EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
}  // namespace veltrana::testing
