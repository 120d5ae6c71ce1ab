/*
 * Plays a failed excuse from start to finish and then names a single next section, since the
 * reader has nothing to choose here.
 */
#include "story/chapter01/Section12.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section12::Section12(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(12, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(ME, "我家现在太乱了，今天就别上去了吧。");
  kit.page().frame(2).say(ZERL, "乱？没关系呀，我帮你收拾。");
  kit.page().frame(2).say(ZERL, "以前不都是我帮你打扫的吗？");
  kit.page().frame(2).say(ME, "不、不用了，真的乱得没法看……");
  // The music changes with her expression, on the page where she stops believing him.
  kit.page().frame(3).bgm(0).say(ZERL, "……你以前从来不在乎这种事的。");
  kit.page().frame(3).say(NARRATION, "她脸上的笑容消失了。");
  kit.page().frame(3).say(ME, "那、那个……");
  kit.page().frame(3).say(ZERL, "家里到底有什么？不对，应该问——有谁？");
}

// Section 10 is the only way on; the excuse was already picked in Section11, which leads here for
// its first label.
int Section12::getNextSectionNo() { return atLastPage(10); }

}  // namespace veltrana
