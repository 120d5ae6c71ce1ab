/*
 * Tells the bad end in which he runs from the café. The section's own pages cover the flight and
 * his silent apology, and the shared epilogue then adds the days at home.
 */
#include "story/chapter5/Section502.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section502::Section502(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(502, main, gameScene, 3, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(3);
  kit.page().say(NARRATION, "不行，我受不了了！");
  kit.page().se(Main::dashSound3, Main::soundTransform200).say(NARRATION, "我转过身，头也不回地冲向门口。");
  kit.page().frame(2).se(Main::bellSound, Main::soundTransform50).say(NARRATION, "门铃叮当一响，我冲到了街上。");
  kit.page().frame(3).se(Main::dashSound3, Main::soundTransform200).say(ZERL, "等等！你要去哪儿——！");
  kit.page().frame(3).say(NARRATION, "身后传来瑟兰娜的喊声。\n可我连回头的勇气都没有。");
  kit.page().frame(3).se(Main::dashSound3, Main::soundTransform200).say(NARRATION, "我只是拼命地跑，拼命地跑。");
  kit.page().frame(4).say(NARRATION, "对不起，瑟兰娜。\n对不起……");
  kit.page().frame(4).say(NARRATION, "我在心里一遍又一遍地，\n向她们两个道歉。");
  // This fade closes the flight and sets track 0; the epilogue needs it before its own wordless
  // page, and brings in track 1 itself.
  kit.page().frame(4).fade().bgm(0);
  cafe::shutInEpilogue(kit, 5);
}

}  // namespace veltrana
