/*
 * Plays an excuse that seems to work, then follows him back to the flat and ends on his doubt. The
 * pages are fixed and lead to one section, where that doubt proves right.
 */
#include "story/chapter01/Section14.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section14::Section14(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(14, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(ME, "其实……我爸妈今天来看我了。");
  kit.page().frame(2).bgm(0).say(ZERL, "叔叔阿姨？这么突然？");
  kit.page().frame(2).say(ME, "嗯，说是顺路过来看看。");
  kit.page().frame(2).say(ZERL, "那我上去打个招呼吧？");
  kit.page().frame(2).say(ME, "今天就算了吧，他们已经准备睡了。");
  kit.page().frame(2).bgm(4).say(ZERL, "……这样啊。那我今天就先回去了。");
  kit.page().frame(2).say(NARRATION, "她答应得出奇地爽快。");
  kit.page().frame(3).say(ZERL, "下次一定要介绍给我哦。拜拜～");
  kit.page().frame(3).say(ME, "嗯，好……路上小心。");
  // From here the scene is his own flat, with the other woman; only the narration marks the change
  // of place, together with frame 4.
  kit.page().frame(4).say(NARRATION, "目送她走远后，我从正门回了家。");
  kit.page().frame(4).say(NARRATION, "女朋友正坐在沙发上等我。");
  kit.page().frame(4).bgm(0).say(NARRATION, "她问我一根烟怎么抽了这么久。");
  kit.page().frame(4).say(NARRATION, "“被外星人抓走了。”我随口开了个玩笑。");
  kit.page().frame(5).say(NARRATION, "她笑着说我傻。看来总算蒙混过去了。");
  kit.page().frame(6).say(NARRATION, "可瑟兰娜走得那么干脆，总觉得哪里不对劲……");
  kit.page().frame(6).fade();
}

// Leads to the bad end in Section16, whose hint asks for an excuse that puts her off entering the
// building.
int Section14::getNextSectionNo() { return atLastPage(16); }

}  // namespace veltrana
