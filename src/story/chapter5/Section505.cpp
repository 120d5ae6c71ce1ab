/*
 * Has him greet his girlfriend while the other woman is called away, which leaves the two alone
 * for the questions that follow. The greeting and the call come from CafeFacts, as another ending
 * quotes them. The choice on the last page decides whether 511 or 506 comes next.
 */
#include "story/chapter5/Section505.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section505::Section505(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(505, main, gameScene, 19, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(19);
  kit.page().say(NARRATION, "……只能硬着头皮上了。");
  kit.page().say(ME, cafe::HIS_GREETING);
  kit.page().say(NARRATION, "我挤出一个笑容，声音却有点发干。");
  kit.page().frame(2).say(IMA, cafe::HER_GREETING);
  kit.page().frame(2).say(NARRATION, "女朋友也只是轻轻点了点头。");
  kit.page().frame(2).say(NARRATION, "接下来该说什么，我完全想不出来。");
  // Track 5 starts on a wordless page, just before the narration mentions the ringtone, and gives
  // way to track 0 once she has gone.
  kit.page().frame(3).bgm(5);
  kit.page().frame(3).say(NARRATION, "就在这时，响起了一阵手机铃声。");
  kit.page().frame(3).say(NARRATION, "是瑟兰娜的手机。");
  // The first constant is wrapped in std::string so that + can join the line break and the second
  // constant to it.
  kit.page().frame(4).say(ZERL, std::string(cafe::TAKING_THE_CALL) + "\n" + cafe::EXPLAIN_US);
  kit.page().frame(5).se(Main::hugSound, Main::soundTransform150).say(NARRATION, "瑟兰娜拍了拍我的肩膀，\n冲我眨了眨眼。");
  kit.page().frame(6).say(NARRATION, "解释我们的关系……\n这种事，叫我怎么解释啊。");
  kit.page().frame(7).se(Main::dashSound, Main::soundTransform100)
      .say(NARRATION, "她一边接电话，\n一边小跑着去了洗手间。");
  kit.page().frame(7).bgm(0).say(NARRATION, "……得救了。");
  kit.page().frame(7).say(NARRATION, "我刚松了一口气，\n就又对上了女朋友的视线。");
  kit.page().frame(8).bgm(6).say(NARRATION, "她的眼睛里，写满了疑问。");
  kit.page().frame(8).say(NARRATION, "我该先说些什么？").choices({"说起她们两个认识的事", "问她为什么会在这里", "", ""});
}

// Talking about how the two know each other leads to 511, asking why she is here to 506, which
// opens with that very question.
int Section505::getNextSectionNo() { return pickOnLastPage({511, 506}); }

}  // namespace veltrana
