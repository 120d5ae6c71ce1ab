/*
 * Scripts the outcome of claiming a fall from the balcony. She first worries, then takes the story
 * apart: no injury, no noise, a long absence and unanswered calls. His silence counts as a
 * confession and she breaks up with him. The frame numbers climb from 2 to 10 with her mood, so a
 * page inserted between two others needs the frame of its neighbours.
 */
#include "story/chapter01/Section103.h"

#include "story/chapter01/CuteThingsHint.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section103::Section103(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(103, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd(CUTE_THINGS_HINT);
  kit.page().sleep(0.5).bgm(1);
  kit.page().say(ME, "我在阳台抽烟，脚一滑就摔下去了。");
  kit.page().say(IMA, "摔下去了！？你没事吧！？");
  kit.page().say(ME, "嗯，运气好，一点伤都没有。");
  kit.page().frame(2).say(IMA, "……一点伤都没有？");
  kit.page().frame(3).say(NARRATION, "她上上下下地打量着我。");
  kit.page().frame(3).say(ME, "对、对啊，下面正好是草地……");
  kit.page().frame(3).say(IMA, "可我一直在屋里，什么动静都没听到啊。");
  kit.page().frame(3).bgm(0).say(IMA, "而且从二楼摔下去，怎么可能一点事都没有？");
  kit.page().frame(4).say(NARRATION, "糟了，我完全没想到这一层。");
  kit.page().frame(4).say(ME, "是、是真的啦，我也觉得很不可思议……");
  kit.page().frame(4).say(IMA, "摔下去之后，为什么这么久才回来？");
  kit.page().frame(5).say(IMA, "给你打电话也不接。");
  kit.page().frame(5).say(IMA, "你到底去了哪里？和谁在一起？");
  kit.page().frame(5).say(ME, "……");
  kit.page().frame(5).say(IMA, "为什么不说话？我想听真话。");
  kit.page().frame(6).say(IMA, "……是去见别的女人了吧。");
  kit.page().frame(6).say(NARRATION, "我想否认，却一个字也说不出来。");
  kit.page().frame(6).say(NARRATION, "沉默，就等于承认了。");
  kit.page().frame(6).say(NARRATION, "她的眼眶一点点红了。");
  kit.page().frame(7).say(IMA, "我那么担心你，结果你却……");
  kit.page().frame(7).say(ME, "不是的，你听我说……");
  // A page with a picture and no line, a pause between his protest and her answer.
  kit.page().frame(7);
  kit.page().frame(7).say(IMA, "够了。我不想再听你的谎话了。");
  kit.page().frame(7).say(ME, "等等！");
  kit.page().frame(8).say(IMA, "我们分手吧。");
  kit.page().frame(8).say(NARRATION, "她甩开我的手，冲向门口。");
  kit.page().frame(9).say(IMA, "……骗子。");
  // The slammed door brings back track 1, the one the section opened with.
  kit.page().frame(10).bgm(1).say(NARRATION, "门砰地关上了。我一个人站在空荡荡的屋子里。");
  kit.page().frame(10).say(NARRATION, "一个谎言，换来的是最糟糕的结局。");
}

}  // namespace veltrana
