/*
 * Queues the linear link between the two rooms: it follows the fridge of 315 and ends with him
 * running into the changing room that 317 searches.
 */
#include "story/chapter3/Section316.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section316::Section316(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(316, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  // Section315 moves on without a sound when the fridge door is tapped, so the opening is heard
  // here.
  kit.page().sleep(0.5).bgm(0).se(Main::reizouOpenSound, Main::soundTransform200);
  kit.page().frame(2).say(NARRATION, "果冻旁边，又是那个保鲜盒。");
  kit.page().frame(3).say(NARRATION, "瑟兰娜做的菜。\n光是看一眼就没了胃口。");
  kit.page().frame(4).say(NARRATION, "我把它推回最里面，拿出了两个果冻。");
  kit.page().frame(5).say(NARRATION, "回到沙发边，女朋友正对着小镜子照来照去。");
  kit.page().frame(5).say(IMA, "刚才太热了，妆好像都花了。");
  kit.page().frame(5).say(NARRATION, "她有点不好意思地捂住了脸。");
  kit.page().frame(5).say(ME, "没有啊，还是很可爱。");
  kit.page().frame(5).say(IMA, "洗手台借我用一下好吗？\n我想补个妆。");
  kit.page().frame(5).say(ME, "嗯，去吧。");
  kit.page().frame(5).say(NARRATION, "她拿着化妆包站了起来。");
  kit.page().frame(5).say(NARRATION, "洗手台……在更衣间里。");
  kit.page().frame(6).sleep(7.5).say(NARRATION, "脑海里，闪过瑟兰娜在我家的样子——");
  kit.page().frame(7).se(Main::shockSound, Main::soundTransform100).say(NARRATION, "糟了！更衣间里全是瑟兰娜的东西！");
  // Music 3 is also what Section317::_start sets, so the alarm runs from here into the timed room.
  kit.page().frame(7).bgm(3).say(ME, "等等！我先去收拾收拾！");
  kit.page().frame(8).se(Main::doorOpenSound2, Main::soundTransform250).say(NARRATION, "我抢在她前面，冲进了更衣间。");
  kit.page().frame(8).fade();
}

}  // namespace veltrana
