/*
 * Brings 瑟兰娜 back to the table and builds up to her demand that he praise her friend. The final
 * page asks for his answer, and getNextSectionNo maps it to one of two sections. The women address
 * each other by the handles from CafeFacts while the narration says 瑟兰娜, so the two kinds of name
 * must be kept apart when lines are edited.
 */
#include "story/chapter5/Section515.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section515::Section515(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(515, main, gameScene, 17, startNo) {
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string imaHandle = cafe::HANDLE_IMA;
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(17);
  kit.page().say(NARRATION, "就在这时——");
  kit.page().fade();
  kit.page().frame(2).se(Main::dashSound, Main::soundTransform100).say(NARRATION, "瑟兰娜握着手机，一路小跑回来了。");
  kit.page().frame(2).fade();
  kit.page().frame(3).say(ZERL, "久等啦～\n你们聊了些什么呀？");
  kit.page().frame(3).say(NARRATION, "我和女朋友对视了一眼。");
  kit.page().frame(3).say(ME, "没什么，随便聊聊。");
  kit.page().frame(3).say(NARRATION, "总之，得让这场谈话早点结束。");
  kit.page().frame(4).say(IMA, zerlHandle + "，电话没事吧？");
  kit.page().frame(5).say(ZERL, "嗯！是我妈妈打来的啦～");
  kit.page().frame(6).say(IMA, "那就好。");
  kit.page().frame(7).say(ZERL, imaHandle + "果然跟我想的一样呢～");
  kit.page().frame(7).say(ME, "……一样？");
  kit.page().frame(8).say(IMA, "诶？哪里一样？");
  kit.page().frame(9).say(ZERL, "温柔又可靠，\n是我最喜欢的那种大姐姐！");
  kit.page().frame(10).say(ZERL, "呐，你也这么觉得吧？");
  kit.page().frame(10).say(ME, "诶？我、我吗？");
  kit.page().frame(10).say(ZERL, "对呀～" + imaHandle + "是不是超漂亮的？");
  kit.page().frame(10).say(NARRATION, "瑟兰娜一脸期待地看着我。");
  kit.page().frame(10).say(NARRATION, "女朋友也悄悄地看向了我。");
  kit.page().frame(11).say(ZERL, "快说嘛～");
  kit.page().frame(12).say(ZERL, "你可要好好夸夸她哦！");
  kit.page().frame(12).say(ME, "呃……");
  kit.page().frame(12).say(NARRATION, "我该怎么回答？").choices({"附和说她非常漂亮", "说两个人都很出色", "", ""});
}

// Praising the friend alone has index 0 and leads to 516, whose first line speaks that praise;
// index 1 gives 517, which opens with praise for both.
int Section515::getNextSectionNo() { return pickOnLastPage({516, 517}); }

}  // namespace veltrana
