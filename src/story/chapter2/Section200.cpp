/*
 * Builds the morning phone scene page by page: her messages arrive, he thinks over them, answers
 * and leaves home. Starting the section also empties the inventory.
 */
#include "story/chapter2/Section200.h"

#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_CHAT = LimePro::CHARA_NO_ZERL;
}

Section200::Section200(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(200, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(NARRATION, "第二天早上，我一睁开眼就下定了决心。");
  kit.page().say(NARRATION, "今天，一定要和瑟兰娜分手。");
  kit.page().say(NARRATION, "不能再拖下去了。当面见她，把话好好说清楚。");
  kit.page().say(NARRATION, "我拿起手机，正想给她发消息——");
  kit.page().se(Main::limeSound2, Main::soundTransform100);
  kit.page().phoneOpen().phoneHome(1, 0);
  kit.page().phoneMsg(ZERL_CHAT, "早上好呀～昨天你是不是有点怪怪的？", false);
  kit.page().phoneMsg(ZERL_CHAT, "好无聊哦。你现在马上来我家！", false);
  kit.page().phoneTalk(ZERL_CHAT).say(NARRATION, "一大早就对我发号施令。她还是老样子。");
  kit.page().phoneTalk(ZERL_CHAT).say(NARRATION, "不过这样也好，省得我再找理由约她出来。");
  // The last argument is true for his own reply and false for her messages above.
  kit.page().phoneMsg(ZERL_CHAT, "正好我也有话要跟你说。现在就过去。", true);
  kit.page().phoneClose().say(NARRATION, "回完消息，我出了家门。");
  kit.page().fade();
}

void Section200::_start() {
  StoryNovel::_start();
  // This takes away the rabbit head from section 206 as well, so a run started here has to find it
  // again before section 213 asks for it.
  itemManager->delAllItem();
}

}  // namespace veltrana
