/*
 * Plays the one excuse that gets her away from the building, moving from alarm to banter through
 * changes of music. The reader has no choice, and the last page leads on to the park.
 */
#include "story/chapter01/Section13.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section13::Section13(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(13, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5);
  kit.page().bgm(4).say(ME, "现在最好别上去。我家门口有虫子。");
  kit.page().frame(2).say(ZERL, "虫子？什么样的虫子？");
  kit.page().frame(2).say(ME, "黑黑的，油亮油亮的，有这么大……还会飞。");
  kit.page().frame(2).bgm(0).say(ZERL, "……骗、骗人的吧？");
  kit.page().frame(2).say(ME, "我就是被它吓得跑出来散步的。");
  // The shake shares a page with her scream, so the two are felt together.
  kit.page().frame(3).shake(7, 2).say(ZERL, "呀啊啊啊——！别说了！！");
  kit.page().frame(3).say(NARRATION, "她尖叫着捂住耳朵。看来是彻底信了。");
  kit.page().frame(4).bgm(2).say(ME, "所以，我们去附近的公园走走吧？");
  kit.page().frame(5).say(ZERL, "嗯！我才不要去有虫子的地方！");
  kit.page().frame(5).say(ME, "那顺便买点喝的吧。你请客？");
  kit.page().frame(5).say(ZERL, "诶——为什么是我请啊？");
  kit.page().frame(5).say(ME, "谁让你这么晚突然跑来的。");
  kit.page().frame(5).say(ZERL, "真拿你没办法。好吧，就请你这一次。");
  kit.page().frame(5).say(NARRATION, "就这样，我总算把她从楼下引开了。");
  // Closes on a fade without text, which separates the doorstep from the park bench that opens
  // Section15.
  kit.page().fade();
}

// Section15 takes over on the way to the park, so the walk itself is not shown.
int Section13::getNextSectionNo() { return atLastPage(15); }

}  // namespace veltrana
