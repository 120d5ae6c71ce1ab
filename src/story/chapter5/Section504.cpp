/*
 * Tells the bad end in which he drags one woman away and loses both. The pages follow the run to
 * the street corner, his poor excuse, the arrival of the other woman and the talk in which the two
 * compare what they know, after which they go back together. Unlike Section502 and Section510 it
 * does not use the shared epilogue, so it sets track 1 and shows its last frames itself.
 */
#include "story/chapter5/Section504.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section504::Section504(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(504, main, gameScene, 11, startNo) {
  // Held as std::string so that the handles can be joined to the text around them.
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string imaHandle = cafe::HANDLE_IMA;
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(11);
  kit.page().se(Main::hugSound, Main::soundTransform200).say(NARRATION, "我一把抓住了瑟兰娜的手腕。");
  kit.page().frame(2).se(Main::dashSound3, Main::soundTransform200).say(NARRATION, "不能再让她们两个说下去了！");
  kit.page().frame(3).fade().se(Main::dashSound3, Main::soundTransform200);
  // The café bell has a page to itself, so that the next page can carry the running sound together
  // with its line.
  kit.page().frame(4).se(Main::bellSound, Main::soundTransform100);
  kit.page().frame(4).se(Main::dashSound3, Main::soundTransform200)
      .say(NARRATION, "我拉着瑟兰娜冲出咖啡店，\n把女朋友一个人留在了那里。");
  kit.page().frame(4).se(Main::dashSound3, Main::soundTransform200).say(ZERL, "等、等一下！好痛啦！");
  kit.page().frame(4).fade().se(Main::dashSound3, Main::soundTransform200);
  kit.page().frame(5).se(Main::dashSound3, Main::soundTransform200).say(NARRATION, "一直跑到街角，我才停下脚步。");
  kit.page().frame(5).say(ZERL, "放开我！");
  kit.page().frame(6).se(Main::bintaSound, Main::soundTransform200).shake(5, 0.1)
      .say(NARRATION, "瑟兰娜狠狠甩开了我的手。");
  kit.page().frame(6).say(ZERL, "你到底怎么了？\n给我好好解释清楚！");
  kit.page().frame(6).say(ME, "那、那个网友……\n听说是个很危险的人！");
  kit.page().frame(6).say(ZERL, "危险？你说" + imaHandle + "？");
  kit.page().frame(6).say(ME, "对，网上有很多不好的传闻……");
  kit.page().frame(6).say(NARRATION, "连我自己都觉得这借口烂透了。");
  kit.page().frame(7).say(ZERL, "……你怎么会知道她？");
  kit.page().frame(7).say(ME, "呃、这个……");
  kit.page().frame(7).say(ZERL, "你是不是有什么事瞒着我？");
  // The voice is UNKNOWN here and becomes IMA after the fade, once frame 8 is up. Track 0 comes
  // with it and lasts until track 4 on frame 9.
  kit.page().frame(7).bgm(0).say(UNKNOWN, "——没错。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(IMA, "他确实有事瞒着你呢。");
  kit.page().frame(8).fade();
  kit.page().frame(9).say(NARRATION, "女朋友追了过来。");
  kit.page().frame(9).bgm(4).say(ME, "你……怎么会……");
  kit.page().frame(10).say(IMA, zerlHandle + "，到我这边来。");
  kit.page().frame(10).say(IMA, "离这个人远一点。");
  kit.page().frame(10).fade();
  kit.page().frame(11).se(Main::hugSound, Main::soundTransform200).say(ZERL, "诶？" + imaHandle + "？");
  kit.page().frame(11).fade();
  kit.page().frame(12).say(NARRATION, "女朋友把瑟兰娜护在身后，\n冷冷地看着我。");
  kit.page().frame(12).say(IMA, "你跟她是什么关系，我大概猜到了。");
  kit.page().frame(12).say(IMA, "你一边跟我交往，\n一边也在跟她交往吧？");
  // Her plain answer is what confirms the suspicion voiced on the page before, so the two pages
  // belong together.
  kit.page().frame(13).say(ZERL, "交往……？\n他是我男朋友啊。");
  kit.page().frame(13).say(ME, "……");
  kit.page().frame(13).say(IMA, "……你不否认呢。");
  kit.page().frame(13).say(IMA, "我最讨厌脚踏两条船的人了。");
  kit.page().frame(14).say(ZERL, "脚踏两条船……？\n你……一直在骗我？");
  kit.page().frame(15).say(ZERL, "……我不想再看见你了。");
  kit.page().frame(16).bgm(0).say(NARRATION, "我什么也说不出口。\n沉默，就是我的回答。");
  kit.page().frame(17).say(ZERL, imaHandle + "，我们回咖啡店吧。");
  kit.page().frame(17).say(IMA, "嗯。比起男朋友，\n我更想要你这个朋友。");
  kit.page().frame(18).say(ZERL, "……嗯！");
  kit.page().frame(19).say(IMA, "走吧。");
  kit.page().frame(20).bgm(1).say(NARRATION, "两个人并肩走回了咖啡店，\n谁也没有回头看我一眼。");
  kit.page().frame(20).fade();
  // Frame 21 gets a page without words and then a fade, which sets the last line on frame 22 apart
  // from the scene.
  kit.page().frame(21);
  kit.page().frame(21).fade();
  kit.page().frame(22).say(NARRATION, "从那以后，\n我再也联系不上她们中的任何一个了。");
}

}  // namespace veltrana
