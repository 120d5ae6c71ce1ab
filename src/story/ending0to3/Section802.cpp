/*
 * Builds ending 1, a month after the breakup, as a date with 瑟兰娜 over cake. Her talk of a friend
 * who no longer answers wakes his guilt, since his confession caused it and she does not know. A
 * memory of her standing in the rain recalls why he chose her, and the birthday gift follows from
 * it. A call from her father and a whispered line lead to his closing thoughts.
 */
#include "story/ending0to3/Section802.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section802::Section802(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(802, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.ending(1);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "自从和她分手，已经过去一个月了。");
  kit.page().say(NARRATION, "我还和瑟兰娜在一起，\n两个人相处得很好。");
  kit.page().say(NARRATION, "那天的事，\n瑟兰娜到现在都不知道。");
  // He only assumes this; it rests on her promise in Section801 not to take revenge.
  kit.page().say(NARRATION, "……她一定替我保守了秘密。");
  kit.page().fade().bgm(17);
  kit.page().frame(2).say(ZERL, "店员姐姐，\n这个蛋糕再来一份～");
  kit.page().frame(2).say(ME, "还吃啊？");
  kit.page().frame(3).say(ZERL, "没关系啦，\n我怎么吃都不会胖的～");
  kit.page().frame(3).say(ME, "这话要是被别的女孩听到，\n她们可要嫉妒死了。");
  kit.page().frame(4).say(ZERL, "反正我也没有什么朋友嘛。");
  kit.page().frame(4).say(NARRATION, "瑟兰娜用叉子戳着空盘子。");
  kit.page().frame(4).say(ME, "……是吗。");
  // 瑟兰娜 calls her friend by the handle from CafeFacts. The reader knows the reason for the
  // silence, but she says on the next page that she does not.
  kit.page().frame(5).say(ZERL, std::string(cafe::HANDLE_IMA) + "她，\n最近都不理我了。");
  kit.page().frame(5).say(ZERL, "我到现在都不知道为什么……");
  kit.page().frame(5).say(ME, "我以前也存过她的联系方式，\n不过按你说的，已经删掉了。");
  kit.page().frame(6).say(ZERL, "这样啊……");
  kit.page().frame(6).say(ZERL, "算了，没办法的事。");
  kit.page().frame(7).say(ZERL, "反正我有你就够了嘛～");
  kit.page().frame(7).say(NARRATION, "她笑得无忧无虑。");
  kit.page().frame(7).say(NARRATION, "我的心却隐隐作痛。");
  kit.page().frame(7).say(NARRATION, "这都是我的错。");
  kit.page().frame(7).say(NARRATION, "瑟兰娜本来就没有几个朋友。");
  kit.page().frame(7).say(NARRATION, "是我的坦白，\n夺走了她好不容易交到的朋友。");
  // The fade and bgm 0 close his guilty thoughts, and bgm 13 comes in only when she asks to see
  // him smile.
  kit.page().frame(7).fade().bgm(0);
  kit.page().frame(8).say(ZERL, "别露出那么难过的表情嘛。");
  kit.page().frame(9).say(ZERL, "……不过，\n你为我难过，我还是有点开心。");
  kit.page().frame(10).bgm(13).say(ZERL, "我想看你笑。\n就在我身边。");
  kit.page().frame(10).say(ME, "我会一直陪在你身边的。");
  kit.page().frame(10).say(ME, "不管发生什么事。");
  kit.page().frame(11).say(ZERL, "嘿嘿，好开心～\n现在我能依靠的，就只有你了。");
  kit.page().frame(12).say(NARRATION, "……我想起了那个下雨的日子。");
  kit.page().frame(12).say(NARRATION, "浑身湿透的她，\n一动不动地站在街上。");
  // The memory of the rain is held without words: a sleep of 4.5 on frame 13, then a bare page on
  // the same frame before the narration returns.
  kit.page().frame(13).sleep(4.5);
  kit.page().frame(13);
  kit.page().frame(13).say(NARRATION, "那时候，我就下定了决心。");
  kit.page().frame(13).say(NARRATION, "我要选择瑟兰娜。");
  kit.page().frame(14).say(ME, "给，这是送你的。");
  kit.page().frame(14).say(NARRATION, "我递给她一个包装好的小盒子。");
  // The brand comes from ZerlFacts, so the name is not typed here.
  kit.page().frame(15).say(ZERL, std::string("呀——！\n是") + zerl::BRAND + "的红耳环！");
  kit.page().frame(16).say(ME, "生日快乐，瑟兰娜。\n说好的礼物。");
  kit.page().frame(17).say(ZERL, "你还记得呀！\n我好高兴！");
  // A wordless page with bgm 5 and a sleep of 2 comes just before she complains about the call. It
  // is the last bgm change in the section.
  kit.page().frame(18).bgm(5).sleep(2);
  kit.page().frame(19).say(ZERL, "真是的，\n偏偏在这种时候打电话来……");
  kit.page().frame(19).say(ME, "接吧。\n我去帮你点蛋糕。");
  kit.page().frame(20).say(ZERL, "对不起哦，\n我爸爸就是爱瞎操心。");
  kit.page().frame(20).say(NARRATION, "打来电话的，是她的父亲。");
  kit.page().frame(20).say(NARRATION, "瑟兰娜是家里的掌上明珠，\n被宠着长大的大小姐。");
  kit.page().frame(20).say(NARRATION, "她父亲会担心，\n也是理所当然的吧。");
  // The fade and her words share a page here, while the other fades in this section carry no text.
  kit.page().frame(21).fade().say(ZERL, "……亲爱的。");
  kit.page().frame(22).say(NARRATION, "她凑到我的耳边。");
  kit.page().frame(22).say(ME, "怎、怎么了？");
  kit.page().frame(22).say(ZERL, "我最喜欢你了。");
  kit.page().frame(22);
  kit.page().frame(22).fade();
  kit.page().frame(23).say(NARRATION, "从今往后，\n我大概会一直被瑟兰娜牵着鼻子走吧。");
  kit.page().frame(23).say(NARRATION, "她还是那么任性，那么黏人。");
  // The section ends on this line, with no fade after it.
  kit.page().frame(23).say(NARRATION, "可是，她已经离不开我了。");
}

}  // namespace veltrana
