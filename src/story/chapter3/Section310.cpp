/*
 * Queues four opening pages, then the shared too_fast::RUN as pages 4 to 21, with the frames,
 * sounds and music for each line chosen here.
 */
#include "story/chapter3/Section310.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/TooFastLines.h"

namespace veltrana {

using namespace speaker;

Section310::Section310(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(310, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(13);
  kit.page().se(Main::hugSound, Main::soundTransform200).say(NARRATION, "我用力把她紧紧地抱进怀里。");
  say(kit.page(), too_fast::CRY);
  kit.page().say(ME, "不喜欢这样吗？");
  // One frame for each of RUN's 18 lines, so the two must grow together: i = 16 is DOOR, which
  // fades on frame 8 with the door sound.
  const int kFrames[] = {2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 8, 8, 9};
  for (std::size_t i = 0; i < too_fast::RUN.size(); ++i) {
    PageLine page = say(kit.page().frame(kFrames[i]), too_fast::RUN[i]);
    if (i == 0) page.se(Main::shockSound, Main::soundTransform100).bgm(0);
    if (i == 2) page.bgm(4);
    if (i == too_fast::DOOR) page.fade().se(Main::doorCloseSound2, Main::soundTransform200).bgm(0);
  }
}

}  // namespace veltrana
