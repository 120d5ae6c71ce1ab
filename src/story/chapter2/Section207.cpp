#include "story/chapter2/Section207.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

// Entered from the room, which leaves the phone as it is: the message of page 0 survives the start.
Section207::Section207(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(207, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7).lime(LimePro::TALK_INDEX_IMA + 5);
  kit.page().se(Main::doorKnockSound, Main::soundTransform100).say(ME, "瑟兰娜，准备好了吗？");
  kit.page().se(Main::dashSound, Main::soundTransform100).sleep(2);
  kit.page().fade();
  kit.page().frame(2).se(Main::doorOpenSound, Main::soundTransform100).say(ZERL, "让你久等啦～");
  kit.page().frame(2).say(ME, "嗯。那走吧。");
  kit.page().frame(3).say(ZERL, "我不在的时候，\n你没乱碰我房间里的东西吧？");
  kit.page().frame(3).say(ME, "没、没有啊。快走吧。");
  kit.page().frame(3).fade().bgm(0);
}

}  // namespace veltrana
