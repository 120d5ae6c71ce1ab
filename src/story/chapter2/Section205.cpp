/*
 * Carries the talk from his hint at parting to her plan for a date, and ends with him alone in her
 * room. There is no choice, so the pages run straight through and the class adds no rule for what
 * comes next. Meanwhile messages from the girlfriend are delivered on three pages, in step with
 * the neighbouring sections.
 */
#include "story/chapter2/Section205.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section205::Section205(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(205, main, gameScene, 7, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(7);
  kit.page().say(ME, "你为什么不收拾房间呢？");
  kit.page().say(ZERL, "嗯——因为麻烦嘛。");
  kit.page().say(ZERL, "而且东西放在看得见的地方，才安心呀。");
  // The messages count on from section 201, which delivers number 1: this section delivers 2, 3
  // and 4, and section 207 delivers 5. Adding or dropping one here shifts the numbers in the later
  // section too.
  kit.page().frame(2).lime(LimePro::TALK_INDEX_IMA + 2).say(NARRATION, "手机又震了。好像又是女朋友发来的LIME。");
  kit.page().frame(2).say(ME, "说起来，我们最近都没怎么好好聊过吧。");
  kit.page().frame(2).say(NARRATION, "就从这里开始，一点点把话题往分手上引吧。");
  kit.page().frame(3).say(ME, "我觉得我们之间，好像有点……");
  kit.page().frame(3).say(ZERL, "有点什么？");
  kit.page().frame(3).say(ME, "有点距离了。所以我一直在想——");
  kit.page().frame(4).say(ZERL, "啊！我知道了！");
  kit.page().frame(5).say(ZERL, "你是觉得寂寞了吧？");
  kit.page().frame(5).say(ME, "不，我不是这个意思……");
  // The track drops to 0 when she misreads him, and 12 comes in only with her idea of a date, six
  // pages on.
  kit.page().frame(6).bgm(0).say(ZERL, "对不起哦，一直没好好陪你。");
  kit.page().frame(6).say(ZERL, "原来你这么想我呀。");
  kit.page().frame(6).say(NARRATION, "她的眼睛闪闪发亮。糟了，完全被误会了。");
  // The fade stands between frame 7 and the hug on frame 8, hiding the change of picture.
  kit.page().frame(7).fade();
  kit.page().frame(8).se(Main::hugSound, Main::soundTransform250).say(NARRATION, "瑟兰娜猛地扑过来，紧紧抱住了我。");
  kit.page().frame(8).say(ZERL, "好开心！我也最喜欢你了！");
  kit.page().frame(8).bgm(12).say(ZERL, "那我们现在就去约会吧！");
  kit.page().frame(8).say(ME, "约、约会？");
  kit.page().frame(8).say(ZERL, "对呀。我们一起出去玩，\n好好增进一下感情！");
  kit.page().frame(8).say(NARRATION, "这下更难开口了。");
  kit.page().frame(8).say(NARRATION, "不过……到了外面，说不定反而好谈。");
  kit.page().frame(9).say(ZERL, "我去准备一下，你在这里等我哦。");
  kit.page().frame(9).lime(LimePro::TALK_INDEX_IMA + 3).say(NARRATION, "她哼着歌，一副心情大好的样子。");
  kit.page().frame(9).say(ZERL, "不许偷看我换衣服哦？");
  kit.page().frame(9).say(ME, "谁会偷看啊。");
  kit.page().frame(10).say(ZERL, "嘿嘿。让我想想穿哪件～");
  kit.page().frame(10).say(NARRATION, "她翻出一大堆衣服，抱在怀里挑来挑去。");
  kit.page().frame(10).bgm(0).say(ZERL, "这件好呢，还是这件呢……");
  kit.page().frame(10).say(NARRATION, "看样子，她准备起来要花不少时间。");
  kit.page().frame(11).say(ZERL, "嗯，决定了！等我一下哦！");
  // Frame 12 gets a page with no text before the fade takes over.
  kit.page().frame(12);
  kit.page().frame(12).fade().se(Main::doorOpenSound, Main::soundTransform100);
  // The door closes on its own page, after the fade with the opening sound, so the two sounds stay
  // apart and frame 13 begins with her gone.
  kit.page().frame(13).se(Main::doorCloseSound, Main::soundTransform100);
  kit.page().frame(13).lime(LimePro::TALK_INDEX_IMA + 4);
  kit.page().frame(13).say(NARRATION, "房间里只剩下我一个人。");
  kit.page().frame(13).say(NARRATION, "就这样干等着，也太无聊了。");
  kit.page().frame(13).say(NARRATION, "反正她一时半会儿也出不来。");
  kit.page().frame(13).say(NARRATION, "趁这个机会，稍微四处看看吧。");
}

}  // namespace veltrana
