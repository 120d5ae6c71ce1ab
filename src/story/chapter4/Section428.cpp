/*
 * Builds the scene in which she weeps and begs him not to leave, by adding pages to a SectionKit
 * in the order they are to be read. Seven frames carry it: his attempt to speak, her pleading, her
 * apology, and then his promise to stay. Section500 opens by recalling that he could not break up,
 * so the outcome here has to stay the same.
 */
#include "story/chapter4/Section428.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

// The fourth base argument repeats the track number of the first page, here 0; Section429 does the
// same with 9 and Section440 with 8.
Section428::Section428(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(428, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "我让瑟兰娜换上干衣服，\n又用毛巾替她擦干了头发。");
  kit.page().say(ME, "好点了吗？");
  kit.page().say(ZERL, "……嗯。");
  kit.page().fade();
  kit.page().frame(2).say(ME, "瑟兰娜，刚才的事……");
  kit.page().frame(2).say(NARRATION, "话还没说完，\n她的眼泪就掉了下来。");
  kit.page().frame(2).say(NARRATION, "一滴，两滴……\n然后再也止不住了。");
  kit.page().frame(2).fade();
  // Track 9 starts here and is not changed again in this section; Section429 opens on the same
  // number.
  kit.page().frame(3).bgm(9).say(NARRATION, "她抱着膝盖，哭得像个孩子。");
  kit.page().frame(3).say(ZERL, "我知道的……\n你想和我分手，对不对？");
  kit.page().frame(3).say(ME, "瑟兰娜……");
  kit.page().frame(3).say(ZERL, "我都知道。\n你的心早就不在我这里了。");
  kit.page().frame(3).say(ZERL, "可是我不要……\n我不想和你分开……");
  kit.page().frame(3).say(NARRATION, "所以她才把我关起来吗。\n所以她才一个人跑进雨里吗。");
  kit.page().frame(3).say(ZERL, "我会改的。房间我也会好好收拾，\n再也不乱发脾气了。");
  kit.page().frame(3).say(ZERL, "所以……求求你，\n不要离开我……");
  kit.page().frame(3).say(NARRATION, "我今天本来是来和她分手的。");
  kit.page().frame(3).say(NARRATION, "可是看着哭成这样的她，\n那句话怎么也说不出口。");
  kit.page().frame(3).fade();
  kit.page().frame(4).say(ZERL, "你还在生我的气吗……？");
  kit.page().frame(4).say(NARRATION, "她抬起哭红的眼睛看着我。");
  kit.page().frame(4).say(ZERL, "把你关起来，是我不好……\n对不起……对不起……");
  kit.page().frame(4).say(NARRATION, "她一遍又一遍地道歉。");
  kit.page().frame(4).say(ZERL, "我只是……太害怕了。\n害怕你会从我身边消失。");
  kit.page().frame(4).say(NARRATION, "我轻轻地摸了摸她的头。");
  kit.page().frame(4).fade();
  // From here frames 5, 6 and 7 follow one another without the wordless fade page that closes the
  // frames before.
  kit.page().frame(5).say(ME, "我不会和你分手的。");
  kit.page().frame(5).say(ME, "所以，别哭了。");
  kit.page().frame(6).say(ZERL, "……真的吗？");
  kit.page().frame(6).say(ME, "嗯，真的。");
  kit.page().frame(7).say(ZERL, "太好了……");
  kit.page().frame(7).say(NARRATION, "瑟兰娜抱住我，\n哭着哭着又笑了。");
  kit.page().frame(7).say(NARRATION, "我就这样陪在她身边，\n直到她平静下来。");
  kit.page().frame(7).say(NARRATION, "……我到底在做什么啊。");
  kit.page().frame(7).fade();
}

}  // namespace veltrana
