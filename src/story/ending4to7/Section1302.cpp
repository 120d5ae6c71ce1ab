/*
 * Builds the walk home and the first look into his room as narration, with him alone in the scene.
 * The unease outside and the tidied room are two hints that he explains away, one after the other.
 */
#include "story/ending4to7/Section1302.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section1302::Section1302(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1302, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(ME, "……");
  kit.page().say(NARRATION, "我停下脚步，回头看了看。");
  kit.page().say(NARRATION, "……没有人。");
  kit.page().say(NARRATION, "最近一个人的时候，\n总是静不下心来。");
  kit.page().say(NARRATION, "总觉得有谁在看着我。");
  kit.page().say(NARRATION, "难道是跟踪狂？");
  kit.page().say(NARRATION, "……真傻。\n要是瑟兰娜那样的可爱女孩也就罢了。");
  kit.page().say(NARRATION, "谁会去跟踪我这种人啊。");
  kit.page().say(NARRATION, "是我太紧张了吧。\n大概是偷偷和两个人交往的后遗症。");
  kit.page().say(NARRATION, "我又看了看四周，\n走进了公寓楼。");
  // Ends the street part: the pages up to here name no frame, and the room starts on frame 2 with
  // its own track.
  kit.page().fade().bgm(0).se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2).bgm(2);
  kit.page().frame(2).say(ME, "嗯？");
  kit.page().frame(2).say(NARRATION, "屋里……好像比我出门的时候干净了一些。");
  kit.page().frame(2).say(NARRATION, "我可不是什么勤快的人。\n虽说比瑟兰娜要爱干净一点。");
  kit.page().frame(2).say(NARRATION, "以前住在老家的时候，\n都是家里人帮我收拾的。");
  kit.page().frame(2).fade();
}

}  // namespace veltrana
