/*
 * Runs a timed search room from one table: the constructor registers each row of kTaps as a tap
 * handler, and a handler opens, swaps or closes a popup, speaks a line or takes a belonging.
 * pickUp records what was taken in the story flags and the item list. checkTLReleased reads that
 * item list and sets releasedFlg, which getNextSectionNo turns into 319; a time-up gives 318.
 */
#include "story/chapter3/Section317.h"

#include <algorithm>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"

namespace veltrana {

namespace {

enum class Act { OPEN, REPLACE, CLOSE, EMPTY, PICK_UP };
// Indexes into BELONGINGS, so both must keep one order: RIBBON is 4 and picks BELONGINGS[4]. Left
// unscoped, a value converts to Tap::arg without a cast.
enum Thing { BRUSH, LIP, TOWEL, SHAMPOO, RIBBON };

struct Tap {
  int index;
  Act act;
  int arg;  // the popup to open, or the belonging to pick up
};

// The tap table in its order: the four places of the room, what lies inside them, and the belongings.
constexpr Tap kTaps[] = {
    {0, Act::OPEN, 10},      {1, Act::OPEN, 30},        {2, Act::OPEN, 50},        {3, Act::OPEN, 70},
    {10, Act::OPEN, 20},     {20, Act::EMPTY, 0},       {30, Act::REPLACE, 40},    {31, Act::PICK_UP, BRUSH},
    {40, Act::CLOSE, 0},     {41, Act::PICK_UP, LIP},   {42, Act::PICK_UP, BRUSH}, {50, Act::REPLACE, 60},
    {51, Act::PICK_UP, TOWEL}, {60, Act::PICK_UP, TOWEL}, {61, Act::PICK_UP, SHAMPOO}, {70, Act::OPEN, 80},
    {71, Act::REPLACE, 90},  {80, Act::EMPTY, 0},       {90, Act::CLOSE, 0},       {91, Act::PICK_UP, RIBBON},
};

// Every popup that a row of kTaps opens or swaps to has to be listed here.
constexpr int kPopups[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};

}  // namespace

Section317::Section317(Main* main, PlayScreen* gameScene, int startNo)
    : Section(317, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("回收瑟兰娜的全部私物吧！").timeLimit(TIME_LIMIT, GIWAKU_CHARA, GIWAKU_POINT_MAX);
  for (int bgNo : kPopups) kit.popup(bgNo);
  for (const Tap& t : kTaps) {
    // t is captured by value, so each handler keeps its own row after the loop ends.
    kit.onTap(t.index, [this, t] {
      switch (t.act) {
        case Act::OPEN: return openPopUp(t.arg);
        case Act::REPLACE: return replacePopUp(t.arg);
        case Act::CLOSE: return closePopUp();
        case Act::EMPTY: return say(EMPTY_LINE);
        case Act::PICK_UP: return pickUp(BELONGINGS[static_cast<std::size_t>(t.arg)]);
      }
    });
  }
}

void Section317::_start() {
  Section::_start();
  if (main) main->setMainSound(3);
  if (gameScene) gameScene->openTimeAttackPop(TIME_ATTACK_CARD);
}

// A release wins over a time-up.
int Section317::getNextSectionNo() {
  if (releasedFlg == 1) return 319;
  return timeUpFlg == 1 ? 318 : -1;
}

bool Section317::checkTLReleased() {
  // Asks the item list, not the flags; with four of the five held it returns false and leaves
  // releasedFlg alone.
  const bool all = std::all_of(BELONGINGS.begin(), BELONGINGS.end(),
                               [this](const Belonging& b) { return itemManager->isExistItem(b.itemNo); });
  if (all) releasedFlg = 1;
  return all;
}

void Section317::replacePopUp(int bgNo) {
  closePopUp();
  openPopUp(bgNo);
  if (bgNo == 40) Main::mirrorOpenSound.play(Main::soundTransform200, MIRROR_OFFSET_MS);
  if (bgNo == 60) Main::todanaOpenSound.play(Main::soundTransform200);
}

// Once each: the flag keeps a belonging from being taken twice, from either of its places.
void Section317::pickUp(const Belonging& b) {
  if (flagManager->getObjStat(b.flag) == 1) return;
  flagManager->setObjStat(b.flag, 1);
  itemManager->addItem(b.itemNo);
  // Without a play screen the belonging is still taken; the panel is reloaded after addItem so
  // that it can show the new item.
  if (gameScene) {
    gameScene->openItemGetPop(b.itemNo);
    gameScene->reloadItemPanel();
  }
  say(b.line);
}

void Section317::say(const char* text) {
  if (gameScene) gameScene->openSerifBoard(speaker::NARRATION, text);
}

}  // namespace veltrana
