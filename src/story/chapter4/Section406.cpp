/*
 * Plays his thoughts in the bath and the noises outside the door, then branches on the hiding
 * place chosen in 402. The constructor asks nothing of the player; the decision comes wholly from
 * the value stored under SECTION402.
 */
#include "story/chapter4/Section406.h"

#include <string>

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"

namespace veltrana {

using namespace speaker;
using namespace chapter4;

Section406::Section406(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(406, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "……呼，总算活过来了。");
  kit.page().se(Main::bathSound0, Main::soundTransform100).say(NARRATION, "我把冻僵的身体沉进热水里。");
  // Starting from a std::string lets + join the pieces. 412 uses the same TOGETHER, so both scenes
  // name the same length of time.
  kit.page().say(NARRATION, std::string("和瑟兰娜在一起，已经") + TOGETHER + "了。");
  kit.page().say(NARRATION, "刚开始的时候，\n我也觉得她任性的样子很可爱。");
  kit.page().say(NARRATION, "可不知从什么时候起，\n和她在一起只剩下了累。");
  kit.page().say(NARRATION, "现在我又有了女朋友。\n两边都瞒着，已经快到极限了。");
  kit.page().say(NARRATION, "万一哪天被发现……\n光是想想，背上就一阵发凉。");
  kit.page().say(NARRATION, "所以今天，必须做个了断。");
  kit.page().se(Main::bathSound1, Main::soundTransform100).say(NARRATION, "我捧起热水，洗了把脸。");
  // A page without text or sound, a beat of quiet before the footsteps.
  kit.page();
  kit.page().se(Main::walkSound0, Main::soundTransform250).sleep(5);
  kit.page().say(NARRATION, "……门外有脚步声。");
  kit.page().frame(2).say(NARRATION, "我把浴室的门推开一条缝，往外看。");
  kit.page().frame(2).se(Main::gasagosoSound, Main::soundTransform150);
  kit.page().frame(3).say(NARRATION, "瑟兰娜蹲在地上，\n正偷偷地翻找着什么。");
  kit.page().frame(3).se(Main::gasagosoSound, Main::soundTransform150).say(NARRATION, "……她在找什么？");
}

// Read on the last page: any value but the bath and the room falls through to 407.
int Section406::getNextSectionNo() {
  if (!onLastPage()) return -1;
  // Each hiding place has its own case. PHONE_IN_ROOM, for instance, was stored on the way to 404
  // and now gives 408. A value outside the three gives -1, so a new hiding place needs a case here
  // as well as in 402.
  switch (flagManager->getObjStat(SECTION402)) {
    case PHONE_IN_POCKET: return 407;
    case PHONE_IN_BATH: return 409;
    case PHONE_IN_ROOM: return 408;
    default: return -1;
  }
}

}  // namespace veltrana
