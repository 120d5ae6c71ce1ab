/*
 * Builds ending 3 page by page in the constructor: weeks after one woman has dropped him, 瑟兰娜
 * still clings to him and the two stay together.
 */
#include "story/ending0to3/Section1002.h"

#include <string>

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter5/CafeFacts.h"

namespace veltrana {

using namespace speaker;

Section1002::Section1002(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(1002, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  // Sets the ending number before the first page is added, as Section703 and Section802 do.
  kit.ending(3);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "被她甩掉之后，\n已经过了好几个星期。");
  kit.page().say(NARRATION, "我还是喜欢她。\n可她已经彻底不理我了。");
  kit.page().frame(2).bgm(10).say(ZERL, "喂～！原来你在这里呀～！");
  kit.page().frame(3).say(NARRATION, "瑟兰娜跑过来，\n一把挽住了我的胳膊。");
  kit.page().frame(4).say(NARRATION, "……要是挽着我的人是她，\n该有多好。");
  kit.page().frame(4).fade();
  kit.page().frame(5).say(NARRATION, "瑟兰娜还是老样子，\n黏在我身上不肯松手。");
  kit.page().frame(5).say(NARRATION, "可爱的时候是真可爱，\n烦人的时候也是真烦人。");
  kit.page().frame(5).say(NARRATION, "不过，她对我是真心的。");
  kit.page().frame(5).say(ZERL, "喂，你有没有在听我说话呀？");
  kit.page().frame(6).say(ZERL, "今天要陪我逛一整天街哦～");
  kit.page().frame(6).say(ME, "好好好，陪你去就是了。");
  // The std::string around the first piece makes + join text, since C++ cannot add two plain char
  // arrays. The line also settles that 瑟兰娜 never learns of the other woman.
  kit.page().frame(7).say(NARRATION, std::string("我和") + cafe::HANDLE_IMA + "的事，\n瑟兰娜到最后也不知道。");
  kit.page().frame(7).say(NARRATION, "我们就这样，\n继续交往了下去。");
  kit.page().frame(7).say(NARRATION, "还好当初留了她这条后路……\n总算没有两个都失去。");
  kit.page().frame(7).fade();
}

}  // namespace veltrana
