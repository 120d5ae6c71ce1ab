/*
 * Brings the two women face to face in the café and ends on a choice of four reactions. The pages
 * lead from the handles they use online to the moment he recognises the newcomer, and
 * getNextSectionNo then turns the picked reaction into the next section.
 */
#include "story/chapter5/Section501.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section501::Section501(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(501, main, gameScene, 10, startNo) {
  // The handles are copied into std::string because two C strings cannot be joined with +, and the
  // lines below build their text that way.
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string imaHandle = cafe::HANDLE_IMA;
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(10);
  kit.page().say(ME, "这里是……咖啡店？");
  kit.page().say(NARRATION, "车站前一家新开的咖啡店。\n门口还摆着开业的花篮。");
  kit.page().frame(2).say(ZERL, "对呀～我今天约了网友在这里见面！");
  kit.page().frame(2).say(ME, "网友？");
  kit.page().frame(3).say(ZERL, "是在网上认识的朋友哦。\n一直只在网上聊，今天是第一次见面呢！");
  kit.page().frame(3).say(NARRATION, "原来她期待的是这个。\n……可这跟我有什么关系？");
  kit.page().frame(3).fade().bgm(0).se(Main::bellSound, Main::soundTransform50);
  kit.page().frame(4).bgm(17).say(NARRATION, "推开门，店里飘着咖啡的香味。");
  kit.page().frame(5).say(ZERL, "你也一起坐嘛～\n我想把你介绍给她认识！");
  kit.page().frame(5).say(ME, "……我就不用了吧。");
  kit.page().frame(6).say(NARRATION, "话还没说完，\n我就被她拽到了靠窗的座位旁。");
  kit.page().frame(7).se(Main::bellSound, Main::soundTransform50).say(ZERL, "啊，好像来了！");
  kit.page().frame(7).se(Main::walkSound1, Main::soundTransform200);
  // She speaks as UNKNOWN until she gives her handle two pages later, which keeps the surprise for
  // the narration.
  kit.page().frame(8).say(UNKNOWN, "请问……是「" + zerlHandle + "」吗？");
  kit.page().frame(9).say(ZERL, "是我是我！你就是「" + imaHandle + "」吧？");
  kit.page().frame(10).say(IMA, "嗯，初次见面，我是" + imaHandle + "……\n……诶？");
  kit.page().frame(10).bgm(0).se(Main::shockSound, Main::soundTransform100);
  kit.page().frame(10).say(NARRATION, "站在那里的，是我的女朋友。");
  kit.page().frame(10).say(NARRATION, "瑟兰娜的网友，竟然是她……？");
  kit.page().frame(11).say(NARRATION, "女朋友睁大了眼睛，直直地看着我。");
  // Section505, the first of the four ways on, opens with the same track 19.
  kit.page().frame(11).bgm(19);
  kit.page().frame(11).say(NARRATION, "怎么办……脑子里一片空白。");
  kit.page().frame(11).say(NARRATION, "我该怎么做？")
      .choices({"硬着头皮跟女朋友打招呼", "转身逃出咖啡店", "先躲进洗手间再说", "拉着瑟兰娜离开咖啡店"});
}

// The targets stand in the order of the choices: greeting 505, running away 502, the toilet 503,
// dragging her out 504. Reordering one list means reordering the other.
int Section501::getNextSectionNo() { return pickOnLastPage({505, 502, 503, 504}); }

}  // namespace veltrana
