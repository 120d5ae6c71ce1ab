/*
 * Appends page runs to a kit that the caller owns. bathRun stands alone and opens with its own
 * sleep and music, while demandRun is placed at a frame the caller picks and ends by calling
 * strikeBlock.
 */
#include "story/chapter4/Chapter4Runs.h"

#include <cstddef>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana::chapter4 {

using namespace speaker;

void bathRun(SectionKit& kit) {
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ZERL, "衣服给你放在门口了哦～");
  kit.page().say(ZERL, "不用着急，慢慢泡吧～");
  kit.page().say(NARRATION, "门外传来瑟兰娜轻快的声音。");
  kit.page().say(ME, "嗯，谢谢。");
  kit.page().say(NARRATION, "……刚才她到底在找什么？");
  kit.page().frame(2).se(Main::dashSound, Main::soundTransform100);
  kit.page().frame(2).say(ME, "……差不多该出去了。");
  kit.page().frame(2).se(Main::bathSound2, Main::soundTransform100);
  kit.page().frame(2).fade();
  kit.page().frame(3);
  kit.page().frame(3).say(ME, "洗好了。谢谢你的衣服，瑟兰娜。");
}

void strikeBlock(SectionKit& kit, int frameNo, const StrikeShakes& shakes) {
  kit.page().frame(frameNo).sleep(3).se(Main::hitSound, Main::soundTransform100).shake(shakes[0], 0.3).bgm(0);
  // Volumes for the blows after the first: shakes[1] takes entry 0 and shakes[5] takes entry 4, so
  // shakes may hold six values at most.
  const rt::SoundTransform* const fading[] = {&Main::soundTransform200, &Main::soundTransform200,
                                              &Main::soundTransform150, &Main::soundTransform100,
                                              &Main::soundTransform50};
  for (std::size_t i = 1; i < shakes.size(); ++i)
    kit.page().frame(frameNo).sleep(1.5).se(Main::hitSound2, *fading[i - 1]).shake(shakes[i], 0.2);
}

// Takes up four frames: with firstFrame 4 the talk uses 4, 5 and 6, and every blow lands on 7.
void demandRun(SectionKit& kit, int firstFrame, const StrikeShakes& shakes) {
  kit.page().frame(firstFrame).say(NARRATION, "……我太心急了。\n这种时候，根本不该提手机的事。");
  kit.page().frame(firstFrame + 1).say(ZERL, "呐，把你的手机给我看看。");
  kit.page().frame(firstFrame + 1).say(ME, "……不行。");
  kit.page().frame(firstFrame + 2).bgm(0).say(ZERL, "是吗。\n那我待会儿再慢慢看好了。");
  strikeBlock(kit, firstFrame + 3, shakes);
}

}  // namespace veltrana::chapter4
