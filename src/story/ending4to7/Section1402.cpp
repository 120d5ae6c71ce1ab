/*
 * Builds the scene of ending 7, a misunderstanding in three steps. He comes home to two frightened
 * women, takes their words as proof that he is found out, and confesses; then a cockroach turns
 * out to be what they meant, and the confession cannot be taken back. Three of their lines are
 * kept as constants because they are spoken first and recalled later, and both places must match
 * word for word.
 */
#include "story/ending4to7/Section1402.h"

#include <string>

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

namespace {
// What they say to him when he comes back, which he hears again once he sees what they meant.
constexpr const char* SO_CALM = "你怎么还能这么镇定……";
// Spoken by the current girlfriend, like the line above it; the threat below belongs to 瑟兰娜.
constexpr const char* STILL_NOT = "你还不明白吗？";
constexpr const char* ONE_STEP = "你敢动一步试试，\n我就把你消灭掉。";

// Puts the quoted line in corner brackets, so heardAgain(STILL_NOT) gives 「你还不明白吗？」 and reads as a
// memory, not as new speech.
std::string heardAgain(const char* line) { return std::string("「") + line + "」"; }
}  // namespace

Section1402::Section1402(Main* main, PlayScreen* gameScene, int startNo)
    : Section(1402, main, gameScene, TYPE_NOVEL, startNo) {
  SectionKit kit(*this);
  kit.ending(7);
  kit.page().sleep(0.5).bgm(10);
  kit.page();
  kit.page().frame(2).say(NARRATION, "我在市中心的蛋糕店，\n买好了三个人的蛋糕。");
  kit.page().frame(3).say(NARRATION, "这下，\n瑟兰娜的心情也该好起来了吧。");
  kit.page().frame(4).say(NARRATION, "回去的路上，我走得很慢。");
  kit.page().frame(4).say(NARRATION, "要是蛋糕又被压坏了，\n瑟兰娜肯定会大发雷霆的。");
  kit.page().frame(4).fade();
  kit.page().frame(5).say(ME, "我回来了。");
  kit.page().frame(5).fade().se(Main::doorOpenSound, Main::soundTransform100).bgm(0);
  kit.page().frame(6);
  kit.page().frame(6).say(NARRATION, "屋里一片死寂。");
  kit.page().frame(6).fade();
  kit.page().frame(7);
  kit.page().frame(7).say(NARRATION, "“在的话就应一声啊——”\n我朝里面喊道。");
  // From here to frame 17 the lines must fit both readings, so nobody names the insect before he
  // sees it on frame 18.
  kit.page().frame(8).say(IMA, SO_CALM);
  kit.page().frame(8).say(IMA, STILL_NOT);
  kit.page().frame(8).say(NARRATION, "女朋友的声音在发抖。");
  kit.page().frame(8).say(NARRATION, "瑟兰娜一动不动，\n死死地盯着我这边。");
  kit.page().frame(9).bgm(4).say(NARRATION, "……暴露了。");
  kit.page().frame(9).say(NARRATION, "绝对是暴露了。");
  kit.page().frame(9).say(NARRATION, "我怎么会蠢到把她们两个单独留在家里。");
  kit.page().frame(9).say(NARRATION, "……我想逃。");
  kit.page().frame(10).say(NARRATION, "我正要冲出家门——");
  // He hears a threat against himself, which is why he gives up his escape and confesses.
  kit.page().frame(11).say(ZERL, ONE_STEP);
  kit.page().frame(11).say(ME, "呜……");
  kit.page().frame(11).say(NARRATION, "她是认真的。");
  kit.page().frame(11).say(NARRATION, "已经无路可逃了。");
  kit.page().frame(11).say(NARRATION, "她们两个，\n好像已经联手对付我了。");
  kit.page().frame(11).say(NARRATION, "……我还不想死。");
  // The sound and the end of the track cover the jump to the confession, which opens on track 9.
  kit.page().frame(11).fade().se(Main::standSound, Main::soundTransform100).bgm(0);
  kit.page().frame(12).bgm(9);
  kit.page().frame(12).say(NARRATION, "我跪在地上，\n把一切都坦白了。");
  kit.page().frame(12).say(NARRATION, "两个人一言不发地听着。");
  kit.page().frame(12).fade();
  kit.page().frame(13).say(ME, "真的很对不起！\n我一直在骗你们两个！");
  kit.page().frame(13).say(IMA, "……嗯。");
  kit.page().frame(13).say(ZERL, "……所以说，\n快点消灭掉啊。");
  kit.page().frame(13).say(ME, "求求你，饶我一命吧！");
  kit.page().frame(14).say(ZERL, "要你自己动手消灭啊！");
  kit.page().frame(14).say(NARRATION, "瑟兰娜含着眼泪看着我。");
  kit.page().frame(14).say(ME, "难、难道……\n你要我杀了她！？");
  // The track breaks off as she corrects him, the first sign that his reading was wrong.
  kit.page().frame(15).bgm(0).say(ZERL, "谁说她了！\n是那个东西啊！快点！");
  kit.page().frame(16).say(ZERL, "呀啊啊！\n它要是飞过来怎么办！？");
  kit.page().frame(16).say(NARRATION, "……嗯？");
  kit.page().frame(16).say(NARRATION, "好像有哪里不对劲。");
  kit.page().frame(17).say(NARRATION, "我顺着她们的视线看了过去。");
  kit.page().frame(17).fade();
  kit.page().frame(18).say(NARRATION, "那里趴着一只\n又大又黑的蟑螂。");
  kit.page().frame(18).say(NARRATION, "它一动不动，\n只有触须在轻轻地晃。");
  kit.page().frame(18).fade();
  kit.page().frame(19).say(IMA, "从你出门开始，\n我们就一直和它僵持着……");
  kit.page().frame(19).say(ZERL, "呜呜……好可怕……");
  kit.page().frame(19).say(NARRATION, "……怎么会这样。");
  // Adds three pages on frame 19 in the order the lines were first spoken. They come as narration
  // because he only remembers them.
  for (const char* line : {SO_CALM, STILL_NOT, ONE_STEP}) kit.page().frame(19).say(NARRATION, heardAgain(line));
  kit.page().frame(19).say(NARRATION, "我竟然是因为这种东西，\n把一切都坦白了……");
  kit.page().frame(19).bgm(11).say(NARRATION, "……绝对饶不了它。");
  kit.page().frame(20).se(Main::dashSound, Main::soundTransform200).say(IMA, "别动！\n你一动，它也会动的！");
  kit.page().frame(21).say(ME, "……就是现在。");
  kit.page().frame(21).say(ME, "看我的！");
  kit.page().frame(21).say(NARRATION, "我从厨房最里面，\n拿出了杀虫剂。");
  kit.page().frame(22).se(Main::spraySound, Main::soundTransform150).say(NARRATION, "我对准蟑螂，\n一口气喷了下去。");
  // Both screams use the same sound and the same shake on one frame, so the two women react alike.
  kit.page().frame(23).se(Main::shockSound, Main::soundTransform100).shake(10, 2).say(IMA, "呀啊啊啊啊！");
  kit.page().frame(23).se(Main::shockSound, Main::soundTransform100).shake(10, 2).say(ZERL, "不要啊啊啊啊！");
  kit.page().frame(24).bgm(0).say(ME, "……死了。");
  kit.page().frame(24).say(NARRATION, "我熟练地把它收拾掉了。");
  kit.page().frame(25).say(ZERL, "真、真的死了吗？");
  kit.page().frame(25).say(ME, "嗯，死透了。");
  kit.page().frame(26).say(ZERL, "太好了……\n吓死我了……");
  kit.page().frame(26).say(IMA, "你好熟练啊。");
  // The insect is gone but the confession was heard, and the rest of the scene follows from that.
  kit.page().frame(27).say(ZERL, "……那个，\n刚才你说的那些话……");
  kit.page().frame(27).say(ME, "呃……");
  kit.page().frame(28).bgm(1).say(IMA, "原来你一直在骗我们。");
  kit.page().frame(28).say(IMA, std::string(cafe::HANDLE_ZERL) + "根本就不是你妹妹。");
  kit.page().frame(28).say(IMA, "我不想再和你有任何关系了。");
  kit.page().frame(29).say(ZERL, "要是你们两个合起伙来骗我，\n我绝对不会原谅你们。");
  // Each woman calls the other by her café handle, as in the earlier scenes, even now that the lie
  // is out.
  kit.page().frame(29).say(ZERL, std::string("可") + cafe::HANDLE_IMA + "也被你骗了。\n这种男人，我也受不了。");
  kit.page().frame(30).say(ZERL, "和你在一起，\n连我自己都会跟着掉价。");
  kit.page().frame(31).say(ME, "……");
  kit.page().frame(31).say(NARRATION, "我一直低着头。");
  kit.page().frame(32).say(NARRATION, "沉默了一会儿，\n不知是谁叹了口气。");
  kit.page().frame(33).se(Main::doorOpenSound, Main::soundTransform100).say(NARRATION, "她们两个一起走出了家门。");
  // The door closes during the fade, after its opening was heard with the narration on the page
  // before.
  kit.page().frame(33).fade().se(Main::doorCloseSound, Main::soundTransform100);
  kit.page().frame(34).say(NARRATION, "从那以后，\n她们两个我都联系不上了。\n我一个人，孤零零地过着日子。");
  // The last page repeats the frame without text, so the picture stays once the narration is over.
  kit.page().frame(34);
}

}  // namespace veltrana
