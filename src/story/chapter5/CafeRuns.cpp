/*
 * Adds the page runs that several café endings share to the kit of the calling section, behind the
 * pages it already holds. closingAttack ends by calling theBlow, and shutInEpilogue ends by
 * calling notificationTones, so a change to an inner run also shows in the outer one. Callers pass
 * only frame numbers, and for the tones the text.
 */
#include "story/chapter5/CafeRuns.h"

#include <cstddef>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana::cafe {

using namespace speaker;

namespace {

constexpr int kAttackTrack = 11;

// She cannot grasp what happened, disowns the friendship and turns on the two of them.
constexpr const char* kBreakdown[] = {
    "……骗人的吧。\n这种事……怎么可能……",
    "我们在网上明明聊得那么开心……\n我一直很期待今天的啊。",
    "朋友什么的……\n我才不需要呢。",
    "是你们两个……\n串通好了来骗我的吧？",
    "一起在背后笑我，对不对？\n说啊……说话啊！",
};

}  // namespace

// Entries 0 to 4 of `lead` are the frames of the breakdown lines, 5 the grab at his collar, 6 his
// shout and 7 her last words. A sixth breakdown line would therefore take the collar page's frame.
void closingAttack(SectionKit& kit, const std::array<int, 8>& lead, int blowFrame, bool trackAgain) {
  for (std::size_t step = 0; step < std::size(kBreakdown); ++step) {
    // The page is kept in a variable so that the track can be added to it afterwards; another
    // kit.page() call would open a new page.
    PageLine page = kit.page().frame(lead[step]).say(ZERL, kBreakdown[step]);
    if (step == 3 || (step == 4 && trackAgain)) page.bgm(kAttackTrack);
  }
  kit.page().frame(lead[5]).se(Main::girigiriSound, Main::soundTransform150)
      .say(NARRATION, "瑟兰娜的眼神变了。\n她一把揪住了我的衣领。");
  kit.page().frame(lead[6]).say(ME, "住、住手！瑟兰娜——！");
  kit.page().frame(lead[7]).say(ZERL, "都是你的错。\n……全都是你的错。");
  theBlow(kit, blowFrame);
}

// With frame 15 the five pages use frames 15, 15, 15, 16 and 17, so pictures must exist up to
// frame + 2.
void theBlow(SectionKit& kit, int frame) {
  kit.page().frame(frame).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  kit.page().frame(frame).se(Main::standSound, Main::soundTransform100)
      .say(NARRATION, "头上挨了重重的一击，\n我整个人倒在了地上。");
  kit.page().frame(frame).se(Main::violenceSound, Main::soundTransform100).fade();
  kit.page().frame(frame + 1).say(NARRATION, "周围的客人冲过来按住了她。\n一片尖叫声中，我失去了意识。");
  kit.page().frame(frame + 2).say(NARRATION, "一个错误的选择，\n让我同时失去了两个女朋友。");
}

// Seven pages in all: with frame 5, two on frame 5 and five on frame 6.
void shutInEpilogue(SectionKit& kit, int frame) {
  kit.page().frame(frame);
  kit.page().frame(frame).fade().bgm(1);
  notificationTones(kit, frame + 1, "从那天起，我再也没去过学校，\n整天把自己关在家里。",
                    "手机里的邮件和LIME通知越积越多，\n我却一条也不敢点开。");
}

// Both texts are taken by value and moved on, as each is used once. `opening` is kept while the
// later pages are added, so the caller gets the first page and not the last.
PageLine notificationTones(SectionKit& kit, int frame, std::string first, std::string second) {
  PageLine opening = kit.page().frame(frame).se(Main::limeSound2, Main::soundTransform30).say(NARRATION, std::move(first));
  kit.page().frame(frame).se(Main::limeSound2, Main::soundTransform30).say(NARRATION, std::move(second));
  for (int k = 0; k < 3; ++k) kit.page().frame(frame).sleep(2).se(Main::limeSound2, Main::soundTransform50);
  return opening;
}

}  // namespace veltrana::cafe
