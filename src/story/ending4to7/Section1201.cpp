/*
 * Builds the scene in which he breaks with 瑟兰娜 and then tries to warn the current girlfriend by
 * phone. The constructor does all the work: the order of the kit.page() calls is the order of the
 * script, and each chain fills one page with frame, music, sound, text or phone state. Spoken
 * dialogue comes first; the two calls that follow are built through local lambdas. Their state
 * runs from DEFAULT through CALL, TALK and END for the first call, and stops at CALL for the
 * second, which is not answered.
 */
#include "story/ending4to7/Section1201.h"

#include <string>

#include "core/Main.h"
#include "core/Page.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"
#include "story/ending4to7/Ending5Facts.h"

namespace veltrana {

using namespace speaker;

namespace {
// The calls, the talk view and the message all use this one contact, so the message lands in the
// chat of the person he rings.
constexpr int IMA_PHONE = LimePro::CHARA_NO_IMA;
}

// The 2 handed to the base is the number the first page gives to bgm; the other StoryNovel
// sections here keep the same pairing.
Section1201::Section1201(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1201, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(2);
  kit.page().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2).say(ZERL, "……");
  kit.page().frame(2).say(NARRATION, "瑟兰娜一言不发地走进屋里，\n四处打量着。");
  kit.page().frame(2).say(ME, "你、你在找什么？");
  kit.page().frame(3).say(ZERL, "没什么。\n只是好几天没来你家了。");
  kit.page().frame(3).say(ME, "是、是吗……");
  kit.page().frame(4).say(NARRATION, "这几天，\n女朋友来过我家好几次。");
  kit.page().frame(5).say(ME, "对了，瑟兰娜。");
  kit.page().frame(5).say(ME, "你放在我家的东西，\n能不能都拿回去？");
  kit.page().frame(6).say(ZERL, "诶～？\n放着又不碍事嘛。");
  kit.page().frame(6).say(NARRATION, "她满不在乎地耸了耸肩。");
  // The track goes to 0 with his refusal and to 6 three pages later, so the new music arrives with
  // the confession.
  kit.page().frame(7).bgm(0).say(ME, "不行。");
  kit.page().frame(7).say(ME, "这几天之内，\n请你过来全部拿走。");
  kit.page().frame(7).say(NARRATION, "我看着她的眼睛，认真地说。");
  kit.page().frame(7).bgm(6).say(ME, "因为……\n我喜欢上别人了。");
  kit.page().frame(8).say(ZERL, "……你说什么？");
  kit.page().frame(8).say(ME, "我喜欢上别人了。");
  kit.page().frame(8).say(ZERL, "别的……女人？");
  kit.page().frame(8).say(ME, "嗯。");
  kit.page().frame(9).say(ZERL, "从什么时候开始的？\n跟我交往的时候吗？");
  kit.page().frame(9).say(ME, "那、那是……");
  kit.page().frame(9).say(NARRATION, "糟了，差点说漏嘴。");
  kit.page().frame(9).say(NARRATION, "绝对不能让她知道，\n我一直在脚踏两条船。");
  kit.page().frame(10).say(ZERL, "……你这个人渣。");
  kit.page().frame(11).say(ZERL, "那天下着雨，\n你明明说过不会离开我的。");
  kit.page().frame(11).say(ME, "我……");
  kit.page().frame(11).say(NARRATION, "那个下雨的日子。\n浑身湿透的她，一直在哭。");
  kit.page().frame(11).say(NARRATION, "那时候，\n我确实说过那样的话。");
  kit.page().frame(11).say(NARRATION, "可是，两个人之中，\n我只能留下一个。");
  kit.page().frame(11).say(NARRATION, "而我想留在身边的，\n不是瑟兰娜，是女朋友。");
  kit.page().frame(12).say(ZERL, "那些话，\n全都是骗我的吗？");
  kit.page().frame(12).say(ME, "不是骗你的。");
  kit.page().frame(13).bgm(0).say(ZERL, "……这样啊。\n那就是在那之后，发生了什么吧。");
  kit.page().frame(13).say(ME, "……对不起。");
  kit.page().frame(14).bgm(11).say(ZERL, "啊哈……\n啊哈哈哈哈哈哈！");
  kit.page().frame(15).say(ZERL, "嗯，我相信你哦。\n那时候你说的，是真心话。");
  kit.page().frame(16).say(ZERL, "可是才短短几天，\n就有人把你的心抢走了。");
  kit.page().frame(16).say(ZERL, "是这样吧？");
  // Starting from std::string makes each + a string join; two plain character pointers could not
  // be added.
  kit.page().frame(17).say(ZERL, std::string("呐，") + cafe::HANDLE_IMA + "的联系方式，\n你删掉了吗？");
  kit.page().frame(17).say(ME, "那、那个……");
  kit.page().frame(18).say(ZERL, "我在问你，删掉了没有。");
  kit.page().frame(18).say(ME, "……还没删。");
  kit.page().frame(19).say(ZERL, std::string("是吗。\n那") + ending5::PROMISE + "吧。");
  kit.page().frame(19).say(ME, "……诶？");
  // The fade is a textless page that stays on frame 19, so it comes before the picture changes to
  // 20.
  kit.page().frame(19).fade();
  kit.page().frame(20).se(Main::doorCloseSound2, Main::soundTransform250).say(NARRATION, "瑟兰娜摔门而去。");
  kit.page()
      .frame(20)
      .se(Main::dashSound3, Main::soundTransform100)
      .say(NARRATION, "她说的“删掉”……\n到底是什么意思？");
  // The calls to the current girlfriend: every page names her, so her talk view stays on the phone.
  auto call = [&](int frameNo, int stat) -> PageLine {
    // Returns the page still open, so a caller can chain sound, pause or text after the contact
    // and call state are set.
    return kit.page().frame(frameNo).phoneCall(IMA_PHONE, stat);
  };
  call(20, Page::TELEPHONE_STAT_DEFAULT).phoneOpen().say(NARRATION, "女朋友有危险！");
  call(21, Page::TELEPHONE_STAT_CALL)
      .se(Main::phoneCallSound, Main::soundTransform30)
      .sleep(5)
      .say(NARRATION, "我赶紧给女朋友打了电话。");
  auto talk = [&](int frameNo, const char* who, const std::string& text) {
    // Closes the page with its one line: talk(22, ME, text) gives frame 22, the TALK state and his
    // words. Pages that need a sound or a pause use call directly.
    call(frameNo, Page::TELEPHONE_STAT_TALK).say(who, text);
  };
  talk(22, ME, "喂！你现在在哪里？");
  talk(22, IMA, "诶？在外面逛街呀，怎么了？");
  talk(22, ME, "马上回家。\n不管谁来了，都别开门！");
  talk(22, IMA, "可是，我待会儿约了人呀。");
  talk(22, ME, "约了谁？");
  // She uses the café handle because she knows 瑟兰娜 under it, as his sister; the narration on frame
  // 23 depends on that lie.
  talk(22, IMA, std::string("你妹妹呀。\n") + cafe::HANDLE_ZERL + "刚才发LIME约我见面。");
  talk(22, IMA, "到底怎么了？\n你今天好奇怪哦。");
  talk(23, NARRATION, "——瑟兰娜要去见她。");
  talk(23, NARRATION, "可是，我该怎么说？");
  talk(23, NARRATION, std::string(cafe::HANDLE_ZERL) + "不是我妹妹，\n是我的另一个女朋友？");
  talk(23, NARRATION, "她说要把你“删掉”？");
  talk(23, NARRATION, "这种话，我怎么说得出口。");
  talk(23, NARRATION, "我真是个差劲透顶的人。");
  talk(23, ME, "求你了，相信我。\n今天别去见她。");
  talk(23, IMA, "放心啦，我又不是小孩子，\n能照顾好自己的。");
  talk(23, IMA, "那我先挂了哦。拜拜～");
  call(24, Page::TELEPHONE_STAT_END)
      .se(Main::phoneCutSound, Main::soundTransform30)
      .say(NARRATION, "电话被挂断了。");
  call(25, Page::TELEPHONE_STAT_END).phoneClose().say(NARRATION, "我和她交往的时间还不长。");
  kit.page().frame(25).say(NARRATION, "我连她住在哪里都不知道。");
  kit.page().frame(25).fade();
  // The phone was closed at the start of frame 25, so it is reopened on her chat before the
  // message is added.
  kit.page().frame(25).phoneOpen().phoneTalk(IMA_PHONE);
  kit.page()
      .frame(26)
      .phoneMsg(IMA_PHONE, "快回家！求你了，今天别去见任何人。", true)
      .say(NARRATION, "我给她发了一条消息。");
  call(27, Page::TELEPHONE_STAT_DEFAULT).say(NARRATION, "然后，又试着打了一次电话。");
  call(27, Page::TELEPHONE_STAT_CALL).se(Main::phoneCallSound, Main::soundTransform30).sleep(4);
  // The state stays at CALL while the phone closes: nobody picked up, so neither TALK nor END
  // fits.
  call(27, Page::TELEPHONE_STAT_CALL).phoneClose().say(NARRATION, "……她没有接。");
  kit.page().frame(27).say(NARRATION, "我一遍又一遍地打过去。");
  kit.page().frame(27).say(NARRATION, "可电话始终没有人接。");
  kit.page().frame(27).say(NARRATION, "发出去的消息，\n也一直没有显示已读。");
  kit.page().frame(27).fade().bgm(0);
  kit.page().frame(28);
  kit.page().frame(28).fade();
}

}  // namespace veltrana
