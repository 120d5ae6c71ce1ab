/*
 * Tells the bad end in which he hides in the toilet for more than ten minutes and comes back to a
 * silent table. The section's own pages run up to the current girlfriend's departure, and the
 * shared attack run supplies the rest.
 */
#include "story/chapter5/Section503.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/chapter5/CafeRuns.h"

namespace veltrana {

using namespace speaker;

Section503::Section503(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(503, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "总之，先离开这里冷静一下！");
  kit.page().say(ME, "那、那个……我去一下洗手间！");
  kit.page().frame(2).se(Main::dashSound, Main::soundTransform70).say(ZERL, "诶？等一下嘛！");
  kit.page().frame(3).say(IMA, "……请便。");
  kit.page().frame(3).fade();
  kit.page().frame(4).say(NARRATION, "我躲进洗手间，锁上了门。");
  kit.page().frame(4).say(NARRATION, "怎么办……怎么办……");
  kit.page().frame(4).say(NARRATION, "想找个借口，脑子里却一片空白。");
  kit.page().frame(4).say(NARRATION, "回过神来，已经过去十多分钟了。");
  kit.page().frame(4).fade().bgm(0).se(Main::doorOpenSound, Main::soundTransform70);
  kit.page().frame(5).say(NARRATION, "回到座位上，两个人都一言不发。");
  kit.page().frame(5).say(NARRATION, "空气沉重得让人喘不过气。");
  // A page with no line, a pause before she breaks the silence.
  kit.page().frame(5);
  kit.page().frame(5).say(IMA, "……那个。");
  kit.page().frame(5).fade();
  kit.page().frame(6).say(NARRATION, "她顿了很久，才接着说了下去。");
  kit.page().frame(6).say(IMA, "今天在这里，\n大概谁都笑不出来了吧。");
  kit.page().frame(6).say(NARRATION, "她看了看我，又看了看瑟兰娜。");
  kit.page().frame(6).say(IMA, cafe::PARTING);
  kit.page().frame(7).say(IMA, "……再见。");
  kit.page().frame(8).se(Main::walkSound1, Main::soundTransform70).say(NARRATION, cafe::SHE_LEAVES);
  cafe::closingAttack(kit, {9, 10, 11, 12, 12, 13, 13, 14}, 15, true);
}

}  // namespace veltrana
