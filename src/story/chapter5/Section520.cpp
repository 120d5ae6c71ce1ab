/*
 * Plays the long talk in which the women become friends while he sits by, up to the goodbyes. Both
 * handles and the brand are read from shared constants, and the brand is the same one that 511
 * gives as the fan circle where they met, so a change there reaches both scenes. No choice is
 * offered and no end is marked.
 */
#include "story/chapter5/Section520.h"

#include <string>

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section520::Section520(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(520, main, gameScene, 13, startNo) {
  const std::string zerlHandle = cafe::HANDLE_ZERL;
  const std::string imaHandle = cafe::HANDLE_IMA;
  const std::string brand = zerl::BRAND;
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(13);
  kit.page().say(ZERL, imaHandle + "，你平时都戴什么样的饰品呀？");
  kit.page().say(ME, "你们聊，我在旁边听着就好。");
  kit.page().frame(2).say(ZERL, "嘿嘿，那我们就不客气啦～");
  kit.page().frame(2).say(NARRATION, "接下来，两个人聊得热火朝天。");
  kit.page().frame(3).say(IMA, "我最喜欢" + brand + "今年的新款耳环了！");
  kit.page().frame(4).say(IMA, "还有那个猫咪造型的发夹，\n超可爱的。");
  kit.page().frame(5).say(ZERL, "我也想要那个！\n下次一起去店里看看吧！");
  kit.page().frame(6).say(IMA, "好呀，一言为定。");
  kit.page().frame(6).fade();
  // This wordless frame stands between two fades that carry the passing hours: the chat fades out,
  // the narration sums up the time, and after the second fade she notices how late it is.
  kit.page().frame(7);
  kit.page().frame(7).say(NARRATION, "她们俩越聊越投机。");
  kit.page().frame(7).say(NARRATION, "我就像个多余的跟班，\n只能在旁边默默喝着咖啡。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(IMA, "啊，都这个时间了！");
  kit.page().frame(9).say(NARRATION, "看了一眼手机，\n不知不觉已经过去快三个小时了。");
  kit.page().frame(9).say(NARRATION, "杯子里的咖啡，早就凉透了。");
  kit.page().frame(10).say(ZERL, "真的耶！\n聊得太开心，完全没注意到。");
  kit.page().frame(11).say(IMA, "今天就先到这里吧。");
  kit.page().frame(11).say(ME, "也是，差不多该走了。");
  kit.page().frame(12).say(ZERL, "呜……人家还想再多聊一会儿嘛。");
  kit.page().frame(12).say(ME, "以后还有机会嘛。");
  kit.page().frame(13).say(IMA, "那下次，我们三个人再一起见面吧？");
  kit.page().frame(13).say(NARRATION, "三个人……一起？");
  kit.page().frame(14).say(ZERL, "诶～下次我想跟" + imaHandle + "两个人单独见面！");
  kit.page().frame(14).say(NARRATION, "这、这不是更可怕了吗……");
  // His fear rests on what each believes: to the girlfriend 瑟兰娜 is his sister, to 瑟兰娜 he is her
  // boyfriend, so a talk without him could expose both stories.
  kit.page().frame(14).say(NARRATION, "要是她们两个单独见面，\n聊起了男朋友的事……");
  kit.page().frame(15).say(IMA, "呵呵，那就两个人见面吧。");
  kit.page().frame(15).say(NARRATION, "……算了。");
  kit.page().frame(15).say(NARRATION, "以后的事，以后再想吧。");
  kit.page().frame(15).say(ME, "那……今天就到这里？");
  kit.page().frame(16).say(IMA, "嗯。今天真的很开心。");
  kit.page().frame(16).say(ME, "我、我也是。");
  kit.page().frame(17).say(ZERL, imaHandle + "，到家以后也要发LIME哦！");
  kit.page().frame(18).say(ME, "走吧。");
  kit.page().frame(19).say(ZERL, "嗯！");
  kit.page().frame(20).say(IMA, "再见啦，" + zerlHandle + "。");
  // Frame 21 occurs only here, so the section goes out on a picture of its own after the last
  // goodbye.
  kit.page().frame(21).fade();
}

}  // namespace veltrana
