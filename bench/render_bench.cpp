#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/render/Screenshot.h"
#include "frontend/render/StageRenderer.h"
#include "runtime/Runtime.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace {

const std::string kDialogue =
    R"(<font color="#FF3399">美咲</font>：雨一直下个不停，我们还是先回去吧。<br>)"
    "她轻轻推开了门，走廊里一片安静，只有钟声。<br>"
    R"(<font color="#3399FF">我</font>：等一下，桌上的那封信是谁留下的？<br>)"
    "窗外的风吹动了窗帘，信纸在灯下微微发着光。";

rt::ArtItem box(rt::Rect rect, rt::Color fill, const char* caption, double fillAlpha = 1) {
  rt::ArtItem item;
  item.rect = rect;
  item.fill = fill;
  item.fillAlpha = fillAlpha;
  item.caption = caption;
  return item;
}

// A busy room: a full-screen picture, 40 props (some see-through, some round, some outlined) and the
// dialogue board with four lines.
void buildBusyFrame(rt::Stage& stage) {
  auto room = rt::make<rt::Sprite>();
  room->graphics.edit().push_back(box({0, 0, 640, 960}, 0x2A3344, "卧室（夜）：床、书桌、窗帘和台灯"));
  for (int i = 0; i < 40; ++i) {
    auto prop = rt::make<rt::Sprite>();
    prop->x = 20 + (i % 5) * 120;
    prop->y = 60 + (i / 5) * 90;
    rt::ArtItem item = box({0, 0, 110, 80}, 0x8855AA + static_cast<rt::Color>(i) * 0x030201, "道具", i % 3 ? 1 : 0.6);
    if (i % 4 == 0) item.shape = rt::ArtItem::Shape::Ellipse;
    if (i % 2 == 0) item.line = 0xFFFFFF;
    prop->graphics.edit().push_back(item);
    if (i % 7 == 0) prop->alpha = 0.5;
    room->addChild(prop);
  }
  auto board = rt::make<rt::Sprite>();
  board->y = 760;
  board->graphics.edit().push_back(box({0, 0, 640, 200}, 0x000000, "", 0.7));
  auto text = rt::make<rt::TextField>();
  text->x = 40;
  text->y = 20;
  text->setMultiline(true);
  text->setWidth(560);
  text->setHeight(160);
  rt::TextFormat format;
  format.size = 24;
  format.color = 0xFFFFFF;
  text->setDefaultTextFormat(format);
  text->setHtmlText(kDialogue);
  board->addChild(text);
  room->addChild(board);
  stage.addChild(room);
}

// Frames of that room through the software renderer onto a window-format surface of the stage's size, as
// screenshots and the window at scale 1 draw it; `change` runs before each.
template <class Change>
void drawFrames(benchmark::State& state, Change change) {
  rt::RuntimeConfig config;
  config.clock = std::make_unique<rt::VirtualClock>();
  config.saveDir = "/tmp/veltrana-render-bench";
  rt::Runtime runtime(std::move(config));
  buildBusyFrame(runtime.stage());
  frontend::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  {
    frontend::StageRenderer stage(renderer);
    stage.draw(runtime, {});  // fills the texture caches, as the first frame of a scene does
    for (auto _ : state) {
      change(runtime.stage(), stage);
      stage.draw(runtime, {});
      SDL_RenderFlush(renderer);
    }
  }
  SDL_DestroyRenderer(renderer);
}

// The whole room drawn, as after a change of scene or a resize.
void BM_BusyFrameSoftware(benchmark::State& state) {
  drawFrames(state, [](rt::Stage&, frontend::StageRenderer& stage) { stage.invalidate(); });
}
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One prop moving a pixel up and down in the room: drawn again only where it was and is.
void BM_OnePropMovingSoftware(benchmark::State& state) {
  drawFrames(state, [](rt::Stage& stage, frontend::StageRenderer&) {
    auto& room = static_cast<rt::DisplayObjectContainer&>(*stage.children().front());
    rt::DisplayObject& prop = *room.children()[12];
    prop.y = prop.y == 300 ? 301 : 300;
  });
}
BENCHMARK(BM_OnePropMovingSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
