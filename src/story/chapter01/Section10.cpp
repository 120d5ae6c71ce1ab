/*
 * Scripts a bad end page by page in the constructor: the order of the kit.page() calls is the
 * order of the story, and the chained calls give a page its frame, sound, pause or line. Suspicion
 * grows until a voice from the balcony gives him away, and the hint given to badEnd tells the
 * player to act naturally.
 */
#include "story/chapter01/Section10.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section10::Section10(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(10, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd("前女友只要发现一点不对劲就会追问。想带她离开公寓楼，关键是表现得自然。");
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ZERL, "你好奇怪。从刚才开始就心神不宁的。");
  kit.page().say(ME, "没有的事……");
  kit.page().say(ZERL, "你家里……是不是有别人？");
  kit.page().say(NARRATION, "我的心猛地一跳。");
  kit.page().frame(2).say(ZERL, "果然。怕我看见，才从外面绕回来的吧？");
  kit.page().frame(2).say(ME, "你想多了！真的只是去散步……");
  kit.page().frame(2).say(ZERL, "那现在就带我去你家。");
  kit.page().frame(2).say(NARRATION, "她的眼神冷得可怕。");
  kit.page().say(ME, "今、今天不太方便……");
  kit.page().say(ZERL, "为什么不方便？");
  // The voice is UNKNOWN here because its owner is named only after she appears on the balcony.
  kit.page().bgm(0).say(UNKNOWN, "喂——你跑到哪儿去啦？");
  kit.page().frame(3);
  kit.page().frame(3).say(NARRATION, "二楼的阳台上，探出了一个熟悉的身影。");
  kit.page().frame(3).say(IMA, "不是去阳台抽烟吗？怎么跑到楼下去了？");
  kit.page().frame(4).sleep(2);
  kit.page().frame(4).say(ZERL, "……那个女人，是谁？");
  kit.page().frame(5).say(ME, "等、等一下，听我解释……");
  kit.page().frame(5).say(ZERL, "解释？不需要了。");
  kit.page().frame(5).say(NARRATION, "她从包里掏出了什么东西。");
  // The blow has a page without text, so sound and shake come before the narration.
  kit.page().frame(6).sleep(0.5).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  kit.page().frame(6).say(NARRATION, "后脑传来一阵剧痛。");
  kit.page().frame(6).se(Main::standSound, Main::soundTransform100).say(NARRATION, "我站不稳，一头栽倒在地上。");
  kit.page().frame(6).fade();
  kit.page().frame(7).say(NARRATION, "模糊中，我看见瑟兰娜从我口袋里摸走了钥匙。");
  kit.page().frame(8).bgm(1).say(ZERL, "我去和她好好谈一谈。");
  kit.page().frame(8).say(NARRATION, "单元门开了又关上，她的脚步声渐渐远去……");
}

}  // namespace veltrana
