/*
 * Queues the washbasin bad end: its own pages up to the lip cream, the EXCUSES shared with section
 * 318, then her exit and the shared last line.
 */
#include "story/chapter3/Section313.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter3/CaughtOutLines.h"

namespace veltrana {

using namespace speaker;

Section313::Section313(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(313, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(ME, "脸这么红，去洗把脸吧。\n洗手台在更衣间里。");
  kit.page().frame(2).say(IMA, "嗯，那我借用一下。");
  kit.page().frame(2).say(ME, "毛巾随便用。");
  kit.page().frame(2).fade();
  kit.page().frame(3);
  kit.page().frame(3).fade();
  kit.page().frame(4).bgm(0).say(NARRATION, "过了一会儿，她回来了。\n手里好像拿着什么东西。");
  kit.page().frame(4).say(IMA, "这个，是谁的？");
  kit.page().frame(5).say(NARRATION, "是一支润唇膏。\n瑟兰娜落在更衣间里的那支。");
  kit.page().frame(6).say(NARRATION, "我的脑子里嗡的一声。");
  // The loop runs to the size of EXCUSES, not of this array, so six frames serve six lines at
  // most; a seventh would read past the end.
  const int kFrames[] = {7, 8, 8, 9, 9, 10};
  for (std::size_t i = 0; i < caught_out::EXCUSES.size(); ++i) {
    PageLine page = say(kit.page().frame(kFrames[i]), caught_out::EXCUSES[i]);
    // Unlike in 318, the music has to start here, because it was set to 0 when she came back.
    if (i == 0) page.bgm(4);
  }
  kit.page().frame(11).fade();
  kit.page().frame(12).say(NARRATION, "她把润唇膏放在桌上，\n头也不回地走了。");
  kit.page().frame(12).fade().se(Main::doorCloseSound2, Main::soundTransform200).bgm(0);
  say(kit.page().frame(13), caught_out::SINCE);
}

}  // namespace veltrana
