/*
 * Plays the climb down and the meeting at the entrance, then picks the next section from a flag
 * set earlier on the balcony. The pages are the same in both cases; only the last step differs.
 */
#include "story/chapter01/Section8.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

Section8::Section8(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(8, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(NARRATION, "我踩上挪到栏杆边的花盆。");
  kit.page().frame(2).say(NARRATION, "有了垫脚的地方，总算翻过了栏杆。");
  kit.page().frame(2).say(ME, "慢慢来……抓紧排水管……");
  kit.page().frame(2).say(NARRATION, "我一点一点地往下挪。");
  kit.page().frame(3).bgm(0).say(NARRATION, "手一滑——");
  kit.page().frame(4).se(Main::standSound, Main::soundTransform100).shake(3, 0.5).say(NARRATION, "咚！我重重地摔在了地上。");
  kit.page().frame(4).say(ME, "好痛……不过，好像没受伤。");
  kit.page().frame(4).say(NARRATION, "我拍掉身上的土，绕到了楼的正门。");
  kit.page().frame(5).say(NARRATION, "瑟兰娜正站在单元门前，低头看着手机。");
  kit.page().frame(5).say(ME, "……瑟兰娜？你怎么在这儿？");
  kit.page().frame(5).bgm(2).say(ZERL, "啊！你回来啦！");
  kit.page().frame(6).say(ZERL, "我按了半天门铃都没人应，\n后来干脆按不响了。");
  kit.page().frame(6).say(ME, "我出去散了会儿步，刚回来。");
  kit.page().frame(6).say(ZERL, "原来是这样。还以为你不理我了呢。");
  kit.page().frame(7).say(NARRATION, "她笑着跑过来，挽住了我的胳膊。");
  kit.page().frame(8).say(ZERL, "我只是路过，顺便来看看你而已。");
  kit.page().frame(8).say(ME, "是、是吗……");
  kit.page().frame(8).say(NARRATION, "得赶快带她离开这里。");
  kit.page().frame(8).say(ZERL, "嗯？你怎么了？");
}

// Read when the last page is tapped: whatever he did about the slippers on the balcony.
int Section8::getNextSectionNo() {
  // Section6 sets this flag to 1 when he puts the slippers on, and the value is read here, not in
  // the constructor.
  switch (flagManager->getObjStat(storyflag::SRIPPA.key)) {
    // Still barefoot: Section9 opens with her looking down at his feet.
    case 0: return atLastPage(9);
    // With slippers on, she has nothing to notice and the story goes straight to the excuses in
    // Section11.
    case 1: return atLastPage(11);
    // Another value gives no section number, whereas Section6 treats an unexpected planter value
    // as no foothold.
    default: return -1;
  }
}

}  // namespace veltrana
