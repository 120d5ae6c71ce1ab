/*
 * Plays the bad end in which the phone has gone out with the bag of dolls. After the shared bath
 * run the constructor adds her cheerful report, his search of the room and the messages sent from
 * his phone. The start also marks the bag as thrown out, so the state of the room agrees with the
 * story. 406 leads here when PHONE_IN_ROOM is stored.
 */
#include "story/chapter4/Section408.h"

#include "core/FlagManager.h"
#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"
#include "story/chapter4/Chapter4Runs.h"

namespace veltrana {

using namespace speaker;

namespace {
// Said twice, on two pictures of the room.
constexpr const char* BAG_GONE = "……没有。哪里都没有。";
}  // namespace

Section408::Section408(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(408, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  chapter4::bathRun(kit);
  // The first page after the shared run, page 12; track 7 starts with her greeting.
  kit.page().frame(4).bgm(7).say(ZERL, "欢迎回来～暖和了吗？");
  kit.page().frame(5).say(ZERL, "趁你洗澡的时候，\n我把垃圾都拿出去扔了哦！");
  kit.page().frame(5).say(ME, "垃圾……？");
  kit.page().frame(6).say(ZERL, "你以前不是说过吗？\n叫我好好倒垃圾。");
  kit.page().frame(6).say(ME, "啊、嗯……是说过。");
  kit.page().frame(7).say(ZERL, "我很听话吧？快夸夸我嘛～");
  kit.page().frame(8).say(NARRATION, "我环顾房间。");
  kit.page().frame(9).say(NARRATION, BAG_GONE);
  kit.page().frame(10).say(NARRATION, BAG_GONE);
  kit.page().frame(11).se(Main::shockSound, Main::soundTransform100).say(NARRATION, "那个塞满旧娃娃的垃圾袋……\n连同我的手机，一起不见了。");
  kit.page().frame(11).say(ME, "那、那个袋子也扔了吗？");
  kit.page().frame(11).say(ZERL, "嗯！全部都扔掉啦～");
  kit.page().frame(12).say(ME, "……是吗。谢谢你。");
  kit.page().frame(12).say(ZERL, "嘿嘿，不客气～");
  kit.page().frame(12).say(NARRATION, "是我自己叫她倒垃圾的。\n我没法怪她。");
  kit.page().frame(12).fade();
  kit.page().frame(13).say(NARRATION, "后来，我偷偷去垃圾站翻了个遍。\n可手机还是没有找到。");
  // The music stops here and stays off until track 8 on the first message, so the phone sounds in
  // between stand alone.
  kit.page().frame(13).bgm(0);
  kit.page().frame(13).fade();
  kit.page().frame(14);
  // The pauses of 4, 3 and 3 space out the phone sounds before any message can be read.
  kit.page().frame(14).sleep(4).se(Main::limeSound2, Main::soundTransform100);
  kit.page().frame(14).sleep(3).se(Main::limeSound, Main::soundTransform100);
  kit.page().frame(14).sleep(3).se(Main::limeSound, Main::soundTransform100);
  kit.page().frame(14).se(Main::limeSound, Main::soundTransform100).bgm(8).say(NARRATION, "“今天能见一面吗？我好想你。”");
  kit.page().frame(14).se(Main::limeSound, Main::soundTransform100).say(NARRATION, "“好啊。下午三点，车站前见。”");
  // Her line on a new frame reveals who holds the phone, so the two messages before it must carry
  // no speaker that gives this away.
  kit.page().frame(15).se(Main::limeSound, Main::soundTransform100).say(ZERL, "呵呵……呵呵呵。\n「对了，他的手机现在在我这里哦♪」");
  kit.page().frame(15).sleep(0.1).se(Main::horrorSound, Main::soundTransform100);
}

// The bag is thrown out once page 0 shows; its prop shows that from the next refresh on.
void Section408::_start() {
  StoryNovel::_start();
  // Set at the start and not on a text page, so it doesn't depend on how far the scene is read;
  // starting again writes the same 1.
  flagManager->setObjStat(chapter4::ZERL_GOMIBUKURO, 1);
}

}  // namespace veltrana
