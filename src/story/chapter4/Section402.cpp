/*
 * Plays his arrival in the rain up to the question of where the phone goes, then turns the answer
 * into a stored fact and a next section. The constructor lays out the pages and puts the answers
 * on the last one. getNextSectionNo reads the pick there, saves it under SECTION402 and returns
 * the section for that hiding place. The three branches meet again in 406, where the stored value
 * splits the story once more.
 */
#include "story/chapter4/Section402.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"

namespace veltrana {

using namespace speaker;
using namespace chapter4;

// The start track and the bgm of page 0 are both 7; the start track replaces the one page 0 asks
// for, so change them together.
Section402::Section402(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(402, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(NARRATION, "我浑身湿透，按响了瑟兰娜家的门铃。");
  kit.page().frame(2).say(ZERL, "呀！你怎么湿成这样了！");
  kit.page().frame(2).say(ME, "路上突然下雨了……");
  kit.page().frame(3).say(ZERL, "真是的，怎么不买把伞嘛！");
  kit.page().frame(3).say(ME, "就剩几步路，我想着跑过来算了。");
  kit.page().frame(4).say(ZERL, "先用这个擦擦！");
  kit.page().frame(5).say(NARRATION, "一条毛巾“啪”地落在了我头上。");
  kit.page().frame(5).say(ME, "谢、谢谢……");
  kit.page().frame(6).say(ZERL, "要是感冒了可怎么办呀。");
  kit.page().frame(7).say(NARRATION, "……阿嚏！我忍不住打了个大喷嚏。");
  kit.page().frame(8).say(NARRATION, "瑟兰娜的脸色一下子变了。");
  kit.page().frame(9).say(ME, "没事，就是有点冷。");
  kit.page().frame(10).say(ZERL, "不行！我现在就去给你放洗澡水！");
  kit.page().frame(11).say(ME, "不用那么麻烦……");
  kit.page().frame(12).say(ZERL, "不许拒绝！你乖乖在这里等着哦。");
  kit.page().frame(13).fade();
  kit.page().frame(14).say(ZERL, "水放好了我就叫你～");
  kit.page().frame(15).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(16).se(Main::doorCloseSound, Main::soundTransform100);
  kit.page().frame(16).lime(LimePro::TALK_INDEX_IMA + 7).say(NARRATION, "房间里只剩下我一个人。\n口袋里的手机震了一下。");
  kit.page().frame(16).say(NARRATION, "趁她不在，我把积下的消息一条一条回了。");
  kit.page().frame(16).say(NARRATION, "浴室那边传来哗哗的放水声。");
  kit.page().frame(16).say(ZERL, "水放好啦～快来洗吧！");
  kit.page().frame(16).say(NARRATION, "……等一下。洗澡的时候，\n手机要怎么办？");
  kit.page()
      .frame(16)
      .say(NARRATION, "手机里的消息要是被她看到，\n一切就都完了。")
      .choices({"放进衣服口袋里", "带进浴室", "藏在这个房间里", ""});
}

// The answer is kept for 406, which reads it once he is in the bath.
int Section402::getNextSectionNo() {
  if (!onLastPage()) return -1;
  // The cases follow the order of the answers on the last page, not that of the section numbers.
  // The second answer, the bathroom, gives sentakuNo 1, stores PHONE_IN_BATH and leads to 405.
  // Reordering the texts means reordering the cases.
  switch (sentakuNo) {
    case 0: flagManager->setObjStat(SECTION402, PHONE_IN_POCKET); return 403;
    case 1: flagManager->setObjStat(SECTION402, PHONE_IN_BATH); return 405;
    case 2: flagManager->setObjStat(SECTION402, PHONE_IN_ROOM); return 404;
    // Without a valid pick nothing is stored and no section follows.
    default: return -1;
  }
}

}  // namespace veltrana
