/*
 * Plays the evening in which the hidden disc stays hidden and the couple watch a film together.
 * The constructor adds the pages in order, marks the section as a chapter end and offers no
 * choice. The film's plot mirrors his own position, which is why her remarks about the man in it
 * make him nervous.
 */
#include "story/chapter01/Section108.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section108::Section108(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(108, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "我把找到的DVD塞进了电视柜后面。");
  kit.page().say(NARRATION, "这样一来，应该不会被发现了。");
  kit.page().frame(2).say(IMA, "久等啦～喝的泡好了哦。");
  kit.page().frame(3).say(IMA, "片子选好了吗？");
  kit.page().frame(3).say(ME, "嗯，这部怎么样？刚出的日本电影。");
  kit.page().frame(3).say(ME, "讲的是一个男人同时和两个女朋友交往的故事。");
  kit.page().frame(4).say(IMA, "脚踏两条船？我绝对不会原谅这种人。");
  kit.page().frame(4).say(NARRATION, "我的心猛地一跳。");
  kit.page().frame(5).say(IMA, "不过……我有点好奇，这种人到底在想什么。");
  kit.page().frame(5).say(ME, "只、只是电影而已啦。");
  kit.page().frame(5).say(IMA, "我知道啦。那就看这部吧。");
  kit.page().frame(6).say(NARRATION, "我们并排坐在沙发上，按下了播放键。");
  kit.page().frame(7).say(NARRATION, "一开始，她一直板着脸盯着屏幕。");
  kit.page().frame(7).say(IMA, "这个男人，真是差劲……");
  kit.page().frame(7).say(NARRATION, "每听她说一句，我都如坐针毡。");
  // The music changes on the same page as her first laugh, so picture, sound and text turn
  // together.
  kit.page().frame(8).bgm(2).say(NARRATION, "可是看着看着，她渐渐笑出了声。");
  kit.page().frame(9).say(IMA, "哈哈哈，被发现的时候那个表情，太好笑了！");
  // Repeats frame 9, so the move to frame 10 comes only on the goodbye page after the fade.
  kit.page().frame(9).fade();
  kit.page().frame(10).say(IMA, "今天很开心。下次再一起看吧！");
  kit.page().frame(10).say(ME, "嗯，路上小心。");
  kit.page().frame(10).fade();
}

}  // namespace veltrana
