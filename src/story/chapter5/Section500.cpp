/*
 * Plays the morning after the night in her room and the walk that ends near the café. The
 * constructor adds the pages, while _start resets the item state when the section begins, so
 * building the section alone does not touch the items. Two LIME messages from the current
 * girlfriend are tied to pages on the way, and the second leads into the lie about junk
 * advertising.
 */
#include "story/chapter5/Section500.h"

#include "core/ItemManager.h"
#include "core/SectionKit.h"
#include "phone/LimePro.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section500::Section500(Main* main, PlayScreen* gameScene, int startNo)
    : StoryNovel(500, main, gameScene, 9, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(9);
  kit.page().say(NARRATION, "窗帘缝里透进来的阳光，把我晃醒了。");
  kit.page().say(NARRATION, "这里是瑟兰娜的房间。\n昨晚我终究没能说出分手，就这么留下了。");
  // The message and the line that announces it share one page, unlike in Section429, where the
  // message has a page of its own.
  kit.page().lime(LimePro::TALK_INDEX_IMA + 10).say(NARRATION, "枕边的手机震了一下。\n是女朋友发来的LIME。");
  kit.page().frame(2).say(ZERL, "早上好～睡得好吗？\n你睡着的样子超可爱的哦～");
  kit.page().frame(2).say(NARRATION, "瑟兰娜笑眯眯地看着我。\n昨天那个淋得浑身湿透、哭个不停的她，\n好像从来没有存在过。");
  kit.page().frame(2).say(ME, "……你一直盯着我睡觉？");
  kit.page().frame(3).say(ZERL, "嗯！看了好久好久呢。\n怎么，害羞啦？");
  kit.page().frame(4).say(NARRATION, "和平时一样，她又开始逗我了。\n……跟她较真也没用。");
  kit.page().frame(5).say(ME, "嗯，是有点害羞。");
  kit.page().frame(6).say(ZERL, "诶？你今天怎么这么老实……\n反、反而是我不好意思了啦！");
  kit.page().frame(7).say(ZERL, "对了对了，我今天要出门哦～");
  kit.page().frame(7).say(ZERL, "跟你在一起当然也很开心，\n可是今天这个，比见到你还让我期待呢～");
  kit.page().frame(8).say(NARRATION, "比见到我还期待……\n这话听着真有点伤人。");
  kit.page().frame(8).say(NARRATION, "不过，她有别的安排，对我来说正好。");
  kit.page().frame(8).say(NARRATION, "趁这个机会回家，好好理一理思路吧。");
  kit.page().frame(9).say(ME, "那我也差不多该回去了。");
  kit.page().frame(9).say(NARRATION, "我刚站起身，瑟兰娜就一把抓住了我的袖子。");
  kit.page().frame(9).say(NARRATION, "她的手攥得紧紧的，一点也不肯松开。");
  // Track 0 falls on the page where her smile stiffens, and track 12 takes over on the next, as
  // she insists on coming along.
  kit.page().frame(9).bgm(0).say(NARRATION, "……她的笑容，好像僵了一瞬。");
  kit.page().frame(10).bgm(12).say(ZERL, "我送你！\n反正我也要出门，就一起走嘛～");
  kit.page().frame(10).say(ME, "不用了吧，我自己能回去。");
  kit.page().frame(11).say(ZERL, "不行～我就是想送你嘛。");
  kit.page().frame(11).say(ME, "……好吧，那就一起走。");
  kit.page().frame(12).say(ZERL, "嘿嘿，好久没跟你这样悠闲地散步了～");
  kit.page().frame(12).say(ME, "前几天不是刚逛过商店街吗？");
  kit.page().frame(13).say(ZERL, "那不一样嘛！\n今天天气这么好～");
  // The next page has her ask whose message he is reading, so the message has to stay on this one.
  kit.page().frame(13).lime(LimePro::TALK_INDEX_IMA + 11).say(ME, "是啊，雨总算停了。");
  kit.page().frame(14).say(ZERL, "嗯？你在看谁的消息呀？");
  kit.page().frame(14).say(ME, "没、没什么，垃圾广告而已。");
  kit.page().frame(15).say(ZERL, "哦～？……算了，不管啦。\n我带你去个好地方！");
  kit.page().frame(15).say(ME, "好地方？不是说送我回家吗？");
  kit.page().frame(15).say(ZERL, "顺路嘛～就是我今天约了人的地方！");
  kit.page().frame(15).say(NARRATION, "瑟兰娜挽紧了我的胳膊，\n不由分说地拉着我往前走去。");
  kit.page().frame(15).fade().bgm(0);
}

// The base start runs first, so the items are cleared after whatever it sets up.
void Section500::_start() {
  StoryNovel::_start();
  itemManager->delAllItem();
}

}  // namespace veltrana
