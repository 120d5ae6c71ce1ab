/*
 * Runs the DVD search, where both the disc and its case must be held before time runs out. Tables
 * in the constructor cover the taps that only open a popup or say a line; the other handlers
 * change flags and inventory. The disc comes from stepping the player through its states, the case
 * from a shelf, in either order. Whichever is found last completes the room through
 * clearIfReleased, while the clock counts frames and drops timed remarks.
 */
#include "story/chapter01/Section106.h"

#include <algorithm>
#include <iterator>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "core/SerifBoard.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

namespace {

constexpr const char* DVD_CABLE = storyflag::DVD_CABLE.key;
constexpr const char* DVD_PLAYER = storyflag::DVD_PLAYER.key;
constexpr const char* ANIME_DVD = storyflag::ANIME_DVD.key;

// The DVD player's states, as its prop shows them.
enum Player { NO_POWER = 0, ON = 1, NO_CORD = 2, PLUGGED = 3, TRAY_OPEN = 4 };
// Stops the build if the flag's highest value and the states here drift apart.
static_assert(TRAY_OPEN == storyflag::DVD_PLAYER.last);

struct Popup {
  int tap;
  int bgNo;
};
constexpr Popup kPopups[] = {{0, 10}, {2, 20}, {200, 210}, {201, 220}, {202, 230}};

struct Line {
  int tap;
  const char* text;
};
// Both buttons of the dead intercom say the same.
constexpr const char* INTERCOM_CUT = "对讲机的线被我剪断了，改天得找人来修。";

const Line kLines[] = {
    {11, INTERCOM_CUT},
    {12, INTERCOM_CUT},
    {20, "这一格摆的都是书。"},
    {22, "这里好像什么都没有。"},
    {211, "朋友借我的DVD。\n以前我特意为瑟兰娜租过一部电影，\n她却看都不看……"},
    {220, "这一格放的是新片。待会儿就从这里挑一部吧。"},
    {230, "这一格全是欧美电影，没有动画。"},
    {231, "欧美电影和美剧。不在这里。"},
    {232, "大部分是日本电影。这里也没有。"},
    {233, "日本电影、喜剧、电视剧混在一起。\n最有可能在这儿……可还是没有。"},
};

const char* const kImakanoLines[] = {
    "她正在厨房给我泡喝的。",
    "再不快点，她就要回来了。",
    "现在可不是看她看入迷的时候！\n得赶快把那张DVD藏起来！",
    "我在发什么呆！快去找瑟兰娜的那张DVD！",
};

}  // namespace

Section106::Section106(Main* main, PlayScreen* gameScene, int /*startNo*/)
    : Section(106, main, gameScene, TYPE_NAZO, START_BG) {
  SectionKit kit(*this);
  kit.title("寻找DVD！").timeLimit(TIME_LIMIT, 1, GIWAKU_POINT_MAX);
  kit.ring({0, 100, 200, 300});
  for (const Popup& p : kPopups) {
    kit.popup(p.bgNo);
    kit.onTap(p.tap, [this, bgNo = p.bgNo] { openPopUp(bgNo); });
  }
  for (const Line& l : kLines) kit.onTap(l.tap, [this, text = l.text] { say(NARRATION, text); });
  kit.onTap(21, &Section106::_tap21);
  kit.onTap(102, &Section106::_tap102);
  kit.onTap(210, &Section106::_tap210);
  kit.onTap(234, &Section106::_tap234);
}

void Section106::_start() {
  Section::_start();
  if (gameScene) gameScene->openTimeAttackPop(2);
  if (main) main->setMainSound(6);
}

// On time up, holding the disc gives 107; without it, 110 if the cord was ever found, else 109.
// Success takes both finds out of the inventory before going on to 108.
int Section106::getNextSectionNo() {
  if (timeUpFlg == 1) {
    if (held(ItemPro::ITEM_ANIME_DVD)) return 107;
    return flagManager->getObjStat(DVD_CABLE) == 1 ? 110 : 109;
  }
  if (releasedFlg != 1) return -1;
  itemManager->delItem(ItemPro::ITEM_ANIME_CASE);
  itemManager->delItem(ItemPro::ITEM_ANIME_DVD);
  return 108;
}

void Section106::timeLimitCounting() {
  ++tlCount;
  // The coffee line may appear at counts 640 to 959, the sugar line at 960 to 1215. A line that
  // finds the board busy for its whole window is dropped.
  if (tlCount >= COFFEE_FROM && tlCount < SUGAR_FROM)
    sayWhenFree(coffeeStat, NARRATION, "厨房飘来了咖啡的香味。时间不多了！");
  else if (tlCount >= SUGAR_FROM && tlCount < SUGAR_UNTIL)
    sayWhenFree(sugerStat, IMA, "糖放在哪里呢……啊，找到了！");
}

// stat is the caller's own field and is set only when the line goes out, so a busy board means
// another try at the next count.
void Section106::sayWhenFree(int& stat, const char* charaName, const char* text) {
  if (stat != 0) return;
  if (gameScene && gameScene->isSerifBoardActive()) return;
  stat = 1;
  say(charaName, text);
}

bool Section106::checkTLReleased() {
  if (!held(ItemPro::ITEM_ANIME_DVD) || !held(ItemPro::ITEM_ANIME_CASE)) return false;
  releasedFlg = 1;
  return true;
}

