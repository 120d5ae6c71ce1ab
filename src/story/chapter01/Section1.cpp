/*
 * Runs the intercom room as a small state machine kept in the INTERPHONE flag, from 1 at the start
 * to STOPPED. Tap handlers registered in the constructor move it: the monitor must be looked at
 * before the cord reacts, and the scissors must be the item in hand to cut. The clock side counts
 * frames, rings the chime and polls for the stopped state, and getNextSectionNo turns the outcome
 * into section 2 or 3.
 */
#include "story/chapter01/Section1.h"

#include <string>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/ItemPro.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/StoryFlags.h"

namespace veltrana {

using namespace speaker;

namespace {

constexpr const char* INTERPHONE = storyflag::INTERPHONE.key;
constexpr const char* PENSTAND = storyflag::PENSTAND.key;

// The chime's period in eighths of a counting frame: one ring a second, then two, four and eight a second.
int chimePeriodEighths(int c) {
  constexpr int second = Main::FRAME_RATE;
  if (c < second * 3) return second * 8;
  if (c < second * 6) return second * 4;
  if (c < second * 9) return second * 2;
  return second;
}

}  // namespace

Section1::Section1(Main* main, PlayScreen* gameScene, int /*startNo*/)
    : Section(1, main, gameScene, TYPE_NAZO, START_BG) {
  SectionKit kit(*this);
  kit.title("停止对话机！").timeLimit(TIME_LIMIT, 0, GIWAKU_POINT_MAX);
  kit.link(0, 100);
  kit.popup(10);
  kit.popup(20).noDownArrow().plays().se(Main::shockSound, Main::soundTransform100);
  kit.popup(30);
  kit.onTap(0, &Section1::_tap0);
  kit.onTap(10, &Section1::_tap10);
  kit.onTap(11, &Section1::_tap11);
  kit.onTap(12, &Section1::_tap12);
  kit.onTap(100, &Section1::_tap100);
  kit.onTap(101, &Section1::_tap101);
}

void Section1::_start() {
  Section::_start();
  flagManager->setObjStat(INTERPHONE, 1);
  if (main) main->setMainSound(2);
}

int Section1::getNextSectionNo() {
  if (timeUpFlg == 1) return 3;
  return releasedFlg == 1 ? 2 : -1;
}

bool Section1::chimesAt(int c) {
  const int period = chimePeriodEighths(c);
  // Rings when the count enters a new period; the factor 8 keeps an eighth of a second in whole
  // numbers. With F as the frame rate, the first ring comes at count F, where the quotient goes
  // from 0 to 1. At 3F the period becomes 4F and the quotient goes from 5 to 6, so the change of
  // pace rings too.
  return c * 8 / period > (c - 1) * 8 / period;
}

void Section1::timeLimitCounting() {
  ++tlCount;
  if (chimesAt(tlCount)) Main::chimeSound.play(Main::soundTransform100);
}

// Cutting the cord opens the clear popup but leaves releasedFlg alone; it is set here, so the way
// to section 2 opens only after this check has run.
bool Section1::checkTLReleased() {
  if (interphone() != STOPPED) return false;
  releasedFlg = 1;
  return true;
}

int Section1::interphone() const { return flagManager->getObjStat(INTERPHONE); }

void Section1::_tap0() { openPopUp(10); }

void Section1::_tap10() {
  if (interphone() == STOPPED) return;
  if (nz_interPhoneUP == 1) {
    openPopUp(30);
    return;
  }
  openPopUp(20);
  if (main) main->setMainSound(0);
  nz_interPhoneUP = 1;
}

void Section1::_tap11() {
  const int stat = interphone();
  if (nz_interPhoneUP != 1 || stat >= STOPPED) return;
  if (itemManager->getNowItem() == ItemPro::ITEM_SCISSOR)
    cutCord(stat);
  else
    pressCord(stat);
}

// Pressed or not, the cord takes three cuts.
void Section1::cutCord(int stat) {
  // 1 and 2 are both the whole cord, so the first cut leads to 3 from either, then come 4 and 5,
  // which is STOPPED.
  const int next = stat == 1 || stat == 2 ? 3 : stat + 1;
  flagManager->setObjStat(INTERPHONE, next);
  Main::scissorSound.play(Main::soundTransform100);
  if (next != STOPPED) return;
  gameScene->openSerifBoard(NARRATION, "我剪断了对讲机的线，铃声终于停了。");
  if (gameScene) gameScene->openClearPop();
}

// Without scissors the cord only gives under the finger, and only while it is whole.
void Section1::pressCord(int stat) {
  if (stat != 1 && stat != 2) return;
  // Swaps the two whole-cord states: 1 becomes 2 and 2 becomes 1.
  flagManager->setObjStat(INTERPHONE, 3 - stat);
  Main::puniSound.play(Main::soundTransform100);
}

void Section1::_tap12() {
  if (nz_interPhoneUP == 0) gameScene->openSerifBoard(ME, "按通话键之前，得先看看是谁来了。");
}

void Section1::_tap100() {
  const std::string kitchen = "她正在厨房帮我洗碗。连背影都那么可爱……";
  gameScene->openSerifBoard(NARRATION, nz_interPhoneUP == 0 ? kitchen : kitchen + "\n现在可不是想这些的时候！");
}

void Section1::_tap101() {
  // The flag, not the inventory, keeps a second tap from handing out another pair.
  if (flagManager->getObjStat(PENSTAND) == 1) return;
  gameScene->openSerifBoard(NARRATION, "我从笔筒里拿了一把剪刀。");
  flagManager->setObjStat(PENSTAND, 1);
  itemManager->addItem(ItemPro::ITEM_SCISSOR);
  if (gameScene) {
    gameScene->openItemGetPop(ItemPro::ITEM_SCISSOR);
    gameScene->reloadItemPanel();
  }
}

}  // namespace veltrana
