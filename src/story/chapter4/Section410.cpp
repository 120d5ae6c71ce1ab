/*
 * Plays the bad end that follows the second answer of 409: he takes his suspicion back, then
 * mentions the phone himself. Its own pages end on frame 7 and the shared demand run finishes the
 * scene.
 */
#include "story/chapter4/Section410.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Runs.h"

namespace veltrana {

using namespace speaker;

Section410::Section410(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(410, main, gameScene, 6, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(6);
  kit.page().say(ME, "……应该是我的错觉吧。");
  kit.page().frame(2).say(ZERL, "嗯，就是你的错觉啦。");
  kit.page().frame(2).say(NARRATION, "可我还是忍不住多嘴了一句。");
  kit.page().frame(2).say(ME, "我还以为，你在找我的手机呢。");
  kit.page().frame(3).say(ZERL, "……手机？");
  kit.page().frame(3).say(ME, "啊、不，我就是随口一说……");
  kit.page().frame(4).say(ZERL, "你是不是有点被害妄想呀？");
  kit.page().frame(4).say(ME, "被害妄想……？");
  kit.page().frame(5).say(ZERL, "倒是你，\n为什么会觉得我在找你的手机呢？");
  kit.page().frame(5).say(ME, "为什么……");
  kit.page().frame(6).say(ZERL, "手机里是不是有什么不能让我看的东西？");
  kit.page().frame(7).say(ZERL, "呐，告诉我嘛。");
  // With firstFrame 8 the four lines stand on frames 8, 9, 9 and 10, and the blows on 11.
  chapter4::demandRun(kit, 8, {10, 7, 7, 5, 4, 2});
}

}  // namespace veltrana
