/*
 * Plays the ending that follows a blunt break-up, from disbelief through screaming to violence.
 * The constructor adds a hint and then a fixed run of pages, with music, shakes and sounds placed
 * on the pages where the mood breaks.
 */
#include "story/chapter01/Section17.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section17::Section17(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(17, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  // The hint points to the other label in Section15, which leads to Section18.
  kit.badEnd("她爱你爱得太深，接受不了突然的分手。先探探她的口风吧。");
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "瑟兰娜……我们分手吧。");
  kit.page();
  kit.page().say(ZERL, "……诶？你刚才说什么？");
  kit.page().say(ZERL, "我好像没听清楚。");
  kit.page().say(ME, "我说，我们分手吧。");
  kit.page().say(ZERL, "……骗人的吧？是开玩笑的吧？");
  kit.page().say(ME, "不是开玩笑。我是认真的。");
  kit.page().frame(2).bgm(11).shake(4, 1).say(ZERL, "不要——！！我不要！我不要！！");
  kit.page().frame(2).say(NARRATION, "她的尖叫声响彻了整个公园。");
  kit.page().say(ZERL, "为什么？我哪里做得不好？我改！我全都改！");
  kit.page().say(ZERL, "你不是说过，会一直喜欢我的吗？");
  kit.page().frame(3).say(ZERL, "不对……这不是真的……你不会离开我的……");
  kit.page().frame(3).say(ZERL, "对，一定是我听错了。一定是。");
  kit.page().frame(3).say(ZERL, "我们不会分手的。绝对不会。");
  kit.page().frame(3).say(ME, "瑟兰娜，你冷静一点……");
  kit.page().frame(3).say(NARRATION, "周围的人会不会听见？我不安地四处张望。");
  kit.page().frame(3).say(ZERL, "……你在看哪里？");
  kit.page().frame(3).say(NARRATION, "就在我移开视线的那一瞬间——");
  // Sound and shake come on a page without text, so the blow lands before the narration on the
  // next page tells what happened.
  kit.page().frame(4).bgm(0).sleep(0.5).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  kit.page().frame(4).say(NARRATION, "后脑挨了重重一击，眼前一黑。");
  kit.page().frame(4).se(Main::standSound, Main::soundTransform100).say(NARRATION, "我瘫倒在地上，怎么也爬不起来。");
  // Keeps frame 4 through the fade; frame 5 and new music arrive together with her laugh.
  kit.page().frame(4).fade();
  kit.page().frame(5).bgm(1).say(ZERL, "呵呵……呵呵呵……");
  kit.page().frame(5).say(NARRATION, "耳边传来她的笑声。");
  kit.page().frame(5).say(ZERL, "这样一来，你就哪儿也去不了了。");
  kit.page().frame(5).say(ZERL, "我们永远在一起吧。");
  kit.page().frame(5).say(NARRATION, "那笑声，是我听到的最后的声音……");
}

}  // namespace veltrana
