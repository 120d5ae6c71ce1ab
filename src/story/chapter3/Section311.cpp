/*
 * Queues a linear scene whose last page carries the three offers; getNextSectionNo then turns the
 * pick on that page into a section number.
 */
#include "story/chapter3/Section311.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section311::Section311(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(311, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(13);
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "我轻轻摸了摸她的头。");
  kit.page().frame(2).say(IMA, "诶……？");
  kit.page().frame(2).say(NARRATION, "她愣了一下，脸一下子红到了耳根。");
  kit.page().frame(2).say(ME, "怎么了？");
  kit.page().frame(3).say(IMA, "没、没什么……");
  kit.page().frame(3).say(IMA, "只是……很少有人这样对我。");
  kit.page().frame(4).say(IMA, "我从小就不太会撒娇，\n也没怎么被人宠过。");
  kit.page().frame(4).say(NARRATION, "她低下头，声音越来越小。");
  kit.page().frame(4).say(ME, "那以后，我就多宠宠你。");
  kit.page().frame(5).say(IMA, "……笨蛋！");
  kit.page().frame(6).say(NARRATION, "一个靠垫飞了过来，正中我的脸。");
  kit.page().frame(7).say(IMA, "啊——好热好热。脸好烫……");
  // The labels and the numbers in getNextSectionNo pair up by position: the second label,
  // something cold, leads to 314 and the third, washing her face, to 313. Reordering one list
  // without the other sends picks to the wrong scene.
  kit.page()
      .frame(7)
      .say(NARRATION, "她用手不停地给自己扇着风。")
      .choices({"先去冲个澡吧", "吃点凉的东西吧", "去洗把脸吧", ""});
}

// The options as listed; without a pick the shower (the next section) follows.
int Section311::getNextSectionNo() { return pickOnLastPage({312, 314, 313}); }

}  // namespace veltrana
