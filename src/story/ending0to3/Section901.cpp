/*
 * Plays a scene in her room in three movements: the present among the dolls, a remembered café,
 * then the present again. Each statement adds one page in reading order, and the frame number
 * never goes back, so several pages can share a picture while the lines change. A ringtone joins
 * the movements: it calls her out of the room and starts again inside the memory. He ends by
 * deciding to tidy up, which leads into the search of Section902.
 */
#include "story/ending0to3/Section901.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

// The 7 given to StoryNovel is the same number as bgm on the first page; the other StoryNovel
// constructors here pair the two in the same way.
Section901::Section901(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(901, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(ZERL, "欢迎光临～\n这里就是本小姐的城堡哦！");
  kit.page().say(ME, "城堡？满屋子都是娃娃，\n这些都是你的仆人吗？");
  kit.page().say(NARRATION, "我把堆成小山的娃娃推到一边，\n找了个地方坐下。");
  kit.page().frame(2).say(ZERL, "没用的仆人，\n我可是会让他们“掉脑袋”的哦～");
  kit.page().frame(2).say(NARRATION, "这可不是比喻。\n有几个娃娃的脑袋，是真的不见了。");
  kit.page().frame(2).say(ME, "好歹对你的仆人好一点吧。");
  kit.page().frame(3).say(ZERL, "人家最珍惜的，\n只有你一个人嘛～");
  kit.page().frame(3).say(NARRATION, "她说完，冲我甜甜地一笑。");
  kit.page().frame(3).say(NARRATION, "……收拾房间的话题，\n就这样被她巧妙地岔开了。");
  // A page without text, so the tone starts before he asks about it. The memory uses the same 5 at
  // frame 11; the two must match, since he says he knows this ringtone.
  kit.page().frame(4).bgm(5);
  kit.page().frame(5).say(ME, "什么声音在响？");
  kit.page().frame(6).say(ZERL, "啊，抱歉！\n我出去接一下，马上回来！");
  kit.page().frame(6).say(ME, "嗯，去吧，不用管我。");
  kit.page().frame(7).se(Main::dashSound, Main::soundTransform100);
  kit.page().frame(7).fade();
  kit.page()
      .frame(8)
      .se(Main::doorCloseSound, Main::soundTransform100)
      .bgm(0)
      .say(NARRATION, "她像是要把手机藏起来似的，\n跑了出去。门“砰”地关上了。");
  kit.page().frame(8).say(NARRATION, "……那个铃声，我记得。");
  kit.page().frame(8).fade();
  // The café of day 5: the same tone took her away just as he was caught between the two.
  kit.page().frame(9).say(ME, cafe::HIS_GREETING);
  kit.page().frame(10).say(IMA, cafe::HER_GREETING);
  kit.page().frame(10).say(NARRATION, "那一刻，我以为一切都完了。");
  kit.page().frame(11).bgm(5);
  kit.page().frame(11).say(NARRATION, "就在这时，铃声响了起来。");
  kit.page().frame(11).say(NARRATION, "所有人的视线，\n都落在了瑟兰娜的手机上。");
  kit.page().frame(12).say(ZERL, cafe::TAKING_THE_CALL);
  kit.page().frame(13).se(Main::hugSound, Main::soundTransform150).say(NARRATION, "她笑嘻嘻地拍了拍我的肩膀。");
  kit.page().frame(14).say(ZERL, cafe::EXPLAIN_US);
  kit.page()
      .frame(15)
      .se(Main::dashSound, Main::soundTransform100)
      .say(NARRATION, "说完，她就蹦蹦跳跳地去了洗手间。");
  kit.page().frame(15).bgm(0).say(NARRATION, "……得救了。\n是那个铃声救了我。");
  kit.page().frame(15).say(NARRATION, "不管打来的是谁，\n我都想好好谢谢那个人。");
  kit.page().frame(15).fade();
  // Back from the memory. Section902 sets track 6 again when it starts, so the number carries over
  // into the room.
  kit.page().frame(16).bgm(6).say(NARRATION, "现在，和那时候一模一样。");
  kit.page().frame(16).say(NARRATION, "她到底在和谁打电话呢？");
  kit.page().frame(16).say(NARRATION, "我把耳朵凑到门边，\n却什么也听不见。");
  kit.page().frame(16).say(NARRATION, "……干等着也不是办法。");
  kit.page().frame(16).say(NARRATION, "趁她还没回来，\n帮她把房间收拾一下吧。");
  kit.page().frame(16).fade();
}

}  // namespace veltrana
