/*
 * Plays the ending that follows from scolding her, marked as a bad end from the start. The script
 * moves from the torn doll to the flight to the door and the blow from behind, mostly by stepping
 * the frame number up. Tracks change at the turns of the scene: 8 when her crying stops, 11 when
 * she asks whether he wants to flee, and 0 at the blow.
 */
#include "story/chapter2/Section204.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section204::Section204(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(204, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "哭也没用。说到底，你就是太懒了。");
  kit.page().say(ME, "这么大的人了，连房间都不会收拾吗？");
  kit.page().frame(2).say(ZERL, "……");
  kit.page().frame(3).bgm(8).say(NARRATION, "瑟兰娜的哭声戛然而止。");
  kit.page().frame(3).say(NARRATION, "她低着头，一把抓起了脚边的娃娃。");
  kit.page().frame(4).se(Main::nuiHitSound, Main::soundTransform200).say(NARRATION, "砰的一声，娃娃被她狠狠地砸在地上。");
  kit.page().frame(4).say(ZERL, "都怪你。都怪你都怪你都怪你。");
  kit.page().frame(4).say(NARRATION, "那是一只没有眼睛的娃娃。");
  // The tearing is spread over frames 5 to 7: the pull, the snap with a louder sound, and then the
  // stuffing, so the sounds have to stay with their frames.
  kit.page().frame(5).se(Main::girigiriSound, Main::soundTransform100).say(NARRATION, "她攥住娃娃的胳膊，一点一点往外扯。");
  kit.page().frame(6).say(ZERL, "为什么要说那种话？\n我明明这么喜欢你。");
  kit.page().frame(6).se(Main::buchiSound, Main::soundTransform200).say(NARRATION, "随着一声闷响，娃娃的胳膊被扯了下来。");
  kit.page().frame(7).say(NARRATION, "棉花从断口里散落出来。");
  kit.page().frame(8).say(ZERL, "你看，它坏掉了。");
  kit.page().frame(9).say(ZERL, "不过没关系哦。");
  kit.page().frame(9).say(ZERL, "我们会一直在一起的。");
  kit.page().frame(9).say(ZERL, "永远、永远在一起。");
  kit.page().frame(10).say(NARRATION, "背后一阵发凉。再待下去就危险了。");
  kit.page().frame(10).say(NARRATION, "我悄悄往后退，一点点挪向门口。");
  kit.page().frame(11).say(ME, "我、我突然想起还有点事……");
  kit.page().frame(12).say(ZERL, "诶？你要去哪儿？");
  kit.page().frame(13).say(NARRATION, "我没有回答，转身冲向了门口。");
  kit.page().frame(14).say(ME, "快开啊……！");
  // Her laugh plays under the old track, and the track changes one page later with her question.
  kit.page().frame(15).se(Main::laughSound, Main::soundTransform150).say(ZERL, "啊哈哈哈哈！");
  kit.page().frame(15).bgm(11).say(ZERL, "你想逃走吗？");
  kit.page().frame(15).say(ZERL, "不行哦。你已经逃不掉了。");
  kit.page().frame(16).se(Main::doorKnobSound, Main::soundTransform150).say(NARRATION, "我拼命转动门把手，门却纹丝不动。");
  kit.page().frame(16).say(ME, "怎么会……打不开！？");
  kit.page().frame(16).say(NARRATION, "脚步声在我身后停了下来。");
  // Trembling uses (1, 1.5), a low first number and a high second one, the reverse of the blow's
  // (10, 0.3) on the next page.
  kit.page().frame(16).shake(1, 1.5).say(NARRATION, "我浑身发抖，连头都不敢回。");
  // The blow has no text, so her whisper first appears on the page after it.
  kit.page().frame(17).bgm(0).sleep(5).se(Main::hitSound, Main::soundTransform100).shake(10, 0.3);
  kit.page().frame(17).sleep(5).say(ZERL, "嘘……乖，别出声。");
  kit.page().frame(17).say(ZERL, "娃娃是不会说话的哦。");
}

}  // namespace veltrana
