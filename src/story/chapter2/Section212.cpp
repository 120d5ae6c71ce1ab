/*
 * Plays the ending after a wrong answer: his excuse, her anger, his attempt to part and the blow.
 * It is marked as a bad end and has no choice.
 */
#include "story/chapter2/Section212.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section212::Section212(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(212, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(ZERL, "……哈？");
  kit.page().say(ME, "诶？不对吗？");
  kit.page().frame(2).say(ZERL, "不对哦。……你该不会想说，\n就差一点点吧？");
  kit.page().frame(2).say(ME, "就差一两个字而已嘛……");
  kit.page().frame(3).say(NARRATION, "她的表情一下子冷了下来。");
  kit.page().frame(3).say(ME, "对、对不起，是我记错了。");
  kit.page().frame(4).say(ZERL, "差一个字，就是完全不同的东西了。");
  kit.page().frame(5).say(ZERL, "你连这个都不懂吗？");
  kit.page().frame(5).say(ZERL, "我跟你说过好多次的。你根本就没在听。");
  kit.page().frame(5).say(ME, "我真的知道错了，原谅我吧。");
  kit.page().frame(5).say(ZERL, "不原谅。");
  kit.page().frame(5).say(ME, "瑟兰娜……其实我今天，\n是想跟你说分手的……");
  // Fade, sound and shake share a page without text right after he speaks of parting, so the blow
  // cuts him off.
  kit.page().frame(6).fade().se(Main::hitSound, Main::soundTransform100).bgm(0).shake(10, 0.3);
  kit.page().frame(7).se(Main::standSound, Main::soundTransform100).say(NARRATION, "我眼前一黑，倒在了路边。");
  // A silent page on the same frame, before her closing line.
  kit.page().frame(7);
  kit.page().frame(7).say(ZERL, "分手？我才不会让你说出那种话呢。");
}

}  // namespace veltrana
