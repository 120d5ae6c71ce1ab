#include "story/chapter4/Section414.h"

#include "core/Bg.h"
#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/chapter4/Chapter4Facts.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;
using namespace chapter4;

namespace {

constexpr int BOX_SHUT = 0;
constexpr int BOX_WITH_KEY = 1;
constexpr int BOX_EMPTY = 2;
static_assert(BOX_EMPTY == storyflag::ZERL_KOBAKO.last);

struct Line {
  int tap;
  const char* charaName;
  const char* text;
};

// Some spots share her remark: she steers him away from the inner door and the window, guards her album and
// her dresser alike, and a prize plush hangs on two sides of the room.
constexpr const char* STEER_AWAY = "那边没什么好看的啦～";
constexpr const char* NO_PEEKING = "不许看！那是女孩子的秘密哦。";
constexpr const char* PRIZE_PLUSH = "那个是我在游戏厅夹到的哦！\n厉害吧？";

const Line kLines[] = {
    {0, ZERL, STEER_AWAY},
    {1, ZERL, NO_PEEKING},
    {2, ZERL, NO_PEEKING},
    {4, NARRATION, "喝剩的咖啡。杯底结了一层黑黑的垢。"},
    {5, NARRATION, "前天的蛋糕还摆在这里。\n……早就坏了吧，有股怪味。"},
    {6, ZERL, PRIZE_PLUSH},
    {7, ZERL, "我的娃娃收藏，很壮观吧～"},
    {8, ZERL, "那张DVD超好看的！\n下次再一起看吧～"},
    {100, ZERL, STEER_AWAY},
    {101, NARRATION, "衣服扔得满地都是。"},
    {102, NARRATION, "娃娃东一个西一个地躺在地上。"},
    {103, ZERL, "那个还没吃完呢，不许扔哦！"},
    {104, ZERL, PRIZE_PLUSH},
    {105, ZERL, "入口嘛……\n说不定就在你意想不到的地方哦～"},
    {201, ZERL, "垃圾？等攒多了再一起扔啦。"},
    {202, ZERL, "那个娃娃脏掉了，所以不要了。"},
    {203, ZERL, "那个袋子里装的，\n都是不要的娃娃哦。"},
    {204, ZERL, "那是我最喜欢的角色，王子殿下哦！"},
    {205, ZERL, "这个布偶呆呆的，\n跟你有点像呢～"},
};

}  // namespace

Section414::Section414(Main* main, PlayScreen* gameScene, int /*startNo*/)
    : Section(414, main, gameScene, TYPE_NAZO, START_BG) {
  SectionKit kit(*this);
  kit.title("房间的入口在哪里？");
  kit.ring({0, 100, 200});
  kit.popup(10);
  kit.view(200).choices({"按一下试试", "还是别碰了", "", ""});
  for (const Line& l : kLines) kit.onTap(l.tap, [this, l] { say(l.charaName, l.text); });
  kit.onTap(3, &Section414::_tap3);
  kit.onTap(10, &Section414::_tap10);
  kit.onTap(200, &Section414::_tap200);
}

void Section414::_start() {
  Section::_start();
  if (main) main->setMainSound(9);
}

int Section414::getNextSectionNo() { return sentakuNo == PRESS_THE_WALL ? 415 : -1; }

// Once the key is held, the next view change or closed popup shows him pocketing it, once a visit.
void Section414::updateBgView() {
  if (keySerifFlg != 0 || !gameScene || !itemManager->isExistItem(ItemPro::ITEM_KEY)) return;
  gameScene->closeSerifBoard();
  say(NARRATION, "我趁瑟兰娜不注意，\n把钥匙悄悄塞进了口袋。");
  keySerifFlg = 1;
}

void Section414::say(const char* charaName, const char* text) { gameScene->openSerifBoard(charaName, text); }

// Opening a popup closes the board, so the line comes after it.
void Section414::_tap3() {
  openPopUp(10);
  say(NARRATION, "架子上放着一个小盒子。");
}

// The first touch opens the box (the prop shows it with the refresh after this handler); the second takes
// the key; from then on it is empty.
void Section414::_tap10() {
  switch (flagManager->getObjStat(ZERL_KOBAKO)) {
    case BOX_WITH_KEY:
      if (itemManager->isExistItem(ItemPro::ITEM_KEY)) return;
      say(NARRATION, "盒子里有一把钥匙。\n……是哪里的钥匙呢？");
      itemManager->addItem(ItemPro::ITEM_KEY);
      gameScene->openItemGetPop(ItemPro::ITEM_KEY);
      gameScene->reloadItemPanel();
      flagManager->setObjStat(KEY, 1);
      flagManager->setObjStat(ZERL_KOBAKO, BOX_EMPTY);
      return;
    case BOX_EMPTY:
      say(NARRATION, "盒子里已经空了。");
      return;
    // A value the room never sets counts as shut, so that the key can still be found.
    case BOX_SHUT:
    default:
      flagManager->setObjStat(ZERL_KOBAKO, BOX_WITH_KEY);
      return;
  }
}

// The line and the choice come together; the buttons slide in while the line is typed.
void Section414::_tap200() {
  say(NARRATION, "墙上这一块……\n颜色好像跟别处不太一样？");
  if (bg) gameScene->openSentakushiPop(bg->sentakuTextVector);
}

}  // namespace veltrana
