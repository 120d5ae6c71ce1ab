/*
 * Builds the break-up with the current girlfriend as one run of pages: a chat on the phone, the
 * talk in the café, and an empty closing picture. The chat alternates his and her bubbles, and the
 * phone is closed before he leaves home. In the café the pace comes from fades, textless pages and
 * changes of track placed between the spoken lines.
 */
#include "story/ending4to7/Section1300.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
// The one contact for the whole chat; a bubble with another id would not belong to the
// conversation opened here.
constexpr int IMA_PHONE = LimePro::CHARA_NO_IMA;
}

Section1300::Section1300(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1300, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().phoneOpen();
  kit.page().phoneTalk(IMA_PHONE).say(NARRATION, "我打开LIME，\n给女朋友发了一条消息。");
  // The last argument tells whose bubble it is: true for his, false for her reply on frame 4.
  kit.page().frame(2).phoneMsg(IMA_PHONE, "今天有空吗？\n我想见你一面。", true);
  kit.page().frame(2).phoneClose().phoneTalk(IMA_PHONE).fade();
  // The tone is heard while the phone is still closed; it opens on the next page, together with
  // her bubble.
  kit.page().frame(3).se(Main::limeSound2, Main::soundTransform100).phoneTalk(IMA_PHONE).say(NARRATION, "不到五分钟，她就回复了。");
  kit.page().frame(4).phoneOpen().phoneMsg(IMA_PHONE, "有空呀！\n就算没空，你也是第一位的～", false);
  kit.page().frame(5).phoneMsg(IMA_PHONE, "那就约在上次那家咖啡店吧。", true);
  kit.page().frame(6).phoneClose().say(NARRATION, "……这样，就能当面跟她说清楚了。");
  kit.page().frame(7).say(NARRATION, "我换好衣服，走出了家门。");
  // Fade, door and the end of the track share one page, so the street picture on frame 8 has no
  // music until the café sets track 17.
  kit.page().frame(7).fade().se(Main::doorOpenSound, Main::soundTransform100).bgm(0);
  kit.page().frame(8);
  kit.page().frame(8).fade();
  kit.page().frame(9).se(Main::bellSound, Main::soundTransform30).bgm(17).say(NARRATION, "推开店门，她已经坐在里面等我了。");
  kit.page().frame(9).say(ME, "抱歉，让你久等了。");
  kit.page().frame(10).say(IMA, "没有啦，是我自己来早了。\n因为……太想见你了嘛。");
  kit.page().frame(11).say(IMA, "啊，我、我刚才什么都没说！\n你就当没听见吧！");
  kit.page().frame(11).say(ME, "……我有件事，想认真地跟你说。");
  kit.page().frame(12).say(IMA, "嗯。");
  kit.page().frame(12).say(NARRATION, "看着她有些难为情的笑容，\n话到了嘴边，却怎么也说不顺。");
  kit.page().frame(12).say(ME, "那个……我、我们……");
  kit.page().frame(13).say(IMA, "嗯。");
  kit.page().frame(13).say(ME, "我们在一起的时间，\n其实还不算长……");
  kit.page().frame(14).say(IMA, "……嗯。");
  // The track goes to 0 on the very line that ends the relationship, and no page sets another
  // until her tear falls on frame 17.
  kit.page().frame(14).bgm(0).say(ME, "……我们分手吧。");
  kit.page().frame(15).say(NARRATION, "……终于说出口了。");
  kit.page().frame(15).say(NARRATION, "这是我烦恼了很久，\n最后得出的答案。");
  kit.page().frame(15).say(NARRATION, "——和女朋友分手。");
  // Frames 15 to 19 each end with such a textless fade page; from 20 on the frames follow one
  // another without a fade until 28.
  kit.page().frame(15).fade();
  kit.page().frame(16).say(ME, "……对不起。");
  // A page with nothing but its frame: a beat of silence before the narration says that she has
  // frozen.
  kit.page().frame(16);
  kit.page().frame(16).say(NARRATION, "她就像时间停住了一样，\n连眼睛都没有眨一下。");
  kit.page().frame(16).say(ME, "……你还好吗？");
  kit.page().frame(16).say(IMA, "……嗯。");
  kit.page().frame(16).fade();
  kit.page().frame(17).say(ME, "啊……");
  kit.page().frame(17).bgm(9).say(NARRATION, "她眨了一下眼睛，\n一大颗眼泪顺着脸颊滑了下来。");
  kit.page().frame(17).say(ME, "对不起……对不起……\n真的对不起……");
  kit.page().frame(17).fade();
  kit.page().frame(18).say(NARRATION, "她就在我面前哭着，\n我却没办法抱住她。");
  kit.page().frame(18).say(NARRATION, "现在去安慰她，\n好受的只会是我，而不是她。");
  kit.page().frame(18).fade();
  kit.page().frame(19).say(NARRATION, "我咬着嘴唇，\n头低得快要碰到桌面。");
  kit.page().frame(19).say(IMA, "……抬起头来吧。");
  kit.page().frame(19).say(ME, "……");
  kit.page().frame(19).fade();
  kit.page().frame(20).say(NARRATION, "我抬起头，正好对上她的眼睛。");
  kit.page().frame(20).say(IMA, "我应该没有做过会让你讨厌的事吧？");
  kit.page().frame(20).say(IMA, "就在刚才，\n我们明明还很幸福呀。");
  kit.page().frame(21).say(IMA, "所以，一定是有别的理由吧。");
  kit.page().frame(21).say(NARRATION, "我点了点头。");
  kit.page().frame(21).say(NARRATION, "我对她没有任何不满。");
  kit.page().frame(21).say(NARRATION, "不，何止是没有不满……");
  kit.page().frame(22).say(IMA, "你……并不讨厌我，对吧？");
  kit.page().frame(23).say(NARRATION, "她就像看穿了我的心。");
  kit.page().frame(23).say(NARRATION, "她身上没有一点让我讨厌的地方。");
  kit.page().frame(23).say(NARRATION, "要是她问我喜不喜欢她，\n我大概会回答“喜欢”。");
  kit.page().frame(23).say(ME, "……我不讨厌你。");
  // He admits this to the reader and not to her, so the word must stay out of his spoken lines in
  // this scene.
  kit.page().frame(23).say(NARRATION, "可是，“喜欢”这两个字，\n其实已经到了嘴边。");
  kit.page().frame(23).say(NARRATION, "都到这个地步了还说喜欢她，\n只会让我变得更差劲。");
  kit.page().frame(23).say(NARRATION, "所以，我把这句话咽了回去。");
  kit.page().frame(24).say(IMA, "……是吗。\n听你这么说，我很高兴。");
  kit.page().frame(25).say(NARRATION, "她说完，就站了起来。");
  // The reason remains untold here, and Section1301 says that 瑟兰娜 still knows nothing, so an added
  // line must not give it away.
  kit.page().frame(25).say(ME, "你……不问我为什么吗？");
  kit.page().frame(26).say(IMA, "我不问。\n逼你说出理由，太残忍了。");
  kit.page().frame(27).say(NARRATION, "她转过身，背对着我。");
  kit.page().frame(27).say(IMA, "……我爱你。");
  kit.page().frame(27).say(ME, "……");
  kit.page().frame(27).say(IMA, "所以我才不问。\n不管是什么理由……\n我都会想你的。");
  kit.page().frame(27).say(ME, "……谢谢你。");
  kit.page().frame(28).say(NARRATION, "她没有回头，\n就这样走出了咖啡店。");
  kit.page().frame(28).fade();
  kit.page().frame(29);
  // The music outlasts the first view of the empty picture and stops one page before the final
  // fade.
  kit.page().frame(29).bgm(0);
  kit.page().frame(29).fade();
}

}  // namespace veltrana
