/*
 * Opens the date and asks whether to go shopping. On the last page, pick 0 leads to the park in
 * 209, and any other value of sentakuNo, even no pick, leads to 210.
 */
#include "story/chapter2/Section208.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section208::Section208(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(208, main, gameScene, 10, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(ZERL, "好久没有在外面约会了呢！好开心！");
  kit.page().say(ZERL, "我想去逛街！有个一直想要的东西。");
  kit.page().say(NARRATION, "要陪她去逛街吗？").choices({"先去公园歇一会儿吧", "好吧，陪你去逛街", "", ""});
}

// Anything but the park is giving in.
int Section208::getNextSectionNo() { return atLastPage(sentakuNo == 0 ? 209 : 210); }

}  // namespace veltrana
