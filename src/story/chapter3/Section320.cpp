/*
 * Queues a linear bad end with two shocks, each pairing the same sound with the same shake. The
 * music is set to 0 on the first shock and not named again.
 */
#include "story/chapter3/Section320.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section320::Section320(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(320, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ME, "其实……刚才有只蟑螂跑出来了。");
  kit.page().frame(2).say(IMA, "蟑、蟑螂？");
  kit.page().frame(2).say(ME, "嗯，黑黑的，有这么大，还会飞……");
  kit.page().frame(3).bgm(0).se(Main::shockSound, Main::soundTransform100).shake(7, 2).say(IMA, "呀啊啊啊——！！");
  kit.page().frame(3).say(ME, "没事没事！已经赶跑了！");
  kit.page().frame(3).say(ME, "应该……已经跑到别的地方去了吧。");
  kit.page().frame(4).say(IMA, "别的地方？\n那它还在这个家里？");
  kit.page().frame(4).say(ME, "啊，不，那个……");
  kit.page().frame(5).se(Main::shockSound, Main::soundTransform100).shake(7, 2).say(IMA, "不要——！！我要回家！");
  kit.page().frame(5).say(IMA, "有蟑螂的地方，我再也不来了！");
  kit.page().frame(5).say(IMA, "绝对、绝对不来了！");
  kit.page().frame(6).se(Main::doorOpenSound2, Main::soundTransform200).say(ME, "等等！其实是我骗你的！\n根本就没有蟑螂！");
  // The door opens under his confession on the page before and closes on this fade page.
  kit.page().frame(6).fade().se(Main::doorCloseSound2, Main::soundTransform200);
  // A page without text shows the new frame by itself before the narration starts.
  kit.page().frame(7);
  kit.page().frame(7).say(NARRATION, "我的解释，她一个字也没有听进去。\n从那以后，她再也没来过我家。");
}

}  // namespace veltrana
