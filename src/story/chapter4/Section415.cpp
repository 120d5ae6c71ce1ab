/*
 * Lays out a fixed run of story pages, then branches on the inventory. The constructor queues the
 * pages in reading order, so moving a kit call moves that moment in the story. Until the last page
 * getNextSectionNo answers -1; after that the key item alone decides. Nothing here adds or removes
 * that item, so the result depends on what was picked up in earlier sections.
 */
#include "story/chapter4/Section415.h"

#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

using namespace speaker;

Section415::Section415(Main* main, PlayScreen* gameScene, int startNo) : StoryNovel(415, main, gameScene, 0, startNo) {
  SectionKit kit(*this);
  kit.page().sleep(0.5).bgm(0);
  kit.page().say(NARRATION, "我一按下去，墙里就“咔嚓”响了一声。");
  kit.page().frame(2).se(Main::doorOpenSound3, Main::soundTransform150);
  kit.page().frame(3).say(ZERL, "哇～你找到了！好厉害！");
  kit.page().frame(4).say(NARRATION, "墙壁像门一样打开，\n里面是一条黑漆漆的通道。");
  kit.page().frame(5).say(ZERL, "快进来呀～就在里面哦！");
  kit.page().frame(5).say(NARRATION, "瑟兰娜的声音从通道深处传来。");
  kit.page().frame(5).say(NARRATION, "我只好摸索着跟了进去。");
  kit.page().frame(5).fade();
  kit.page().frame(6).say(ME, "……好黑。瑟兰娜，你在哪儿？");
  kit.page().frame(6).se(Main::donSound, Main::soundTransform250).shake(5, 0.2).say(ME, "唔！？");
  kit.page().frame(6).zoom(320, 480, 0.5, 3).say(NARRATION, "背后被什么东西狠狠撞了一下——");
  kit.page().frame(7).se(Main::standSound, Main::soundTransform200).shake(7, 0.3).say(NARRATION, "我扑倒在冰冷的地板上。");
  kit.page().frame(7).se(Main::prizonCloseSound, Main::soundTransform150).say(NARRATION, "身后传来铁门关上的声音。");
  kit.page().frame(7).se(Main::keySound, Main::soundTransform150).say(NARRATION, "接着，是钥匙转动的声音。");
  kit.page().frame(7).fade();
  kit.page().frame(8).bgm(8).say(ZERL, "对不起哦，下手有点重了。");
  kit.page().frame(9).say(ME, "瑟兰娜！你这是干什么！？");
  kit.page().frame(9).say(ZERL, "都是你的错哦。\n……我，全都知道了。");
  kit.page().frame(10).say(ME, "全都知道……？等一下，你听我说！");
  kit.page().frame(10).se(Main::dashSound, Main::soundTransform100).say(ME, "瑟兰娜！喂，瑟兰娜！");
  kit.page().frame(10).fade().se(Main::doorOpenSound, Main::soundTransform100);
  kit.page().frame(11).se(Main::doorCloseSound, Main::soundTransform100);
  // A page with neither line nor sound, on the same frame as its neighbours: a silent beat between
  // the closing door and the narration.
  kit.page().frame(11);
  kit.page().frame(11).say(NARRATION, "她丢下那句话，就走了。");
  kit.page().frame(11).say(NARRATION, "……她是想逃走吗？");
  kit.page().frame(11).say(NARRATION, "明明说好了，要把话讲清楚的。");
  kit.page().frame(11).say(NARRATION, "得想办法从这里出去，追上她。");
}

// Read when the last page is left: the key pocketed in room 414 is the way out of the cell.
int Section415::getNextSectionNo() {
  if (!onLastPage()) return -1;
  if (gameScene) gameScene->closeSerifBoard();
  // ITEM_KEY must still be held at this point. Section 416 deletes it in its own _start; deleting
  // it sooner would send the story to 440.
  return itemManager->isExistItem(ItemPro::ITEM_KEY) ? 416 : 440;
}

}  // namespace veltrana
