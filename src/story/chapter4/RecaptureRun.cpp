/*
 * Appends the twelve shared pages of the blow and the waking to the caller's section, on seven
 * frames counted from baseFrame. With baseFrame 10 they use frames 10 to 16. A page added or
 * dropped here has to change PAGES too.
 */
#include "story/chapter4/RecaptureRun.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

void RecaptureRun::addTo(SectionKit& kit) const {
  const int b = baseFrame;
  // The line is kept in a variable so that the music stop can still be added to this same page.
  PageLine blow = kit.page().frame(b).fade().se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  if (musicOff) blow.bgm(0);
  kit.page().frame(b + 1).se(Main::standSound, Main::soundTransform100);
  kit.page().frame(b + 1);
  kit.page().frame(b + 1);
  kit.page().frame(b + 1).fade();
  kit.page().frame(b + 2).bgm(8).say(NARRATION, "醒来的时候，\n我正躺在冰冷的地板上。");
  kit.page().frame(b + 3).shake(wakeShake, 0.2).say(ME, "这里是……！");
  kit.page().frame(b + 3).say(NARRATION, "眼前是熟悉的铁栏。\n我又被关回了那间牢房。");
  kit.page().frame(b + 3).say(ZERL, "你醒啦？");
  kit.page().frame(b + 4).say(ME, "瑟兰娜……为什么……");
  kit.page().frame(b + 5).say(ZERL, "因为你又想从我身边逃走嘛。");
  kit.page().frame(b + 6).say(ZERL, "这一次，\n我绝对不会再让你逃走了哦。");
}

}  // namespace veltrana
