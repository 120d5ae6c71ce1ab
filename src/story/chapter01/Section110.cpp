/*
 * Plays the scene in which he excuses his search with a missing recommendation and puts on another
 * film. The pages are fixed, and what follows them is left to DvdTimeUpNovel.
 */
#include "story/chapter01/Section110.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section110::Section110(Main* main, PlayScreen* gameScene, int startNo) : DvdTimeUpNovel(110, main, gameScene, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "找不到啊！到底放哪儿去了！");
  kit.page().frame(2).say(IMA, "找不到什么？");
  kit.page().frame(2).say(ME, "我想推荐给你的那张DVD，怎么也找不到。");
  kit.page().frame(3).say(IMA, "没关系啦，看别的也可以呀。");
  kit.page().frame(3).say(ME, "那就看这部吧。刚出的新片。");
  kit.page().frame(4).say(IMA, "是什么样的电影？");
  // His summary of the film, a man who does wrong yet wins sympathy, also fits himself.
  kit.page().frame(4).say(ME, "很刺激的故事。主角明明做了坏事……");
  kit.page().frame(4).say(ME, "却让人忍不住同情他。");
  kit.page().frame(4).say(IMA, "嗯～听起来挺有意思的。");
  kit.page().frame(5).say(ME, "我去放DVD。");
}

}  // namespace veltrana
