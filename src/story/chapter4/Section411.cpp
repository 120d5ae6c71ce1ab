/*
 * Plays the bad end that follows the third answer of 409, his direct question, and lets the shared
 * demand run finish it.
 */
#include "story/chapter4/Section411.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Runs.h"

namespace veltrana {

using namespace speaker;

Section411::Section411(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(411, main, gameScene, 6, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(6);
  kit.page().say(ME, "你刚才是在找我的手机吧？");
  kit.page().say(ZERL, "……诶？");
  kit.page().say(ZERL, "才没有呢。");
  kit.page().frame(2).say(ZERL, "再说了，这里是我家。\n在自己家里找东西，有什么不可以？");
  kit.page().frame(2).say(ME, "那你在找什么？");
  kit.page().frame(3).say(ZERL, "不告诉你～");
  kit.page().frame(3).say(NARRATION, "她脸上在笑，眼里却没有半点笑意。");
  kit.page().frame(4).say(ZERL, "倒是你，\n为什么那么在意自己的手机呢？");
  // firstFrame is 4, the frame already showing, so the picture holds into the run; its lines use
  // 4, 5, 5 and 6, the blows 7.
  chapter4::demandRun(kit, 4, {10, 7, 6, 5, 4, 2});
}

}  // namespace veltrana
