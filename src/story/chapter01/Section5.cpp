/*
 * Plays the step onto the balcony and lays out his plan: climb down, pretend to return from a
 * walk, and lead her away. There is no choice and no getNextSectionNo here, so moving on is left
 * to the base class.
 */
#include "story/chapter01/Section5.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section5::Section5(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(5, main, gameScene, 4, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(4);
  kit.page().say(ME, "我去阳台抽根烟。");
  kit.page().say(IMA, "嗯，别着凉哦。");
  kit.page().frame(2).say(NARRATION, "我走到阳台，关上了身后的玻璃门。");
  kit.page().frame(2).say(NARRATION, "夜风吹在脸上，脑子稍微清醒了一点。");
  kit.page().frame(2).say(NARRATION, "从这里能看到楼下的入口。瑟兰娜还在那儿。");
  kit.page().frame(2).say(NARRATION, "我家在二楼，从这里爬下去应该不难。");
  kit.page().frame(2).say(NARRATION, "先爬下去，装作散步回来，在门口碰见她……");
  kit.page().frame(2).say(NARRATION, "再直接带她离开这里，到外面去谈分手。");
  kit.page().frame(2).say(NARRATION, "这样一来，她就看不到屋里的女朋友了。");
  kit.page().frame(2).say(ME, "好，就这么办。");
}

}  // namespace veltrana
