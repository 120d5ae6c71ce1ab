/*
 * Draws small stages off screen and checks single pixels, or the brightest value in a rectangle,
 * against results worked out by hand. Tests that need one picture build the stage and call shoot,
 * which captures the stage as it stands. Tests about caching or repeated frames keep a
 * StageRenderer over their own surface, and must destroy it before the SDL_Renderer it draws with.
 * Changing a box's place or size means working out its probes again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Pixels.h"
#include "frontend/render/Screenshot.h"
#include "frontend/render/StageRenderer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/net/WebViews.h"
#include "runtime/text/TextField.h"
#include "support/RuntimeFixture.h"

namespace frontend {
namespace {

using picture::brightest;
using picture::pixelAt;
using picture::Rgb;

// The rectangle starts at the sprite's own origin and the position goes into x and y, so scaling
// and mirroring act about the box's corner. A zero size gives a bare parent that passes on alpha,
// scale or colour.
std::shared_ptr<rt::Sprite> boxSprite(double x, double y, double w, double h, rt::Color fill) {
  auto s = rt::make<rt::Sprite>();
  s->x = x;
  s->y = y;
  rt::ArtItem item;
  item.rect = {0, 0, w, h};
  item.fill = fill;
  s->graphics.edit().push_back(item);
  return s;
}

class RenderTest : public rt::testing::RuntimeFixture {
 protected:
  // EXPECT is used because ASSERT cannot stand in a function that returns a value; after a failed
  // capture the null surface still reaches the caller.
  SurfacePtr shoot() {
    SurfacePtr s = Screenshot::capture(*runtime);
    EXPECT_TRUE(s);
    return s;
  }
  // A black box with a white caption of `size`, drawn.
  SurfacePtr shootCaption(const rt::Rect& box, const char* caption, double size) {
    auto b = boxSprite(box.x, box.y, box.width, box.height, 0x000000);
    b->graphics.edit()[0].caption = caption;
    b->graphics.edit()[0].captionColor = 0xFFFFFF;
    b->graphics.edit()[0].captionSize = size;
    stage().addChild(b);
    return shoot();
  }
};

TEST_F(RenderTest, TheTreeIsDrawnWithAlphaTransformsScaleAndOrder) {
  struct Probe {
    int x, y;
    Rgb expected;
  };
  struct Case {
    const char* what;
    std::function<void(rt::Stage&)> build;
    std::vector<Probe> probes;
  };
  const Rgb black{0, 0, 0}, red{255, 0, 0}, green{0, 255, 0};
  const Case cases[] = {
      {"an opaque box covers its rectangle only",
       [](rt::Stage& s) { s.addChild(boxSprite(10, 10, 100, 50, 0xFF0000)); },
       {{10, 10, red}, {109, 59, red}, {110, 30, black}, {50, 60, black}, {9, 9, black}}},
      {"alpha multiplies down the tree",
       [](rt::Stage& s) {
         // 255 × 0.5 × 0.5 = 63.75, which rounds to 64 over the black ground.
         auto parent = boxSprite(0, 0, 0, 0, 0);
         parent->alpha = 0.5;
         auto child = boxSprite(0, 0, 100, 100, 0xFFFFFF);
         child->alpha = 0.5;
         parent->addChild(child);
         s.addChild(parent);
       },
       {{50, 50, {64, 64, 64}}}},
      {"fill alpha multiplies with the object's",
       [](rt::Stage& s) {
         auto b = boxSprite(0, 0, 100, 100, 0xFFFFFF);
         b->graphics.edit()[0].fillAlpha = 0.5;
         b->alpha = 0.5;
         s.addChild(b);
       },
       {{50, 50, {64, 64, 64}}}},
      {"an invisible parent hides its subtree",
       [](rt::Stage& s) {
         auto parent = boxSprite(0, 0, 0, 0, 0);
         parent->visible = false;
         parent->addChild(boxSprite(0, 0, 100, 100, 0xFF0000));
         s.addChild(parent);
       },
       {{50, 50, black}}},
      {"scale nests: each child's position and size go through every ancestor's scale",
       [](rt::Stage& s) {
         // The child's corner lies at 100 + 10 × 2 = 120 and its side is 10 × 2 × 2 = 40, so it
         // covers 120 up to 160; the probes sit just inside and outside.
         auto parent = boxSprite(100, 100, 0, 0, 0);
         parent->scaleX = parent->scaleY = 2;
         auto child = boxSprite(10, 10, 10, 10, 0xFF0000);
         child->scaleX = child->scaleY = 2;
         parent->addChild(child);
         s.addChild(parent);
       },
       {{121, 121, red}, {159, 159, red}, {118, 130, black}, {161, 130, black}}},
      {"a mirrored child still draws",
       [](rt::Stage& s) {
         // Mirrored about x = 200, the box covers 150 to 200; the second probe looks where it
         // would lie unmirrored.
         auto b = boxSprite(200, 100, 50, 50, 0x00FF00);
         b->scaleX = -1;
         s.addChild(b);
       },
       {{175, 125, green}, {225, 125, black}}},
      {"children draw over their parent's art, later siblings over earlier ones",
       [](rt::Stage& s) {
         auto parent = boxSprite(0, 0, 100, 100, 0xFF0000);
         parent->addChild(boxSprite(0, 0, 50, 100, 0x0000FF));
         parent->addChild(boxSprite(25, 0, 50, 100, 0x00FF00));
         s.addChild(parent);
       },
       {{10, 50, {0, 0, 255}}, {60, 50, green}, {90, 50, red}}},
      {"colour multipliers and offsets apply, nested",
       [](rt::Stage& s) {
         // From 0x80 = 128: red is 128 × 0 = 0 through the parent, green 128 × 0.5 = 64, and blue
         // 128 + 100 = 228.
         auto parent = boxSprite(0, 0, 0, 0, 0);
         parent->colorTransform.edit().redMultiplier = 0;
         auto child = boxSprite(0, 0, 100, 100, 0x808080);
         child->colorTransform.edit().blueOffset = 100;
         child->colorTransform.edit().greenMultiplier = 0.5;
         parent->addChild(child);
         s.addChild(parent);
       },
       {{50, 50, {0, 64, 228}}}},
      {"alpha 0 hides a subtree even with an alpha offset below",
       [](rt::Stage& s) {
         // Offsets are added after multiplying, so 0 + 255 would come out opaque if the child's
         // offset had the last word. The parent's zero has to win.
         auto parent = boxSprite(0, 0, 0, 0, 0);
         parent->alpha = 0;
         auto child = boxSprite(0, 0, 100, 100, 0xFFFFFF);
         child->colorTransform.edit().alphaOffset = 255;
         parent->addChild(child);
         s.addChild(parent);
       },
       {{50, 50, black}}},
      {"an ellipse fills its middle and leaves its corners",
       [](rt::Stage& s) {
         auto e = boxSprite(0, 0, 200, 100, 0xFF0000);
         e->graphics.edit()[0].shape = rt::ArtItem::Shape::Ellipse;
         s.addChild(e);
       },
       {{100, 50, red}, {5, 50, red}, {3, 3, black}, {196, 96, black}}},
      {"a zoomed ellipse shows the part that lies on the stage",
       [](rt::Stage& s) {
         // The circle becomes 2000 across, with its centre at (1000, 1000). The point (300, 300)
         // is about 990 from it and filled; (150, 150) is about 1202 away, beyond the radius of
         // 1000.
         auto e = boxSprite(0, 0, 500, 500, 0xFF0000);
         e->graphics.edit()[0].shape = rt::ArtItem::Shape::Ellipse;
         e->scaleX = e->scaleY = 4;
         s.addChild(e);
       },
       {{600, 900, red}, {300, 300, red}, {10, 10, black}, {150, 150, black}}},
      {"an outline is centred on the edge and leaves the middle empty",
       [](rt::Stage& s) {
         // The fill is reset because a fill of 0 would be black paint, not an absent one. A
         // 4-pixel line around x = 100 covers 98 to 101, so 96 and 104 stay black.
         auto b = boxSprite(100, 100, 100, 100, 0);
         b->graphics.edit()[0].fill.reset();
         b->graphics.edit()[0].line = 0x00FF00;
         b->graphics.edit()[0].lineWidth = 4;
         s.addChild(b);
       },
       {{98, 150, green}, {101, 150, green}, {150, 99, green}, {150, 150, black}, {96, 150, black}, {104, 150, black}}},
      {"a clip's frame art is drawn over the art its code drew",
       [](rt::Stage& s) {
         // The frame art is the red "Picture" symbol passed to start below, 100 wide; the green is
         // 200 wide, so its right half stays visible.
         auto clip = rt::make<rt::MovieClip>("Picture");
         rt::ArtItem under;
         under.rect = {0, 0, 200, 100};
         under.fill = 0x00FF00;
         clip->graphics.edit().push_back(under);
         s.addChild(clip);
       },
       {{50, 50, red}, {150, 50, green}}},
      {"nothing is drawn off the stage and absurd sizes do no harm",
       [](rt::Stage& s) {
         // The strip spans the stage's width but ends far above it. The ellipse's 1e30 does not
         // fit an int, so it must be limited before it is converted to pixels.
         s.addChild(boxSprite(-1e9, -1e9, 2e9, 10, 0xFF0000));
         auto huge = boxSprite(0, 300, 1e30, 1e30, 0x00FF00);
         huge->graphics.edit()[0].shape = rt::ArtItem::Shape::Ellipse;
         s.addChild(huge);
       },
       {{320, 200, black}}},
  };
  for (const Case& c : cases) {
    // Restarting keeps the previous case's boxes out of the picture, which the black probes depend
    // on.
    start(R"({"symbols": {"Picture": {"art": [{"box": [0, 0, 100, 100], "fill": "#FF0000"}]}}})");
    c.build(stage());
    SurfacePtr shot = shoot();
    ASSERT_TRUE(shot);
    for (const Probe& p : c.probes)
      EXPECT_TRUE(pixelAt(*shot, p.x, p.y).near(p.expected, 2))
          << c.what << ": at (" << p.x << ", " << p.y << ") " << pixelAt(*shot, p.x, p.y) << " instead of " << p.expected;
  }
}

class TextRenderTest : public RenderTest {
 protected:
  // The returned reference outlives the local pointer because the stage holds the field; it must
  // not be used once the field is taken off the stage.
  rt::TextField& field(const std::string& markup, double w = 400, double h = 200) {
    auto f = rt::make<rt::TextField>();
    f->x = 20;
    f->y = 20;
    f->setMultiline(true);
    f->setWidth(w);
    f->setHeight(h);
    rt::TextFormat format;
    format.size = 40;
    format.color = 0xFFFFFF;
    f->setDefaultTextFormat(format);
    f->setHtmlText(markup);
    stage().addChild(f);
    return *f;
  }
  // The rectangle of a run on the stage.
  static SDL_Rect runBox(const rt::TextField& f, int line, int run) {
    const rt::TextLine& l = f.layout().lines.at(line);
    const rt::TextRun& r = l.runs.at(run);
    // Subtracting the scroll offset gives the place where the line shows now. This holds for an
    // unscaled field placed directly on the stage.
    return {static_cast<int>(f.x + r.x), static_cast<int>(f.y + l.y - f.scrollOffset()), static_cast<int>(r.width),
            static_cast<int>(l.height)};
  }
};

TEST_F(TextRenderTest, RunsTakeTheirMarkupColour) {
  rt::TextField& f = field("<font color=\"#FF0000\">红色</font><font color=\"#00FF00\">绿色</font>");
  SurfacePtr shot = shoot();
  // The second argument of brightest picks the channel: 0 red, 1 green, 2 blue. The limits 200 and
  // 40 leave room for anti-aliased strokes.
  const SDL_Rect redRun = runBox(f, 0, 0), greenRun = runBox(f, 0, 1);
  EXPECT_GT(brightest(*shot, 0, redRun), 200);
  EXPECT_LT(brightest(*shot, 1, redRun), 40);
  EXPECT_GT(brightest(*shot, 1, greenRun), 200);
  EXPECT_LT(brightest(*shot, 0, greenRun), 40);
}

TEST_F(TextRenderTest, TextTakesTheColourTransformAndAlpha) {
  rt::TextField& f = field("白色的字");
  f.colorTransform.edit().redMultiplier = 0;
  f.colorTransform.edit().blueMultiplier = 0;
  f.alpha = 0.5;
  SurfacePtr shot = shoot();
  const SDL_Rect run = runBox(f, 0, 0);
  EXPECT_EQ(brightest(*shot, 0, run), 0);
  EXPECT_NEAR(brightest(*shot, 1, run), 128, 3);
}

TEST_F(TextRenderTest, TextIsClippedToItsBoxAndScrolls) {
  rt::TextField& f = field(
      "<font color=\"#FF0000\">第一行</font><br><font color=\"#00FF00\">第二行</font><br>"
      "<font color=\"#0000FF\">第三行</font>",
      400, 60);
  ASSERT_EQ(f.numLines(), 3);
  // Taken while nothing is scrolled, so it marks the first visible row; after scrolling, the
  // second line is expected in this same rectangle.
  const SDL_Rect top = runBox(f, 0, 0);
  const SDL_Rect below{0, static_cast<int>(f.y + 60), 640, 300};
  SurfacePtr shot = shoot();
  EXPECT_GT(brightest(*shot, 0, top), 200);
  EXPECT_EQ(brightest(*shot, 1, below) + brightest(*shot, 2, below), 0) << "lines beyond the box are not drawn";

  f.setScrollV(2);
  shot = shoot();
  EXPECT_GT(brightest(*shot, 1, top), 200) << "the second line moves to the top";
  EXPECT_EQ(brightest(*shot, 0, {0, 0, 640, 960}), 0) << "the first line is scrolled out of the box";
  EXPECT_EQ(brightest(*shot, 2, below), 0);

  f.setScrollV(1);
  const rt::TextLine& second = f.layout().lines.at(1);
  // The new height ends halfway down the second line. The reference into the layout is read before
  // setHeight runs and not used afterwards, when the layout may have been rebuilt.
  f.setHeight(rt::kTextGutter + second.y + second.height / 2);
  shot = shoot();
  EXPECT_GT(brightest(*shot, 0, top), 200);
  EXPECT_EQ(brightest(*shot, 1, {0, 0, 640, 960}), 0) << "a line the box would cut is not drawn";
}

TEST_F(RenderTest, CaptionsAreCentredInTheirBox) {
  // The box's centre is (250, 150), so a glyph of size 40 takes up about 230 to 270 across. Strips
  // on both sides must stay empty, which catches a caption aligned to an edge.
  SurfacePtr shot = shootCaption({100, 100, 300, 100}, "中", 40);
  EXPECT_GT(brightest(*shot, 0, {230, 130, 40, 40}), 200);
  EXPECT_EQ(brightest(*shot, 0, {100, 100, 120, 100}), 0);
  EXPECT_EQ(brightest(*shot, 0, {280, 100, 120, 100}), 0);
}

TEST_F(RenderTest, ACaptionWiderThanItsBoxWrapsInsideIt) {
  // Eleven full-width characters at size 20 need about 220 pixels, but the box has 120. Centred
  // vertically, the wrapped lines lie on both sides of y = 160.
  SurfacePtr shot = shootCaption({100, 100, 120, 120}, "一二三四五六七八九十。", 20);
  EXPECT_EQ(brightest(*shot, 0, {0, 0, 100, 960}), 0) << "nothing left of the box";
  EXPECT_EQ(brightest(*shot, 0, {220, 0, 420, 960}), 0) << "nothing right of the box";
  EXPECT_GT(brightest(*shot, 0, {100, 100, 120, 60}), 200) << "the first line, above the middle";
  EXPECT_GT(brightest(*shot, 0, {100, 160, 120, 60}), 200) << "the rest, below it";
}

TEST_F(RenderTest, WebViewsShowOverTheStageWhereTheyLie) {
  stage().addChild(boxSprite(0, 0, 640, 960, 0x0000FF));
  auto banner = runtime->webViews().create();
  banner->setViewPort({0, 860, 640, 100});
  auto hidden = runtime->webViews().create();
  hidden->setViewPort({0, 2000, 640, 100});
  SurfacePtr shot = shoot();
  EXPECT_TRUE(pixelAt(*shot, 5, 900).near({0xF2, 0xF2, 0xF2}, 2)) << pixelAt(*shot, 5, 900);
  EXPECT_TRUE(pixelAt(*shot, 5, 850).near({0, 0, 255}, 2));
  banner->dispose();
  shot = shoot();
  EXPECT_TRUE(pixelAt(*shot, 5, 900).near({0, 0, 255}, 2)) << "a disposed view is gone";
}

TEST_F(RenderTest, BandsStayDarkAndTheStageFitsTheTarget) {
  // The box reaches 100 units past each side of the stage, 62.5 pixels at this scale, so it would
  // paint into the bands if drawing were not clipped.
  stage().addChild(boxSprite(-100, 0, 840, 960, 0xFF0000));
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  {
    // The inner scope ends the StageRenderer before SDL_DestroyRenderer, because its cached
    // textures belong to that renderer.
    StageRenderer draw(renderer);
    const StageFit fit = StageFit::fit(800, 600);
    draw.draw(*runtime, fit);
    // SDL may queue drawing commands; presenting runs them, so the surface holds the picture
    // before its pixels are read.
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyRenderer(renderer);
  // 600 / 960 = 0.625: the stage is 400 wide, centred with 200-pixel bands.
  EXPECT_TRUE(pixelAt(*target, 199, 300).near({0, 0, 0}, 0));
  EXPECT_TRUE(pixelAt(*target, 200, 300).near({255, 0, 0}, 0));
  EXPECT_TRUE(pixelAt(*target, 599, 300).near({255, 0, 0}, 0));
  EXPECT_TRUE(pixelAt(*target, 600, 300).near({0, 0, 0}, 0));
}

TEST_F(RenderTest, TheTextureCacheStaysBoundedAsTextChanges) {
  auto f = rt::make<rt::TextField>();
  stage().addChild(f);
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  {
    StageRenderer draw(renderer);
    f->setText("同一句话");
    draw.draw(*runtime, {});
    const std::size_t once = draw.cache().size();
    draw.draw(*runtime, {});
    EXPECT_EQ(draw.cache().size(), once) << "the same text is drawn from the cache";
    for (int i = 0; i < 2 * static_cast<int>(TextureCache::kDefaultMaxAge); ++i) {
      f->setText("第" + std::to_string(i) + "句");
      draw.draw(*runtime, {});
    }
    // The loop drew twice kDefaultMaxAge different texts. What may remain is one texture for each
    // of the last kDefaultMaxAge frames and the one just drawn.
    EXPECT_LE(draw.cache().size(), TextureCache::kDefaultMaxAge + 1);
  }
  SDL_DestroyRenderer(renderer);
}

// A renderer over a software target of the stage's size, for tests that draw more than once.
class TargetTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    target.reset(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_RGBA32));
    renderer = SDL_CreateSoftwareRenderer(target.get());
    draw = std::make_unique<StageRenderer>(renderer);
  }
  void TearDown() override {
    // Reverse of the set-up order: the StageRenderer's textures need the renderer, and the
    // renderer needs the surface, which its smart pointer frees later.
    draw.reset();
    SDL_DestroyRenderer(renderer);
    RenderTest::TearDown();
  }

  SurfacePtr target;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<StageRenderer> draw;
};

TEST_F(TargetTest, ThePictureIsUpToDateUntilTheStageItsPlaceOrAPanelChanges) {
  auto box = boxSprite(0, 0, 100, 100, 0xFF0000);
  stage().addChild(box);
  EXPECT_FALSE(draw->upToDate(*runtime, {})) << "nothing drawn yet";
  draw->draw(*runtime, {});
  EXPECT_TRUE(draw->upToDate(*runtime, {}));
  frame(3);
  EXPECT_TRUE(draw->upToDate(*runtime, {})) << "frames that change nothing";

  struct Case {
    const char* what;
    std::function<void()> change;
    StageFit fit;
  };
  auto view = runtime->webViews().create();
  const Case cases[] = {
      {"a move", [&] { box->x = 5; }, {}},
      {"the target resized", [] {}, StageFit::fit(480, 480)},
      {"a web view placed on the stage", [&] { view->setViewPort({0, 860, 640, 100}); }, {}},
      {"the web view moved", [&] { view->setViewPort({0, 800, 640, 100}); }, {}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_FALSE(draw->upToDate(*runtime, c.fit)) << c.what;
    draw->draw(*runtime, c.fit);
    EXPECT_TRUE(draw->upToDate(*runtime, c.fit)) << c.what;
    // Back to the default fit, so that the case after the resize is out of date through its own
    // change and not through a different fit. The cases share one box and one view and build on
    // each other.
    draw->draw(*runtime, {});
  }
}

TEST_F(TargetTest, WhatLiesUnderAnOpaqueBoxOverTheWholeStageIsNotDrawn) {
  auto room = boxSprite(0, 0, 640, 960, 0x2A3344);
  // The caption gives away drawing under the cover: rendering it puts a texture into the cache,
  // while plain boxes put none there.
  room->graphics.edit()[0].caption = "卧室";
  stage().addChild(room);
  auto cover = boxSprite(-10, -10, 660, 980, 0x000000);
  stage().addChild(cover);
  draw->draw(*runtime, {});
  EXPECT_EQ(draw->cache().size(), 0u) << "the covered caption was not rendered";
  EXPECT_TRUE(pixelAt(*target, 320, 480).near({0, 0, 0}, 0));

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each change undoes the one before, so one condition fails at a time: first opacity, then
  // coverage, with columns 0 to 9 left open, then shape, as the ellipse leaves the stage's corners
  // open.
  const Case cases[] = {
      {"a see-through cover", [&] { cover->alpha = 0.99; }},
      {"a cover short of the stage", [&] { cover->alpha = 1, cover->x = 10; }},
      {"a round cover", [&] { cover->x = -10, cover->graphics.edit()[0].shape = rt::ArtItem::Shape::Ellipse; }},
  };
  for (const Case& c : cases) {
    c.change();
    // Emptied first, so that an entry found afterwards comes from this frame.
    draw->cache().clear();
    draw->draw(*runtime, {});
    EXPECT_GT(draw->cache().size(), 0u) << c.what << ": what shows under it is drawn";
  }
}

}  // namespace
}  // namespace frontend
