#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "core/Bg.h"
#include "runtime/library/Library.h"
#include "support/StoryLibrary.h"

namespace veltrana::testing {
namespace {

using Library = Story0Test;

TEST_F(Library, EveryNovelFrameIsDrawnAndCaptioned) {
  for (int n = 200; n <= 218; ++n) {
    auto section = read(n);
    if (!section->isNazoSection()) expectNovelFramesCaptioned(runtime->library(), *section);
  }
}

// Her living room seen towards the back stands in 201 and 202 as a picture, not as a view (a view hides itself).
TEST_F(Library, TheLivingRoomPictureStandsInTheFirstTwoSections) {
  for (int n : {201, 202}) {
    auto section = read(n);
    auto* picture = section->getChild<rt::MovieClip>("bg0");
    ASSERT_NE(picture, nullptr) << n;
    EXPECT_EQ(dynamic_cast<Bg*>(picture), nullptr) << n;
    EXPECT_TRUE(picture->visible) << n;
    const rt::SymbolDef* def = runtime->library().find("Room_ゼルリビング_2_奥側");
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(captionedFrame(*def, 1));
  }
}

// The symbol of each view and popup, as the room's clip places them.
const std::map<int, std::string> kViews = {
    {0, "Sec206Bg0"},   {100, "Sec206Bg100"}, {200, "Sec206Bg200"},     {10, "Sec206Bg10"},
    {20, "Sec206Bg20"}, {30, "Section206_Bg30"}, {210, "Sec206Bg210"}, {220, "Section206_Bg220"}};

TEST_F(Library, EveryTapAreaOfHerRoomLiesOverADrawnObjectClearOfTheControls) {
  const std::vector<int> kTaps = {0,   1,   2,   3,   4,   5,   6,   7,   8,   10,  20,  100,
                                  101, 102, 103, 200, 201, 202, 203, 204, 205, 210, 220};
  auto section = read(206);
  for (int index : kTaps) {
    // Views are numbered in hundreds and their popups in tens; tap k of view M is M + k.
    const int bgNo = index % 100 >= 10 ? index - index % 10 : index - index % 100;
    const Bg* view = section->getBg(bgNo);
    rt::DisplayObject* area = section->getTap(index);
    ASSERT_TRUE(view && area) << index;
    const rt::Rect r = area->getBounds(view);
    EXPECT_TRUE(clearOfControls(r, view->typeNo == Bg::TYPE_POPUP)) << index;
    const rt::SymbolDef* def = runtime->library().find(kViews.at(bgNo));
    ASSERT_NE(def, nullptr) << bgNo;
    EXPECT_TRUE(overCaptionedArt(*def, r)) << index;
  }
  int areas = 0;
  for (auto* t : section->tapArray) areas += t != nullptr;
  EXPECT_EQ(areas, static_cast<int>(kTaps.size())) << "no area beyond the table";
}

TEST_F(Library, TheAlbumAndTheHeadStandWhereTheirTapsChangeThem) {
  const std::map<int, std::vector<std::string>> kProps = {{0, {"ZERL_ALBUM"}}, {210, {"ZERL_HEAD"}}};
  auto section = read(206);
  for (const auto& [bgNo, symbol] : kViews) {
    const Bg* view = section->getBg(bgNo);
    ASSERT_NE(view, nullptr) << symbol;
    EXPECT_EQ(view->typeNo == Bg::TYPE_POPUP, bgNo % 100 != 0) << bgNo;
    auto it = kProps.find(bgNo);
    EXPECT_EQ(propKeys(*view), it == kProps.end() ? std::vector<std::string>{} : it->second) << bgNo;
  }
}

}  // namespace
}  // namespace veltrana::testing
