/*
 * Plays the praise of the friend alone as a bad end. One remark by the girlfriend, who takes the
 * other two for family, undoes the lie from 514, and both women then claim him. She walks out, and
 * what remains is 瑟兰娜's anger. cafe::theBlow adds the close to the same kit, so it has to be
 * called after the section's own pages.
 */
#include "story/chapter5/Section516.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section516::Section516(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(516, main, gameScene, 17, startNo) {
  const std::string imaHandle = cafe::HANDLE_IMA;
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(17);
  kit.page().say(ME, "是、是啊，非常漂亮。");
  kit.page().frame(2).se(Main::fumiSound, Main::soundTransform100).shake(4, 0.1).say(ME, "好痛！");
  kit.page().frame(2).say(NARRATION, "桌子底下，瑟兰娜狠狠踩了我一脚。");
  kit.page().frame(2).say(NARRATION, "她笑眯眯的，眼睛里却没有一点笑意。");
  kit.page().frame(3).say(IMA, "哎呀，当着家人的面夸别人，\n是不是有点不好意思？");
  // The music goes to bgm 0 together with the shock sound and the shake, and bgm 4 starts only on
  // the next page, so the word stands alone.
  kit.page().frame(3).se(Main::shockSound, Main::soundTransform100).bgm(0).shake(4, 0.1).say(NARRATION, "……家人？");
  kit.page().frame(4).bgm(4).say(ZERL, imaHandle + "，你刚才说……家人？");
  kit.page().frame(4).say(ME, "那、那个……");
  kit.page().frame(5).say(IMA, "嗯，你们不是兄妹吗？");
  kit.page().frame(5).say(ME, "不、不是，等一下……");
  kit.page().frame(6).say(IMA, "……难道，不是吗？");
  kit.page().frame(7).bgm(0).say(ZERL, "他是我男朋友啊。");
  kit.page().frame(7).say(NARRATION, "一瞬间，谎言彻底崩塌了。");
  kit.page().frame(8).say(IMA, "男朋友……？\n可他刚才说，你是他妹妹。");
  kit.page().frame(9).say(ZERL, "妹妹？你跟她说了什么？");
  kit.page().frame(10).say(ZERL, imaHandle + "，你又是怎么认识他的？");
  kit.page().frame(11).say(IMA, "……他是我的男朋友。");
  kit.page().frame(12).say(ZERL, "骗人！他是我的！");
  kit.page().frame(12).say(IMA, "……原来如此。\n那你们慢慢聊吧。");
  kit.page().frame(13).se(Main::walkSound1, Main::soundTransform100)
      .say(NARRATION, "女朋友拿起包，\n一言不发地走出了咖啡店。");
  kit.page().frame(13).fade();
  kit.page().frame(14).bgm(11).say(ZERL, "……走了呢。");
  kit.page().frame(14).say(ZERL, "我好不容易交到的朋友……\n被你毁掉了。");
  kit.page().frame(15).say(ZERL, "妹妹？你把我当成什么了？");
  kit.page().frame(16).say(ZERL, "我明明那么喜欢你……");
  kit.page().frame(16).say(ZERL, "……原谅不了。\n绝对原谅不了。");
  // The pages above end on frame 16, so the blow is given 17.
  cafe::theBlow(kit, 17);
}

}  // namespace veltrana
