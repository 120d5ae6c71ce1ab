#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/render/Screenshot.h"
#include "frontend/render/StageRenderer.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "support/RuntimeFixture.h"

namespace frontend {
namespace {

constexpr long long kStagePixels = static_cast<long long>(rt::Stage::WIDTH) * rt::Stage::HEIGHT;

// A target that keeps its picture from frame to frame, as a window's does, with its own renderer.
class Target {
 public:
  Target()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, rt::Stage::WIDTH, rt::Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        stage_(std::make_unique<StageRenderer>(renderer_)) {}
  ~Target() {
    stage_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  StageRenderer& stage() { return *stage_; }
  void draw(rt::Runtime& runtime, const StageFit& fit = {}) { stage_->draw(runtime, fit); }
  std::vector<std::uint32_t> pixels() const {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
      out.insert(out.end(), row, row + surface_->w);
    }
    return out;
  }

 private:
  SurfacePtr surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<StageRenderer> stage_;
};

rt::ArtItem box(double x, double y, double w, double h, rt::Color fill) {
  rt::ArtItem item;
  item.rect = {x, y, w, h};
  item.fill = fill;
  return item;
}

std::shared_ptr<rt::Sprite> sprite(const rt::ArtItem& item) {
  auto s = rt::make<rt::Sprite>();
  s->graphics.edit().push_back(item);
  return s;
}

struct Scene {
  std::shared_ptr<rt::Sprite> back, middle, front, caption, scaled;
  std::shared_ptr<rt::TextField> field;
};

class RedrawTest : public rt::testing::RuntimeFixture {
 protected:
  // A backdrop, overlapping boxes (one see-through, one an ellipse with a ring), a caption too tall for its box,
  // a text field and a mirrored object, as the game's screens mix them.
  Scene build() {
    Scene s;
    s.back = sprite(box(0, 0, 640, 960, 0x203040));
    s.middle = sprite(box(100, 100, 200, 150, 0xC04020));
    rt::ArtItem veil = box(150, 150, 200, 100, 0x20C040);
    veil.fillAlpha = 0.5;
    s.front = sprite(veil);
    rt::ArtItem ring = box(20, 20, 60, 40, 0xE0E020);
    ring.shape = rt::ArtItem::Shape::Ellipse;
    ring.line = 0xFFFFFF;
    ring.lineWidth = 3;
    s.front->graphics.edit().push_back(ring);
    rt::ArtItem text = box(300, 500, 120, 20, 0x000000);
    text.caption = "一行写不下的说明文字\n第二行\n第三行";
    text.captionSize = 18;
    s.caption = sprite(text);
    s.field = rt::make<rt::TextField>();
    s.field->x = 60;
    s.field->y = 700;
    s.field->setWidth(300);
    s.field->setHeight(60);
    s.field->setText("还没到时间呢。");
    rt::ArtItem mark = box(0, 0, 40, 40, 0x8080FF);
    mark.caption = "镜";  // mirrored text is a flipped copy
    s.scaled = sprite(mark);
    s.scaled->x = 500;
    s.scaled->y = 800;
    s.scaled->scaleX = -1;
    for (const auto& child : {s.back, s.middle, s.front, s.caption, s.scaled}) stage().addChild(child);
    stage().addChild(s.field);
    return s;
  }
};

// Each change is drawn onto a target that holds the picture before it, and must come out as a fresh target
// drawing the whole stage; only what changed is drawn again, except where a scaled copy is touched. The same at
// a window's scale of 3/4, where text is drawn at the pixel size it takes there.
TEST_F(RedrawTest, AChangedFrameDrawnOnlyWhereItsCallsDifferIsTheWholeFrame) {
  struct Case {
    const char* what;
    std::function<void(Scene&, rt::Stage&)> change;
    bool whole;
  };
  const std::vector<Case> cases = {
      {"a box moves", [](Scene& s, rt::Stage&) { s.middle->x = 120; }, false},
      {"a see-through box fades", [](Scene& s, rt::Stage&) { s.front->alpha = 0.2; }, false},
      {"a colour changes under another box", [](Scene& s, rt::Stage&) { s.middle->graphics.edit()[0].fill = 0x2020C0; }, false},
      {"a box goes in between", [](Scene&, rt::Stage& st) { st.addChildAt(sprite(box(200, 120, 50, 50, 0xFFFFFF)), 2); }, false},
      {"a box goes", [](Scene& s, rt::Stage& st) { st.removeChild(s.middle.get()); }, false},
      {"an overflowing caption changes", [](Scene& s, rt::Stage&) { s.caption->graphics.edit()[0].caption = "换了\n几\n行字\n第四行"; }, false},
      {"a field's text changes", [](Scene& s, rt::Stage&) { s.field->setText("时间到了。"); }, false},
      {"the mirrored art moves", [](Scene& s, rt::Stage&) { s.scaled->y = 810; }, true},
      {"hidden", [](Scene& s, rt::Stage&) { s.caption->visible = false; }, false},
  };
  for (const StageFit& fit : {StageFit{}, StageFit::fit(480, 720)}) {
    const long long stagePixels = static_cast<long long>(fit.area().w) * fit.area().h;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at scale " + std::to_string(fit.scale));
      stage().removeChildren();
      Scene scene = build();
      Target kept;
      kept.draw(*runtime, fit);
      EXPECT_EQ(kept.stage().drawnPixels(), stagePixels) << "the first frame is drawn whole";
      c.change(scene, stage());
      kept.draw(*runtime, fit);
      Target fresh;
      fresh.draw(*runtime, fit);
      EXPECT_TRUE(kept.pixels() == fresh.pixels());
      if (c.whole)
        EXPECT_EQ(kept.stage().drawnPixels(), stagePixels);
      else
        EXPECT_LT(kept.stage().drawnPixels(), stagePixels / 4);
    }
  }
}

TEST_F(RedrawTest, NothingChangedDrawsNothingAndALostPictureIsDrawnWhole) {
  build();
  Target kept;
  kept.draw(*runtime);
  kept.draw(*runtime);
  EXPECT_EQ(kept.stage().drawnPixels(), 0);
  kept.stage().invalidate();
  EXPECT_FALSE(kept.stage().upToDate(*runtime, StageFit{}));
  kept.draw(*runtime);
  EXPECT_EQ(kept.stage().drawnPixels(), kStagePixels);
}

}  // namespace
}  // namespace frontend
