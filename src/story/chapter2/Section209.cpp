/*
 * Plays the ending in the park, where he finally says that he wants to part. The pages build up
 * slowly, frame by frame, to the sentence itself, then hold on a few frames while she argues, and
 * close with the blow and her voice in the dark. The section is marked as a bad end and has no
 * choice.
 */
#include "story/chapter2/Section209.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section209::Section209(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(209, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  // This ending brings its own text, advice to wait and see how things stand, where sections 203,
  // 204 and 212 call badEnd without one.
  kit.badEnd("她太爱我了，突然提分手，她根本接受不了。\n还是先看看情况再说吧。");
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(ME, "逛街之前，先去公园歇一会儿吧。");
  kit.page().frame(2).say(ZERL, "公园？嗯，也好！");
  kit.page().frame(2).say(NARRATION, "我们来到附近的公园，在长椅上坐了下来。");
  kit.page().frame(3).say(ZERL, "你看你看，那边的小狗好可爱！");
  kit.page().frame(3).say(ZERL, "啊，那朵云像不像兔子？");
  kit.page().frame(3).say(NARRATION, "她一个人说个不停，我却一句也接不上。");
  kit.page().frame(4).say(ZERL, "怎么啦？今天话好少哦。");
  kit.page().frame(4).say(NARRATION, "就是现在。再拖下去，就永远说不出口了。");
  kit.page().frame(4).fade();
  kit.page().frame(5).say(ME, "瑟兰娜，我有话要跟你说。");
  kit.page().frame(6).say(ZERL, "嗯？什么话？");
  kit.page().frame(6).say(ZERL, "难道是……求婚？");
  kit.page().frame(7).say(ME, "不是。");
  kit.page().frame(7).say(NARRATION, "我深深地吸了一口气。");
  kit.page().frame(8).say(ME, "我一直在想我们俩的事。");
  kit.page().frame(9).say(ZERL, "嗯嗯。");
  kit.page().frame(10).bgm(0).say(ME, "我们……分手吧。");
  // A page without text, which leaves a pause between his words and her first reaction.
  kit.page().frame(10);
  kit.page().frame(10).say(ZERL, "……诶？");
  kit.page().frame(10).say(ZERL, "你在说什么呀？我听不懂。");
  kit.page().frame(10).say(ME, "我是认真的。我们分手吧。");
  kit.page().frame(10).say(ZERL, "分手……？为什么？");
  kit.page().frame(10).say(ZERL, "我们刚才不是还好好的吗？");
  kit.page().frame(11).bgm(11).shake(4, 1).say(ZERL, "不要——！！我不要！！");
  kit.page().frame(11).say(NARRATION, "她的尖叫声响彻了整个公园。");
  // The picture goes back to frame 10 after two pages of screaming on frame 11, so frame numbers
  // do not simply rise through the script.
  kit.page().frame(10).say(ZERL, "骗人的吧？是骗人的吧？");
  kit.page().frame(10).say(ZERL, "你明明说过最喜欢我的！");
  kit.page().frame(12).say(NARRATION, "周围的人纷纷朝这边看了过来。");
  kit.page().frame(12).say(ME, "瑟兰娜，小声点……");
  kit.page().frame(12).say(ZERL, "为什么？为什么？为什么？");
  kit.page().frame(12).say(ZERL, "是我哪里做得不好吗？\n我改，我全都改！");
  kit.page().frame(12).say(NARRATION, "她抓着头发，嘴里不停地念叨着什么。");
  kit.page().frame(12).say(NARRATION, "我不知所措，只能望向四周围观的人。");
  kit.page().frame(12).say(ME, "大家都在看呢，我们先……");
  // Sound, shake and the change to track 0 share a page without text; the pain is told on the next
  // one.
  kit.page().frame(13).sleep(0.5).se(Main::hitSound, Main::soundTransform100).bgm(0).shake(10, 0.3);
  kit.page().frame(13).say(NARRATION, "头上突然传来一阵剧痛。");
  kit.page().frame(13).se(Main::standSound, Main::soundTransform100).say(NARRATION, "我的身体一歪，倒在了地上。");
  kit.page().frame(13).fade();
  // Track 1 and frame 14 begin together after the fade, so her last lines are set apart from the
  // scene in the park.
  kit.page().frame(14).bgm(1).say(ZERL, "……不会分手的。");
  kit.page().frame(14).say(ZERL, "我们永远都不会分开。");
  kit.page().frame(14).say(NARRATION, "模糊的意识中，传来她喃喃的低语。");
  kit.page().frame(14).say(ZERL, "呵呵……呵呵呵……");
  kit.page().frame(14).say(NARRATION, "那笑声，是我听到的最后的声音。");
}

}  // namespace veltrana
