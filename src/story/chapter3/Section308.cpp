/*
 * Returns from the flashback of 307 to the two of them in the room and builds up to a choice on
 * the last page, which getNextSectionNo maps to 309, 310 or 311.
 */
#include "story/chapter3/Section308.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section308::Section308(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(308, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(ME, "那天晚上，真是多亏了你。");
  kit.page().say(IMA, "我才要谢谢你呢。\n那天你要是没叫住我……");
  kit.page().say(ME, "我们就不会像现在这样了吧。");
  kit.page().frame(2).say(IMA, "那天你对我说的话，\n我到现在都记得哦。");
  kit.page().frame(3).say(IMA, "……");
  kit.page().frame(3).say(IMA, "那个……");
  kit.page().frame(3).say(NARRATION, "我们的视线碰到了一起。");
  kit.page().frame(4).say(NARRATION, "她没有移开目光。");
  kit.page().frame(4).say(NARRATION, "屋里安静得只听得见彼此的呼吸声。");
  kit.page()
      .frame(4)
      .say(NARRATION, "这难道是……拉近距离的好机会？")
      .choices({"把她推倒", "紧紧抱住她", "摸摸她的头", ""});
}

// Without a pick he keeps it gentle.
int Section308::getNextSectionNo() {
  // Before the last page there is no jump. Pick 0 goes to 309 and 1 to 310; 2 shares 311 with all
  // other values.
  if (!onLastPage()) return -1;
  if (sentakuNo == 0) return 309;
  return sentakuNo == 1 ? 310 : 311;
}

}  // namespace veltrana
