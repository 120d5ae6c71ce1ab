/*
 * Plays a talk in which he tests her with a supposed break-up and learns how she would react. The
 * pages are fixed, and the section is marked as a chapter end, with no choice and no next number
 * of its own. The music swings between playful and grim to match her answers.
 */
#include "story/chapter01/Section18.h"

#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section18::Section18(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(18, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.chapterEnd();
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(ME, "瑟兰娜，问你个问题。");
  kit.page().frame(2).say(ZERL, "什么问题？这么严肃。");
  kit.page().frame(2).say(ME, "如果……只是如果啊。\n我要是提出分手，你会怎么办？");
  kit.page().frame(2).say(ZERL, "分手？嗯——");
  kit.page().frame(3).bgm(4).say(ZERL, "那要看理由啦。是因为别的女人吗？");
  kit.page().frame(3).say(NARRATION, "她歪着头，笑眯眯地看着我。");
  kit.page().frame(3).say(ME, "只是假设而已。");
  kit.page().frame(3).say(ME, "比如说，我喜欢上了别人……");
  kit.page().frame(3).say(ME, "你会怎么做？");
  // Frame 4 stays from here to the last page, so only text and music carry the change from threat
  // to joke and back.
  kit.page().frame(4).bgm(0).say(ZERL, "那我就让你们两个一起消失。");
  kit.page().frame(4).say(NARRATION, "她的语气轻松得像在聊天气。");
  kit.page().frame(4).say(ZERL, "你也好，那个女人也好，一个都别想跑。");
  kit.page().frame(4).say(NARRATION, "夜风吹过，我的后背一阵发凉。");
  kit.page().frame(4).say(NARRATION, "她的眼睛里，没有一丝笑意。");
  // The music changes on the very page where she calls it a joke, sixteen pages' worth of one
  // picture notwithstanding.
  kit.page().frame(4).bgm(7).say(ZERL, "……开玩笑的啦！吓到了吗？");
  kit.page().frame(4).say(ME, "哈、哈哈……吓死我了。");
  kit.page().frame(4).say(ZERL, "不过呢，你要是真敢背叛我——");
  kit.page().frame(4).say(ZERL, "我可不会原谅你哦。");
  kit.page().frame(4).say(NARRATION, "她靠在我的肩上，轻轻地笑着。");
  kit.page().frame(4).say(NARRATION, "我这才明白，她的占有欲有多强。");
  kit.page().frame(4).say(NARRATION, "想和她平平静静地分手，恐怕比想象中难得多。");
  kit.page().frame(4).say(ZERL, "今天就先放过你。再陪我坐一会儿嘛。");
  kit.page().frame(4).say(NARRATION, "她挽着我的胳膊，怎么也不肯松开。");
  kit.page().frame(4).say(ZERL, "最喜欢你了！你也要一直喜欢我哦。");
  kit.page().frame(4).say(NARRATION, "我真的能和她好好分手吗……");
}

}  // namespace veltrana
