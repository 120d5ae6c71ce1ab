/*
 * Plays the ending that follows from comforting her. The script goes from a calm talk to a phone
 * message, the loss of the phone and a blow, and is marked as a bad end before its first page. It
 * has no choice and no rule of its own for the next section. The phone, the sounds and the shaking
 * are set on the pages they belong to, so moving a line means moving its effects with it.
 */
#include "story/chapter2/Section203.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section203::Section203(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(203, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(ME, "别哭了。我没有讨厌你。");
  kit.page().say(ZERL, "……真的？");
  kit.page().say(ME, "真的。刚才是我说得太重了。");
  kit.page().say(NARRATION, "我轻轻拍着她的背，她慢慢止住了哭声。");
  kit.page().say(ZERL, "那你要一直陪着我哦。");
  kit.page().say(ZERL, "只看着我一个人，只对我一个人好。");
  kit.page().say(ME, "……嗯，知道了。");
  kit.page().frame(2).say(NARRATION, "现在提分手，只会让她哭得更厉害。");
  kit.page().frame(2).say(NARRATION, "先顺着她，等她平静下来再说吧。");
  kit.page().frame(2).say(ZERL, "嘿嘿，最喜欢你了。");
  kit.page().frame(2).say(ZERL, "你是我的。谁也不许抢走。");
  kit.page().frame(2).say(ME, "好好，我是你的。");
  kit.page().frame(2).say(NARRATION, "她把头靠在我的肩上，心满意足地笑了。");
  // The message tone has a page without text, so the sound comes before he remarks on it.
  kit.page().frame(2).bgm(0).se(Main::limeSound2, Main::soundTransform100);
  kit.page().frame(2).say(NARRATION, "口袋里的手机响了。");
  // The unread mark stays only while each page sets it again.
  kit.page().frame(2).phoneOpen().phoneHome(0, 1).say(NARRATION, "我下意识地掏出手机。\n是女朋友发来的LIME。");
  kit.page().frame(2).phoneHome(0, 1).say(NARRATION, "屏幕上亮着一个未读的标记。");
  kit.page().frame(2).phoneHome(0, 1).say(ZERL, "……是谁？");
  // The phone screen is closed one page before she grabs the phone, so it no longer covers the
  // picture when that happens.
  kit.page().frame(3).phoneClose().sleep(0.3);
  // Sound, shake and text share one page so that the grab lands as a single event; the new track
  // waits for her question on the next page.
  kit.page().frame(3).se(Main::shockSound, Main::soundTransform100).shake(5, 0.2).say(NARRATION, "我还没回过神，手机就被她一把夺了过去。");
  kit.page().frame(3).bgm(11).say(ZERL, "这个女人是谁？");
  kit.page().frame(4).say(ME, "只、只是朋友而已……");
  kit.page().frame(4).say(ZERL, "骗人。你的脸上全都写着呢。");
  kit.page().frame(5).say(ZERL, "你刚才说了，你是我的吧？");
  kit.page().frame(6).say(ZERL, "那为什么还要和别的女人联系？");
  kit.page().frame(7).say(ME, "瑟兰娜，你冷静一点……");
  kit.page().frame(8).say(ZERL, "我很冷静哦。");
  kit.page().frame(8).say(ZERL, "冷静得很呢。");
  kit.page().frame(8).fade();
  kit.page().frame(9).se(Main::girigiriSound, Main::soundTransform200).say(NARRATION, "她攥着手机的手越来越用力。");
  kit.page().frame(9).say(NARRATION, "屏幕上渐渐爬满了裂痕。");
  kit.page().frame(9).se(Main::crashSound, Main::soundTransform100).say(NARRATION, "手机被她狠狠地摔在了地上。");
  kit.page().frame(9).say(ZERL, "你看，这样就没人来打扰我们了。");
  kit.page().frame(9).say(NARRATION, "她笑着，一步一步朝我走来。");
  kit.page().frame(9).say(NARRATION, "那双眼睛里，没有一丝笑意。");
  kit.page().frame(9).say(ME, "等、等一下……");
  kit.page().frame(10).fade();
  // The blow shakes with (10, 0.3) against (5, 0.2) for the grab above, so both numbers are higher
  // here.
  kit.page().frame(11).bgm(0).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3).say(NARRATION, "脑袋猛地一阵剧痛。");
  kit.page().frame(11).fade();
  // A page with a frame and no text, set between two fades.
  kit.page().frame(11);
  kit.page().frame(11).fade();
  kit.page().frame(12).say(ZERL, "没关系，我不会生气的。");
  kit.page().frame(13).say(ZERL, "从今天起，你就和我的娃娃们做朋友吧。");
}

}  // namespace veltrana
