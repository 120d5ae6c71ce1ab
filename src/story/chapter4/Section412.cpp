/*
 * Plays the way on from 409 that isn't a bad end: her silence, the lies on both sides and his
 * decision to end things today. The constructor is the whole section, with no choice and no stored
 * fact. It closes as she offers the inner room, and 413 picks up from there.
 */
#include "story/chapter4/Section412.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"

namespace veltrana {

using namespace speaker;

Section412::Section412(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(412, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "……！吓我一跳。\n你怎么不声不响地盯着我看？\n……发生什么事了吗？");
  kit.page().frame(2).say(ZERL, "……没什么。");
  kit.page().frame(2).say(ME, "没什么的话，怎么一直不说话？");
  kit.page().frame(3).say(ZERL, "…………");
  kit.page().frame(3).say(ME, "瑟兰娜？");
  // Track 9 starts with her stubborn silence; 413 starts on the same track.
  kit.page().frame(3).bgm(9).say(NARRATION, "她抿着嘴，固执地一声不吭。");
  kit.page().frame(3).say(NARRATION, "这种时候的她，怎么问都没用。");
  kit.page().frame(3).say(ME, "到底怎么了？\n有什么事就跟我说嘛。");
  kit.page().frame(4).say(ZERL, "……找东西，不可以吗？");
  kit.page().frame(4).say(ME, "不是不可以。\n我只是想，你是不是丢了什么。");
  kit.page().frame(4).say(NARRATION, "——其实，我是在怀疑她。");
  kit.page().frame(4).say(NARRATION, "她刚才在翻的，说不定就是我的手机。");
  // Frame 5 stays for ten pages, up to the one where he says her name. The turn from her lie to
  // his decision rests on the text alone, so a change of picture number has to cover all ten.
  kit.page().frame(5).say(ZERL, "……嗯。丢了很重要的东西。");
  kit.page().frame(5).say(NARRATION, "她这么说着，却别开了视线。");
  kit.page().frame(5).say(NARRATION, "……是谎话。我一听就知道。");
  kit.page().frame(5).say(ME, "是吗……找到了吗？");
  kit.page().frame(5).say(ZERL, "还没有。");
  kit.page().frame(5).say(NARRATION, "她在骗我。我也在骗她。");
  kit.page().frame(5).say(NARRATION, "我们两个，到底在做什么啊。");
  kit.page().frame(5).say(NARRATION, "……这样下去不行。");
  kit.page().frame(5).say(NARRATION, "这段关系，必须在今天结束。");
  kit.page().frame(5).say(ME, "瑟兰娜。");
  kit.page().frame(6).say(ZERL, "嗯？");
  kit.page().frame(6).say(NARRATION, "我深深吸了一口气。");
  kit.page().frame(6).say(ME, std::string("我们在一起，也有") + chapter4::TOGETHER +
                                  "了吧。\n今天，我有很重要的话要跟你说。");
  kit.page().frame(7).say(ZERL, "……很重要的话？");
  kit.page().frame(8).say(ZERL, "……这样啊。屋里这么乱，真不好意思。\n我们去最里面的房间慢慢说吧。");
  kit.page().frame(8).say(ME, "最里面的房间……？");
  // The last page has no text, just a new frame and the fade that ends the scene.
  kit.page().frame(9).fade();
}

}  // namespace veltrana
