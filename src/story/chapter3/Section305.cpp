/*
 * Uses a leftover box in the fridge to lead into a memory and back. The fade on frame 6 enters the
 * memory, and the one on frame 8 returns to the kitchen, where frame 9 stays to the end. Pages
 * with only a frame are wordless beats between the lines.
 */
#include "story/chapter3/Section305.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section305::Section305(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(305, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page();
  kit.page().say(NARRATION, "先把咖喱热一下，\n再从冰箱里拿点配菜吧。");
  kit.page().frame(2);
  kit.page().frame(3).se(Main::reizouOpenSound, Main::soundTransform200);
  kit.page().frame(3).say(NARRATION, "冰箱最里面，放着一个眼熟的保鲜盒。");
  kit.page().frame(4).sleep(2).say(NARRATION, "这是……瑟兰娜上次给我做的菜。");
  kit.page().frame(5);
  kit.page().frame(6).say(NARRATION, "瑟兰娜只给我做过一次饭。\n那一次，简直是一场灾难。");
  kit.page().frame(6).fade();
  kit.page().frame(7).say(NARRATION, "焦黑的炒饭，甜得发腻的味噌汤。\n瑟兰娜却一脸得意地等我夸她。");
  kit.page().frame(8).say(NARRATION, "这么一想，家里还留着好多瑟兰娜的东西。");
  kit.page().frame(8).fade();
  kit.page().frame(9).say(IMA, "需要帮忙吗？");
  kit.page().frame(9).say(ME, "不用不用！马上就好，你坐着就行。");
  kit.page().frame(9).say(IMA, "真的不用吗？");
  kit.page().frame(9).say(ME, "嗯。你是客人嘛。");
  // The box goes back instead of being thrown away, so it is still in the flat afterwards.
  kit.page().frame(9).say(NARRATION, "我把保鲜盒塞回冰箱最里面，\n端着咖喱走了出去。");
  kit.page().frame(9).fade();
}

}  // namespace veltrana
