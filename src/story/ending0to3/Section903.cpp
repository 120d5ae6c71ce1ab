/*
 * Plays the confrontation that follows the search in Section902, then his relief once he is
 * outside. He brings up the clothes, the schedule and the card in turn, and the scene can count on
 * all three because that room leads here only when all three were found. The date, the card's
 * words and the shop come from EvidenceFacts.h, which Section902 also uses, so both sections quote
 * the same evidence.
 */
#include "story/ending0to3/Section903.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/ending0to3/EvidenceFacts.h"

namespace veltrana {

using namespace speaker;
using namespace evidence;

// Derives from Section directly with TYPE_NOVEL, so no track number goes to the base; the first
// page's bgm(0) takes over from the 6 that Section902 set.
Section903::Section903(Main* main, PlayScreen* gameScene, int startNo)
    : Section(903, main, gameScene, TYPE_NOVEL, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().se(Main::dashSound, Main::soundTransform100).say(NARRATION, "门外传来了脚步声。\n她回来了。");
  kit.page().say(NARRATION, "……好，就问个清楚吧。");
  kit.page().fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(2).say(ZERL, "久等啦～\n电话打得有点久，对不起哦。");
  kit.page().frame(3).say(ME, "没事，我也没闲着。");
  kit.page().frame(4).say(ZERL, "诶？什么意思？");
  // Track 6, the one from the search, returns on the page where the questioning starts.
  kit.page().frame(4).bgm(6).say(ME, "瑟兰娜，你还记得吗？\n我在你家洗澡的那天。");
  kit.page().frame(5).say(ZERL, "记得呀。\n那天你淋成了落汤鸡嘛～");
  kit.page().frame(6).say(ME, "那天你借我穿的衣服……\n你家为什么会有男式的衣服？");
  kit.page().frame(7).say(ZERL, "女孩子也会穿这种衣服的呀。");
  kit.page().frame(8).say(ME, "那这件呢？");
  kit.page().frame(8).say(ME, "你最喜欢带蕾丝花边的衣服了。\n这种衣服，不可能是你的吧。");
  kit.page().frame(9).say(ZERL, "才、才不是呢！\n那就是我的衣服！");
  kit.page().frame(9).say(NARRATION, "……她果然不肯承认。");
  kit.page().frame(10).say(ME, "还有。你说去旅行的那天晚上，\n我在街上看到你了。");
  kit.page().frame(11).say(ZERL, "怎么可能！\n那天我明明在酒店嘛。");
  kit.page().frame(12).say(ZERL, "你肯定是看错人了啦。");
  kit.page().frame(13).say(ME, "那这个呢？");
  // The literal is wrapped in std::string because two character pointers cannot be joined with +.
  // The heart on this date is what the schedule clue showed.
  kit.page().frame(13).say(ME, std::string("你的日程本上，\n") + TRIP_DATE + "那一格画着一个爱心。");
  kit.page().frame(14).say(ZERL, "那个爱心……\n只是随手画着玩的啦。");
  kit.page().frame(15).say(ZERL, "没有什么特别的意思嘛。");
  kit.page().frame(16).say(ME, "真的吗？\n那天你到底在哪儿？");
  kit.page().frame(17).say(ZERL, "烦死了！你到底想说什么！\n干嘛一直追问我！");
  kit.page().frame(17).say(ME, "先别急，瑟兰娜。\n还有一样东西。");
  // No text here: frame 18 stands alone between his announcement of one more thing and her first
  // words about the card.
  kit.page().frame(18);
  kit.page().frame(19).say(ZERL, "那、那张卡片是……");
  kit.page().frame(19).say(NARRATION, "她的脸色一下子变了。");
  // Quotes the words and meaning from the card clue. The date on the card was only an optional
  // line in the search, so a player may read it here for the first time.
  kit.page().frame(19).say(ME, std::string("“") + CARD_WORDS + "”\n——" + CARD_MEANING + "\n日期是" + TRIP_DATE + "。");
  kit.page().frame(20).say(ZERL, "那、那家店在我旅行的地方啦！\n是在那边买的！");
  // Answers the excuse she has just made: a shop found only in this city cannot be where she says
  // she travelled.
  kit.page().frame(21).say(NARRATION, std::string("我冷冷地告诉她：\n") + CARD_SHOP + "只有我们这座城市才有，\n别的地方根本没有分店。");
  kit.page().frame(21).bgm(0).say(ZERL, "…………");
  kit.page().frame(21).say(ME, "……");
  kit.page().frame(22).say(ZERL, "…………");
  kit.page().frame(23).bgm(8).say(ZERL, "……噗。\n啊哈哈哈哈哈！");
  kit.page().frame(24).say(ZERL, "被发现了呀～\n没错，我有别的男人哦。");
  kit.page().frame(25).say(ZERL, "瞒着你偷偷去见他，\n就像在玩游戏一样，超刺激的～");
  kit.page().frame(26).say(ZERL, "你呀，只是个备胎而已。");
  kit.page().frame(26).say(ME, "备胎……");
  kit.page().frame(27).say(ZERL, "不过现在已经用不着了。\n谢谢你陪了我这么久哦～");
  kit.page().frame(28).say(ZERL, "真的，非常非常感谢你呢～");
  kit.page().frame(28).say(ME, "……我一直都相信你的。\n我们分手吧。");
  kit.page().frame(29).say(ZERL, "啊哈哈！相信我？\n你可真是个老实人呢～");
  kit.page().frame(30).say(ME, "……再见了，瑟兰娜。");
  kit.page().frame(30).fade();
  kit.page().frame(31).say(NARRATION, "关上门之后，\n她的笑声还在身后回响。");
  kit.page().frame(31).fade().bgm(0);
  kit.page().frame(32);
  kit.page().frame(32).say(NARRATION, "走出她家，\n我深深地吸了一口外面的空气。");
  // A wordless page on the same picture holds back his shout. The track changes together with the
  // shout, so the turn to comedy comes all at once.
  kit.page().frame(32);
  kit.page().frame(32).bgm(1).say(ME, "——太好了！！");
  kit.page().frame(32).say(NARRATION, "……不小心喊出声了。");
  kit.page().frame(32).say(NARRATION, "走出她的房间之前，\n我一直拼命憋着笑。");
  kit.page().frame(33).sleep(4.5).say(NARRATION, "她的演技确实不错。");
  kit.page().frame(34).say(NARRATION, "可我的演技，\n简直可以拿奖了吧。");
  kit.page().frame(34).say(NARRATION, "本来还在发愁，\n该怎么跟她开口提分手……");
  kit.page().frame(34).say(NARRATION, "没想到运气这么好，\n她自己先把我甩了。");
  kit.page().frame(34).say(NARRATION, "从今天起，\n我终于可以毫无顾虑地和女朋友在一起了！");
  kit.page().frame(34).fade();
}

}  // namespace veltrana
