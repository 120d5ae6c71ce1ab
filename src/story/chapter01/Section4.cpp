/*
 * Plays a bad ending in which he dozes off and wakes to someone at the door. The constructor adds
 * a hint and a fixed run of pages, in which door sounds mark the growing pressure.
 */
#include "story/chapter01/Section4.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section4::Section4(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(4, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd("太悠闲了，前女友都找上门来了。换个办法试试吧。");
  // Short names for the shared effects in Main. They are references, so nothing is copied and the
  // pages use the same objects as other sections.
  SoundEffect& knock = Main::doorKnockSound;
  SoundEffect& knob = Main::doorKnobSound;
  const rt::SoundTransform& full = Main::soundTransform100;
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ME, "先喝杯热牛奶，冷静一下吧。");
  kit.page().say(NARRATION, "我热了一杯牛奶，坐到沙发上慢慢地喝。");
  kit.page().frame(2).say(IMA, "怎么突然喝起牛奶来了？");
  kit.page().frame(2).say(ME, "嗯……想放松一下。");
  kit.page().say(NARRATION, "温热的牛奶流进胃里，身体渐渐暖和起来。");
  kit.page().say(NARRATION, "眼皮越来越重……");
  // A fade on a page of its own stands for the time he sleeps; the next page wakes him with frame
  // 3, new music and the first knock.
  kit.page().fade();
  kit.page().frame(3).bgm(0).se(knock, full).say(NARRATION, "咚、咚、咚。我被敲门声吵醒了。");
  kit.page().frame(3).se(knock, full).say(NARRATION, "敲门声越来越急。");
  kit.page().frame(4).say(ZERL, "开门！我知道你在里面！");
  kit.page().frame(4).se(knob, full).say(NARRATION, "门把手被拧得咔嗒咔嗒直响。");
  kit.page().frame(4).say(NARRATION, "是瑟兰娜……她是怎么进楼的……");
  kit.page().frame(4).say(NARRATION, "我想站起来，身体却软绵绵的，使不上劲。");
  kit.page().frame(4).say(IMA, "……门外的人，是谁？");
  kit.page().frame(4).bgm(1).say(NARRATION, "我回过头，女朋友就站在我身后。");
  kit.page().frame(4).se(knob, full).say(NARRATION, "门把手又转动了一下。");
  kit.page().frame(4).say(NARRATION, "我什么也说不出来，意识又沉了下去……");
  kit.page().frame(4).se(knock, full).say(NARRATION, "只有敲门声还在耳边回响。");
}

}  // namespace veltrana
