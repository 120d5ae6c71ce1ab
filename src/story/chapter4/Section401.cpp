#include "story/chapter4/Section401.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

// Page 0 asks for track 2 and the start replaces it at once with 15, so 15 is what plays.
Section401::Section401(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(401, main, gameScene, 15, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().frame(2).bgm(15).lime(LimePro::TALK_INDEX_IMA + 6).say(NARRATION, "离瑟兰娜家还有十分钟的路，\n天上突然下起了雨。");
  kit.page().frame(2).say(ME, "……偏偏挑这个时候下。");
  kit.page().frame(2).say(NARRATION, "我没带伞。为了这几步路去买伞，\n又觉得太浪费了。");
  kit.page().frame(2).se(Main::dashSound2, Main::soundTransform100).say(NARRATION, "我咬咬牙，冒着雨跑了起来。");
  kit.page().frame(2).sleep(2);
  kit.page().frame(2).fade();
}

}  // namespace veltrana
