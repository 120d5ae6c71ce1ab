/*
 * Ends the search: she is found in the rain and brought home, in linear pages without a choice.
 */
#include "story/chapter4/Section427.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section427::Section427(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(427, main, gameScene, 16, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(16);
  // An empty page, so a silent beat comes before he calls her name; 1060 and 1061 pause likewise.
  kit.page();
  kit.page().say(ME, "……瑟兰娜？");
  kit.page().frame(2).say(ME, "你怎么站在这里淋雨！");
  kit.page().frame(2).say(ZERL, "……");
  kit.page().frame(3);
  kit.page().frame(4);
  kit.page().frame(4).say(ME, "总之，先回家吧。");
  kit.page().frame(4).say(NARRATION, "她一句话也不说，\n任由我牵着她的手。");
  kit.page().frame(4).say(NARRATION, "我撑着伞，\n带着浑身湿透的瑟兰娜往回走。");
  kit.page().frame(5).say(NARRATION, "回到她家的时候，\n雨还在下个不停。");
  kit.page().frame(5).fade();
}

}  // namespace veltrana
