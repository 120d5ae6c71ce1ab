/*
 * Tells the group date in scenes cut by fades: his reasons for going, the pub and the corridor,
 * then the long talk. Track 14 is set once and not changed, which sets the flashback apart from
 * 306 on track 2 and 308 on track 13. There is no choice; the section ends on his lie.
 */
#include "story/chapter3/Section307.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section307::Section307(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(307, main, gameScene, 14, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(14);
  kit.page().say(NARRATION, "那是半个月前的事。");
  kit.page().say(NARRATION, "那段时间，我被瑟兰娜折腾得筋疲力尽。");
  kit.page().say(NARRATION, "一天几十条LIME，\n晚回一会儿就打电话来哭闹。");
  kit.page().say(NARRATION, "就在那时，朋友约我去参加联谊。");
  kit.page().say(NARRATION, "只是去喝喝酒、聊聊天而已。\n我这样对自己说。");
  kit.page().say(NARRATION, "结果，我还是去了。");
  // Up to this fade the pages name no frame; the numbered pictures begin with the pub at frame 2.
  kit.page().fade();
  kit.page().frame(2).say(NARRATION, "联谊的地点，是车站前的一家居酒屋。");
  kit.page().frame(2).say(NARRATION, "大家聊得热火朝天，\n我却怎么也融不进去。");
  kit.page().frame(3).say(NARRATION, "我借口去洗手间，溜到了走廊上。");
  kit.page().frame(4).say(IMA, "啊……");
  kit.page().frame(5).say(NARRATION, "走廊里站着一个女孩子。");
  kit.page().frame(5).say(NARRATION, "是刚才坐在最边上的那个人。\n她一直没怎么说话。");
  kit.page().frame(5).say(NARRATION, "安安静静的，\n好像不太习惯这种场合。");
  kit.page().frame(5).say(NARRATION, "她似乎正打算一个人悄悄离开。");
  kit.page().frame(5).say(ME, "你要回去了吗？");
  kit.page().frame(6).say(IMA, "嗯……太热闹的地方，我有点待不住。");
  kit.page().frame(6).say(NARRATION, "她低着头，声音小得几乎听不见。");
  kit.page().frame(7).say(ME, "其实我也是。\n那，要不要在这里聊一会儿？");
  kit.page().frame(8).say(IMA, "在走廊里？");
  kit.page().frame(9).say(ME, "总比回去被灌酒强吧？");
  kit.page().frame(10).say(IMA, "……噗。你这个人真奇怪。");
  kit.page().frame(10).say(ME, "好不容易来一趟，再待一会儿嘛。");
  kit.page().frame(11).say(IMA, "那……就再待一会儿吧。");
  kit.page().frame(12).say(ME, "太好了！");
  kit.page().frame(12).fade();
  kit.page().frame(13).say(NARRATION, "我们在走廊的角落里聊了很久。");
  kit.page().frame(13).say(NARRATION, "喜欢的电影，常去的店，\n小时候的糗事。");
  kit.page().frame(13).say(NARRATION, "和她说话的时候，\n心情一下子就轻松了。");
  kit.page().frame(13).say(NARRATION, "不用看谁的脸色，\n也不用担心手机响个不停。");
  kit.page().frame(13).say(NARRATION, "我已经很久没有这么开心过了。");
  // Her question is never put on a page. His answer has to open with "女朋友？" so that the reader
  // knows what she asked.
  kit.page().frame(14).say(NARRATION, "所以，当她问起那个问题的时候——");
  // "一直是一个人" claims there was never anyone, which clashes with the former girlfriend he speaks of
  // in 303.
  kit.page().frame(14).say(ME, "女朋友？没有啊。我一直是一个人。");
  kit.page().frame(14).say(NARRATION, "我竟然想都没想，就这样回答了她。");
  kit.page().frame(14).fade();
}

}  // namespace veltrana
