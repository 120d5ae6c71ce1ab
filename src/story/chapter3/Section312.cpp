/*
 * Queues a linear bad end, one page per statement, in which the frame number climbs from 2 to 12
 * as her mood turns. Nothing here branches, and bgm is named on just four pages, for the opening
 * music and each later change.
 */
#include "story/chapter3/Section312.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section312::Section312(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(312, main, gameScene, 13, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(ME, "热的话，要不要先去冲个澡？");
  kit.page().say(IMA, "冲澡？在这里？");
  kit.page().frame(2).say(ME, "嗯。换洗的衣服，我也可以借给你。");
  kit.page().frame(3).say(IMA, "……");
  kit.page().frame(3).say(ME, "怎么了？");
  kit.page().frame(3).bgm(0).say(IMA, "让我在你家洗澡，还要穿你的衣服？");
  kit.page().frame(3).say(IMA, "我们才认识半个月吧。");
  // The music goes to 0 two pages earlier, on her first question, and to 4 only here, so the
  // change falls on her accusation.
  kit.page().frame(4).bgm(4).say(IMA, "你是不是……\n一开始就打着这个主意？");
  kit.page().frame(5).say(IMA, "叫我来家里，也是为了这个？");
  kit.page().frame(5).say(ME, "不是！我只是看你很热……");
  kit.page().frame(5).say(NARRATION, "她的眼神一下子冷了下来。");
  kit.page().frame(5).say(IMA, "刚才摸我的头，也是算计好的吧。");
  kit.page().frame(5).say(IMA, "我真傻，还以为你和别人不一样。");
  kit.page().frame(5).say(ME, "对不起！是我说错话了！");
  kit.page().frame(6).say(IMA, "道歉也没用。");
  kit.page().frame(7).say(IMA, "我现在不想看到你。");
  kit.page().frame(7).say(ME, "至少让我送你到车站……");
  kit.page().frame(8).say(IMA, "不用了。");
  kit.page().frame(9).say(IMA, "再见。");
  kit.page().frame(10).fade();
  kit.page().frame(11).say(NARRATION, "她走了。我一个人站在玄关。");
  // The door is heard on a fade page without text, so its sound comes before the closing
  // narration.
  kit.page().frame(11).fade().se(Main::doorCloseSound2, Main::soundTransform200).bgm(0);
  kit.page().frame(12).say(NARRATION, "后来不管我发多少条消息，\n她都没有再回过我。");
}

}  // namespace veltrana
