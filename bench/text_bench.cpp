#include <benchmark/benchmark.h>

#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextField.h"

namespace {

// A dialogue board screen: four lines of about 21 characters, two of them opening with a coloured name.
const std::string kBoardScreen =
    R"(<font color="#FF3399">瑟兰娜</font>：雨一直下个不停，我们还是先回去吧。<br>)"
    "她轻轻推开了门，走廊里一片安静，只有钟声。<br>"
    R"(<font color="#3399FF">阿尔文</font>：等一下，桌上的那封信是谁留下的？<br>)"
    "窗外的风吹动了窗帘，信纸在灯下微微发着光。";

void BM_DialogueBoardLayout(benchmark::State& state) {
  auto board = rt::make<rt::TextField>();
  rt::TextFormat format;
  format.size = 24;
  format.color = 0xFFFFFF;
  board->setDefaultTextFormat(format);
  board->setMultiline(true);
  board->setWidth(520);
  board->setHeight(140);
  board->setHtmlText(kBoardScreen);
  benchmark::DoNotOptimize(board->numLines());  // opens the font and fills the advance cache
  for (auto _ : state) {
    board->setHtmlText(kBoardScreen);
    benchmark::DoNotOptimize(board->numLines());
  }
}
BENCHMARK(BM_DialogueBoardLayout);

}  // namespace
