/*
 * Plays the fall that ends an unaided climb over the railing. The constructor adds a hint and then
 * a fixed run of pages, with no choice.
 */
#include "story/chapter01/Section7.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section7::Section7(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(7, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  // The hint is about the planter: Section6 leads here unless its planter flag is 1.
  kit.badEnd("阳台的栏杆太高，跳过去的时候摔下去了。周围有没有能用上的东西呢？");
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ME, "好，直接翻过去吧。");
  kit.page().say(NARRATION, "栏杆差不多到我胸口那么高。");
  kit.page().frame(2).bgm(0).say(NARRATION, "我双手撑住栏杆，用力一跳——");
  kit.page().frame(2).say(ME, "哇……脚、脚挂到栏杆了……！");
  // Zoom, fall and fade each have a page without text, so the accident is told by picture and
  // sound alone.
  kit.page().frame(2).zoom(320, 480, 1, 3);
  kit.page().frame(3).se(Main::fallSound, Main::soundTransform100).shake(10, 0.5);
  kit.page().frame(3).fade();
  kit.page().frame(4).say(NARRATION, "……不知过了多久。");
  kit.page().frame(5).bgm(1).say(NARRATION, "后背一阵剧痛。我躺在冰冷的地面上。");
  kit.page().frame(5).say(ME, "……动、动不了……");
  kit.page().frame(5).say(NARRATION, "眼前越来越暗，我渐渐失去了意识。");
}

}  // namespace veltrana
