/*
 * Plays out pick 0 of 302 as a bad end with no further choice. His first line opens with the words
 * of the chosen option, so the two texts need to stay in step. The music marks the turn: track 0
 * when she catches his slip, track 1 when she leaves him the curry.
 */
#include "story/chapter3/Section303.h"

#include "core/Main.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section303::Section303(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(303, main, gameScene, 2, startNo) {
  SectionKit kit(*this);
  kit.badEnd();
  kit.page().sleep(0.5).bgm(2);
  kit.page().say(ME, "怎么会是负担呢！一点都不会！");
  kit.page().say(ME, "真正让人有负担的女人，才不是你这样的。");
  kit.page().say(IMA, "让人有负担的女人？");
  kit.page().frame(2).say(ME, "比如说，一天打几十个电话，\n不接就一直打。");
  kit.page().frame(3).say(ME, "不管去哪儿都要报告，\n晚回一条消息就发脾气。");
  // "前几天" is the slip. She quotes it back after he claims the break-up was long ago, so the
  // wording has to match on both pages.
  kit.page().frame(4).say(ME, "前几天还突然跑到家里来，\n按着门铃不放……");
  kit.page().frame(5).say(IMA, "……你说得好具体啊。");
  kit.page().frame(5).say(ME, "啊，那是……以前交往过的女孩子。");
  kit.page().frame(5).say(ME, "早就分手了！真的！");
  kit.page().frame(5).say(IMA, "可是，你刚才说——");
  kit.page().frame(6).bgm(0).say(IMA, "前几天？\n你不是说早就分手了吗？");
  kit.page().frame(6).say(ME, "不、不是，那个……");
  kit.page().frame(6).say(NARRATION, "脑子里一片空白。\n连一句像样的借口都想不出来。");
  kit.page().frame(6).say(IMA, "原来是这样啊。");
  kit.page().frame(6).say(IMA, "我一个人在这里瞎紧张，真傻。");
  kit.page().frame(6).say(NARRATION, "她从我怀里拿过那锅咖喱。");
  kit.page().frame(7).bgm(1).se(Main::donSound2, Main::soundTransform250).say(IMA, "这个，你一个人慢慢吃吧。");
  kit.page().frame(8).say(ME, "等一下！听我解释！");
  kit.page().frame(9).se(Main::doorCloseSound2, Main::soundTransform250).fade();
  kit.page().frame(10).say(NARRATION, "那天之后，她在LIME上把我拉黑了。\n被她撂在桌上的咖喱，一点点地凉了下去。");
}

}  // namespace veltrana
