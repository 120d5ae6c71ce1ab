/*
 * Builds a day in three parts: a call to 瑟兰娜, a call to the current girlfriend, then his plan to
 * tell both of them the truth at once. Small lambdas add one page per use, so a call is a run of
 * pages sharing a contact and moving through the states default, call, talk and end. The phone is
 * closed after each call. The class has no getNextSectionNo of its own, so what follows is left to
 * StoryNovel.
 */
#include "story/ending0to3/Section700.h"

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

namespace {
constexpr int ZERL_PHONE = LimePro::CHARA_NO_ZERL, IMA_PHONE = LimePro::CHARA_NO_IMA;
}

// The 20 handed to StoryNovel is the same number as the bgm of the first page.
Section700::Section700(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(700, main, gameScene, 20, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(20);
  kit.page().say(NARRATION, "今天，就是决定一切的日子。");
  kit.page().say(NARRATION, "成也好，败也好，\n我都要把一切赌在今天。");
  kit.page().frame(2).phoneOpen();
  kit.page().frame(2).phoneTalk(ZERL_PHONE).say(NARRATION, "打开和瑟兰娜的对话框，\n手指却停在了半空。");
  // The call to 瑟兰娜: every page names her, so her talk view stays on the phone.
  auto zerlCall = [&](int stat) -> PageLine { return kit.page().frame(3).phoneCall(ZERL_PHONE, stat); };
  zerlCall(Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "不行，这种事用文字说不清楚。");
  zerlCall(Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "还是直接打电话吧。");
  // This page has the call sound and a sleep of 6 but no line, so the ringing stands alone before
  // anyone speaks.
  zerlCall(Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(6);
  // Takes plain const char* text, so a line joined with std::string, as other sections use for
  // handles, does not fit through it.
  auto zerlTalk = [&](const char* who, const char* text) { zerlCall(Page::TELEPHONE_STAT_TALK).say(who, text); };
  zerlTalk(ME, "喂，瑟兰娜？……我好想听听你的声音。");
  zerlTalk(ZERL, "诶？怎、怎么突然说这个呀？");
  zerlTalk(ME, "我想见你。现在就想见你。\n你能来我家一趟吗？");
  zerlTalk(ZERL, "你……是不是喝酒了？\n大白天的，声音怪怪的～");
  zerlTalk(ME, "我没喝。求你了，瑟兰娜。");
  zerlTalk(ZERL, "真、真是的……\n突然这么认真，害我都不知道怎么回答了啦。");
  zerlTalk(ME, "拜托了，我只想今天见到你。");
  zerlTalk(NARRATION, "电话那头安静了好一会儿。");
  zerlTalk(ZERL, "……好吧。\n谁让你这么求我呢。");
  zerlTalk(ME, "谢谢你，我等你。");
  zerlTalk(ZERL, "那、那我马上过去！\n你可别睡着了哦！");
  zerlCall(Page::TELEPHONE_STAT_END)
      .se(Main::phoneCutSound, Main::soundTransform30)
      .say(NARRATION, "还没等我回话，电话就被挂断了。");
  // Names her once more through phoneTalk before phoneClose, so the page that ends her part of the
  // phone still belongs to her.
  kit.page().frame(3).phoneTalk(ZERL_PHONE).phoneClose().say(NARRATION, "……刚才的我，是不是有点恶心？");
  kit.page().frame(3).say(NARRATION, "算了，不管怎么说，她会来的。");
  // The call to the current girlfriend opens straight on her talk view.
  kit.page().frame(3).phoneOpen().phoneCall(IMA_PHONE, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "接下来，是女朋友。");
  kit.page().frame(4).phoneCall(IMA_PHONE, Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(6);
  // Fixed to frame 5, so the two pages before it, on frames 3 and 4, are written out in full.
  auto imaCall = [&](int stat) -> PageLine { return kit.page().frame(5).phoneCall(IMA_PHONE, stat); };
  auto imaTalk = [&](const char* who, const char* text) { imaCall(Page::TELEPHONE_STAT_TALK).say(who, text); };
  imaTalk(IMA, "喂？怎么突然打电话过来呀？");
  imaTalk(ME, "我想见你。\n现在，马上就想见你。");
  imaTalk(IMA, "诶……？\n你、你是谁呀？");
  imaTalk(ME, "是我啊。我是认真的。");
  imaTalk(IMA, "这一点都不像你……\n你是不是发烧了？");
  imaTalk(ME, "没有发烧。你能来我家吗？");
  imaTalk(IMA, "声音都不对劲了。\n你乖乖躺着，别乱跑哦。");
  imaTalk(ME, "我等你。一定要来。");
  imaTalk(IMA, "真是的……\n总之你先好好休息！");
  imaCall(Page::TELEPHONE_STAT_END)
      .se(Main::phoneCutSound, Main::soundTransform30)
      .say(NARRATION, "说完，她就挂了电话。");
  // Keeps the end state for his afterthought but leaves out the cut sound, which would otherwise
  // play a second time.
  imaCall(Page::TELEPHONE_STAT_END).say(NARRATION, "……好像让她担心过头了。");
  kit.page().frame(5).phoneClose().say(NARRATION, "不过这样一来，她也一定会来。");
  kit.page().frame(6);
  kit.page().frame(6).say(NARRATION, "没错，我的计划就是——\n让她们两个同时来到这里。");
  kit.page().frame(6).say(NARRATION, "然后，把一切都说出来。");
  kit.page().frame(6).say(NARRATION, "脚踏两条船这种事，\n迟早都会败露的。");
  kit.page().frame(6).say(NARRATION, "与其哪天被人拆穿，\n不如我自己先开口。");
  kit.page().frame(6).say(NARRATION, "我已经不想再骗下去了。");
  // This page and the next share a sound and a sleep of 2 but have a frame each, 7 and 8, giving
  // one picture to each woman.
  kit.page().frame(7).se(Main::soumatouSound, Main::soundTransform100).sleep(2).say(NARRATION, "一边是温柔体贴的女朋友……");
  kit.page().frame(8).se(Main::soumatouSound, Main::soundTransform100).sleep(2).say(NARRATION, "一边是任性黏人的瑟兰娜……");
  kit.page().frame(9);
  kit.page().frame(9).say(NARRATION, "要是被拆穿，\n说不定两个人都会离我而去。");
  kit.page().frame(9).say(NARRATION, "与其失去其中一个，\n或者两个都失去……");
  kit.page().frame(9).say(NARRATION, "不如由我亲口说出来，\n把两个人都留在身边。");
  kit.page().frame(9).say(NARRATION, "我一定做得到。");
  kit.page().frame(9).say(NARRATION, "……不，我非做到不可。");
  kit.page().frame(9).fade();
}

}  // namespace veltrana
