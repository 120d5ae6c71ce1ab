/*
 * Plays the first pick of 308 as a bad end. The opening is written out here, the rest comes from
 * too_fast, and a loop adds frames and effects to those lines.
 */
#include "story/chapter3/Section309.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/TooFastLines.h"

namespace veltrana {

using namespace speaker;

Section309::Section309(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(309, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(13);
  kit.page().se(Main::standSound, Main::soundTransform100).say(NARRATION, "我一把将她推倒在沙发上。");
  say(kit.page().frame(2), too_fast::CRY);
  kit.page().frame(2).say(ME, "我已经等不及了。");
  kit.page().frame(3).bgm(0).say(IMA, "……放开我。");
  kit.page().frame(4).se(Main::bintaSound, Main::soundTransform200).shake(4, 0.1).say(NARRATION, "啪！脸上一阵火辣辣的疼。");
  kit.page().frame(4).say(NARRATION, "她狠狠地扇了我一巴掌。");
  // Read by the same index as RUN, so it needs at least RUN.size() entries. Index 4 gives frame 6,
  // index 17 frame 12.
  const int kFrames[] = {5, 5, 5, 5, 6, 7, 7, 7, 7, 8, 8, 8, 9, 9, 10, 11, 11, 12};
  for (std::size_t i = 0; i < too_fast::RUN.size(); ++i) {
    PageLine page = say(kit.page().frame(kFrames[i]), too_fast::RUN[i]);
    if (i == 0) page.se(Main::shockSound, Main::soundTransform100);
    if (i == 3) page.bgm(4);
    // DOOR is named beside the lines, while 0 and 3 are fixed here.
    if (i == too_fast::DOOR) page.fade().se(Main::doorCloseSound2, Main::soundTransform200).bgm(0);
  }
}

}  // namespace veltrana
