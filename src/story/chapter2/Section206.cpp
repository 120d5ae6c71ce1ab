/*
 * Runs the search of her room as a set of numbered tap spots. The constructor ties the spots to
 * actions: two tables cover those that merely open a popup or say a line, and the _tap methods
 * cover those that change flags or items or need several steps. Lines go through say() to the
 * board on the play screen. The room is left through the choice at the door, which
 * getNextSectionNo reads.
 */
#include "story/chapter2/Section206.h"

#include <string>

#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter2/ZerlFacts.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

namespace {

constexpr const char* ZERL_ALBUM = storyflag::ZERL_ALBUM.key;
constexpr const char* ZERL_HEAD = storyflag::ZERL_HEAD.key;

struct Popup {
  int tap;
  int bgNo;
};
// Tap 2 opens popup 20, and tap 20 then opens popup 30. Popups 10 and 210 are missing here because
// _tap1 and _tap201 open them with extra steps.
constexpr Popup kPopups[] = {{2, 20}, {20, 30}, {203, 220}};

struct Line {
  int tap;
  const char* text;
};
const Line kLines[] = {
    {3, "一个小盒子，好像是用来装小东西的。"},
    {4, "三个用过的马克杯，一个都没洗。\n在我家打扫时那么勤快，自己家倒懒得收拾。"},
    {5, "看起来很贵的蛋糕。\n偷吃一块的话，她会发现吗？"},
    {6, "挂着一个怪兽模样的毛绒玩偶。\n这就是女孩子们说的“丑萌”吧。"},
    {7, "地上的娃娃，凑近一看，\n胳膊和耳朵都快掉了，还脏兮兮的。"},
    {8, "堆成山的动画DVD和漫画。\n跟她以前逼我看的那张DVD是一类的。"},
    {100, "真想从这堆麻烦里逃走……\n可是今天，必须把话说清楚。"},
    {101, "衣服扔得到处都是。\n这么堆着，全都要皱了。"},
    {102, "好多长得差不多的娃娃躺在地上。"},
    {103, "薯片吃了一半就扔在这儿……太过分了吧。"},
    {200, "……？"},
    {202, "娃娃们被推到了角落里，\n好像在害怕下一个被扔掉的就是自己。"},
    {204, "树枝一样的架子上挂着耳环。\n是放饰品用的架子吧。"},
    {205, "一张动画海报，上面是个帅气的角色。"},
};

}  // namespace

Section206::Section206(Main* main, PlayScreen* gameScene, int startNo)
    : Section(206, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("探索瑟兰娜的房间");
  kit.ring({0, 100, 200});
  for (int bgNo : {0, 100, 200}) kit.view(bgNo).noDownArrow();
  // Knocking has to remain the first option, since KNOCK is 0.
  kit.view(0).choices({"敲敲她的房门", "还是再等等吧", "", ""});
  for (int bgNo : {10, 20, 30, 210, 220}) kit.popup(bgNo);
  // The lambdas outlive the loop, so they copy the number or the text pointer instead of referring
  // to the loop variable.
  for (const Popup& p : kPopups) kit.onTap(p.tap, [this, bgNo = p.bgNo] { openPopUp(bgNo); });
  for (const Line& l : kLines) kit.onTap(l.tap, [this, text = l.text] { say(text); });
  kit.onTap(0, &Section206::_tap0);
  kit.onTap(1, &Section206::_tap1);
  kit.onTap(10, &Section206::_tap10);
  kit.onTap(201, &Section206::_tap201);
  kit.onTap(210, &Section206::_tap210);
  kit.onTap(220, [this] { say(std::string("「") + zerl::BRAND + "」……这是牌子的名字吗？"); });
}

void Section206::_start() {
  Section::_start();
  // This class derives from Section directly, so it sets its track itself where the novel sections
  // leave that to StoryNovel.
  if (main) main->setMainSound(7);
}

int Section206::getNextSectionNo() {
  if (sentakuNo == KNOCK) return 207;
  if (gameScene) gameScene->closeSerifBoard();
  return -1;
}

void Section206::say(const std::string& text) { gameScene->openSerifBoard(NARRATION, text); }

// The door: the line and the choice come together.
void Section206::_tap0() {
  say("她怎么还没好……要不要叫她一声？");
  if (bg) gameScene->openSentakushiPop(bg->sentakuTextVector);
}

// The first tap opens the album; the page with her birthday shows from the second on.
void Section206::_tap1() {
  if (flagManager->getObjStat(ZERL_ALBUM) == 0) {
    Main::pageSound.play(Main::soundTransform250);
    // The flag is set before the view is updated, so the redraw already sees the opened album.
    flagManager->setObjStat(ZERL_ALBUM, 1);
    updateBgView();
    return;
  }
  openPopUp(10);
}

void Section206::_tap10() { say(zerl::albumDate() + "\n生日快乐，瑟兰娜！"); }

// Opening a popup closes the board, so the bag's line comes after it.
void Section206::_tap201() {
  openPopUp(210);
  say("一个袋子，里面塞满了破破烂烂的娃娃。");
}

void Section206::_tap210() {
  // The test asks for the item, not the flag, so the head can be picked up again after section 200
  // has emptied the inventory.
  if (itemManager->isExistItem(ItemPro::ITEM_RABBIT_HEAD)) return;
  say("我捡起一个被扯掉的兔子头。\n把里面的棉花掏空，好像就能套在头上。");
  flagManager->setObjStat(ZERL_HEAD, 1);
  itemManager->addItem(ItemPro::ITEM_RABBIT_HEAD);
  gameScene->openItemGetPop(ItemPro::ITEM_RABBIT_HEAD);
  // The panel is reloaded last, once the item has been added, so that it shows the head.
  gameScene->reloadItemPanel();
}

}  // namespace veltrana