void Section106::updateBgView() {
  if (itemOneGetFlg != 0) return;
  const bool disc = held(ItemPro::ITEM_ANIME_DVD);
  const bool box = held(ItemPro::ITEM_ANIME_CASE);
  // Equal means none or both are held; the remark is for exactly one.
  if (disc == box) return;
  itemOneGetFlg = 1;
  say(NARRATION, box ? "打开盒子一看，里面是空的。光盘去哪儿了？" : "光盘是找到了，可盒子在哪里呢？");
}

void Section106::_tap21() {
  // The flag stays 1 after the cord is used up, so the shelf gives it once and getNextSectionNo
  // still knows it was found.
  if (flagManager->getObjStat(DVD_CABLE) == 1) return;
  say(NARRATION, "找到了DVD机的电源线！");
  flagManager->setObjStat(DVD_CABLE, 1);
  itemManager->addItem(ItemPro::ITEM_DVD_CABLE);
  if (gameScene) {
    gameScene->openItemGetPop(ItemPro::ITEM_DVD_CABLE);
    gameScene->reloadItemPanel();
  }
}

void Section106::_tap234() {
  // Despite its name, ANIME_DVD marks the case as taken; the disc is tracked by the inventory
  // alone.
  if (flagManager->getObjStat(ANIME_DVD) == 1) return;
  say(NARRATION, "找到了！是那张动画DVD的盒子！");
  found(ItemPro::ITEM_ANIME_CASE, ANIME_DVD);
  clearIfReleased();
}

void Section106::_tap102() {
  // Four lines for counts 0 to 3; from the fifth tap on, the last one repeats.
  const int n = std::min(imakanoCnt, static_cast<int>(std::size(kImakanoLines)) - 1);
  ++imakanoCnt;
  say(NARRATION, kImakanoLines[n]);
}

// One tap makes at most one step. A full run goes 0 (three taps), 2 (cord in hand), 3, 1, 4 and
// back to 1 once the disc is out.
void Section106::_tap210() {
  switch (flagManager->getObjStat(DVD_PLAYER)) {
    case NO_CORD: return dvdPlayerNoCord();
    case PLUGGED:
      if (held(ItemPro::ITEM_ANIME_DVD)) return;
      say(ME, "好，这下有电了。");
      flagManager->setObjStat(DVD_PLAYER, ON);
      return;
    case ON: return dvdPlayerOn();
    case TRAY_OPEN:
      say(NARRATION, "光盘果然在里面！");
      found(ItemPro::ITEM_ANIME_DVD, nullptr);
      flagManager->setObjStat(DVD_PLAYER, ON);
      clearIfReleased();
      return;
    // A value the room never sets counts as the player without power, so that the room can still be played.
    case NO_POWER:
    default: return dvdPlayerOff();
  }
}

// Two looks before he sees why it stays dark.
void Section106::dvdPlayerOff() {
  if (dvdPlayerCnt == 0) {
    say(ME, "电源灯不亮……");
  } else if (dvdPlayerCnt == 1) {
    say(NARRATION, "怎么会没电呢？再仔细看看吧。");
  } else {
    say(NARRATION, "原来没插电源线！");
    flagManager->setObjStat(DVD_PLAYER, NO_CORD);
    return;
  }
  ++dvdPlayerCnt;
}

void Section106::dvdPlayerNoCord() {
  // The cord must be the selected item; merely carrying it earns the hint in the next branch.
  if (itemManager->getNowItem() == ItemPro::ITEM_DVD_CABLE) {
    say(NARRATION, "插上了电源线。");
    flagManager->setObjStat(DVD_PLAYER, PLUGGED);
    itemManager->delItem(ItemPro::ITEM_DVD_CABLE);
    if (gameScene) gameScene->reloadItemPanel();
  } else if (held(ItemPro::ITEM_DVD_CABLE)) {
    say(NARRATION, "刚才找到的那个东西，说不定能用上。");
  } else {
    say(NARRATION, "电源线到底在哪儿呢？");
  }
}

void Section106::dvdPlayerOn() {
  if (held(ItemPro::ITEM_ANIME_DVD)) {
    say(ME, "光盘原来一直在DVD机里……真是太大意了。");
    return;
  }
  say(NARRATION, "按一下出仓键试试吧。");
  flagManager->setObjStat(DVD_PLAYER, TRAY_OPEN);
}

// Into the pocket with the get popup; a found spot keeps its flag.
void Section106::found(int itemNo, const char* flag) {
  itemManager->addItem(itemNo);
  if (gameScene) {
    gameScene->reloadItemPanel();
    gameScene->openItemGetPop(itemNo);
  }
  if (flag) flagManager->setObjStat(flag, 1);
}

// Call it after the item has been added, since the check reads the inventory. It also sets
// releasedFlg, so the room counts as solved without waiting for the clock.
void Section106::clearIfReleased() {
  if (!checkTLReleased()) return;
  if (gameScene) gameScene->openClearPop();
}

bool Section106::held(int itemNo) const { return itemManager->isExistItem(itemNo); }

void Section106::say(const char* charaName, const char* text) {
  if (gameScene) gameScene->openSerifBoard(charaName, text);
}

}  // namespace veltrana
