#include "story/chapter4/Section413.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

// The line after the last one leads straight into the room where he looks for the entrance.
Section413::Section413(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(413, main, gameScene, 9, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(9);
  kit.page().say(ME, "……瑟兰娜？不走吗？");
  kit.page().say(ZERL, "嗯！走呀～");
  kit.page().say(NARRATION, "她笑得很灿烂，却一步也没有动。");
  kit.page().say(NARRATION, "那古怪的笑容像是在说——\n想谈的话，就自己找到入口吧。");
}

}  // namespace veltrana
