/*
 * Plays a bad ending in which the wrong button reveals the disc he could not find. The constructor
 * registers a hint and then adds the pages in order, with no choice and no next section number of
 * its own.
 */
#include "story/chapter01/Section111.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section111::Section111(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(111, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.badEnd("觉得可疑的地方，不妨多调查几次。");
  kit.page().say(NARRATION, "光盘虽然没找到，但盒子已经藏好了。");
  kit.page().say(NARRATION, "只要不被她看到，应该就没问题。");
  kit.page().say(NARRATION, "我伸手去按DVD机的出仓键——");
  kit.page().frame(2).bgm(5).say(NARRATION, "电视里响起了欢快的音乐。");
  // A pause with no text, ten times the 0.5 that opens many other sections. The music from the
  // page before has time to be noticed before the narration explains it.
  kit.page().frame(2).sleep(5);
  kit.page().frame(2).say(NARRATION, "我按错了，按成了播放键。");
  kit.page().frame(2).say(NARRATION, "那张魔法少女动画，原来一直在DVD机里。");
  kit.page().frame(3).say(IMA, "……魔法少女？这就是你要给我看的片子？");
  kit.page().frame(3).say(ME, "不、不是！这是……");
  kit.page().frame(4).say(IMA, "你平时会看这种动画？");
  kit.page().frame(4).say(IMA, "这是谁的DVD？怎么会在你家？");
  kit.page().frame(4).say(IMA, "……你该不会还有别的女人吧？");
  kit.page().frame(4).say(ME, "没有！我怎么可能脚踏两条船！");
  kit.page().frame(5).say(NARRATION, "我越是否认，声音就越是发抖。");
  kit.page().frame(5).say(IMA, "这张DVD，是别的女人的吧。");
  kit.page().frame(5).say(ME, "……");
  kit.page().frame(6).say(NARRATION, "她把泡好的饮料放下，站了起来。");
  kit.page().frame(7).say(IMA, "再见。");
  kit.page().frame(7).fade();
  kit.page().frame(8).say(NARRATION, "屋子里只剩下魔法少女的主题曲。");
}

}  // namespace veltrana
