/*
 * Plays the moment she notices his bare feet and doubts his excuse. It offers no choice and names
 * no next section itself, so what follows is left to the base class.
 */
#include "story/chapter01/Section9.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section9::Section9(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(9, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "瑟兰娜的视线慢慢往下移。");
  kit.page().say(ZERL, "……你怎么光着脚？");
  kit.page().say(NARRATION, "我低头一看。糟了，光顾着往下爬，忘了穿鞋。");
  kit.page().say(NARRATION, "出去散步的人，怎么可能光着脚。");
  kit.page().say(NARRATION, "得赶紧想个理由。");
  // The music changes with his absurd health excuse, the one lighter moment before she sees
  // through it.
  kit.page().bgm(4).say(ME, "这、这是……赤脚健康法！最近可流行了！");
  kit.page().say(NARRATION, "话一出口，连我自己都觉得荒唐。");
  kit.page().frame(2).say(NARRATION, "瑟兰娜眯起眼睛，一言不发地盯着我。");
  kit.page().frame(2).say(ZERL, "……你在骗我吧？");
  kit.page().frame(2).say(ME, "没、没有啊！");
}

}  // namespace veltrana
