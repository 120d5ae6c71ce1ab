/*
 * Runs an escape room in which items and flags gathered by tap handlers are turned into progress
 * by updateBgView. The constructor binds tap numbers to popups, lines and handlers. Handlers
 * change inventory, stored object flags and the visit's own member flags; updateBgView then builds
 * the rod, announces the key's return or leaves through the open door. The manual must be read
 * before the magnet can be taken, and the key must be fished in before the door can be unlocked.
 * getNextSectionNo reports the outcome from releasedFlg and timeUpFlg.
 */
#include "story/chapter4/Section416.h"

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

namespace {

constexpr const char* KEY = chapter4::KEY;
constexpr const char* KOUGUBAKO = storyflag::KOUGUBAKO.key;
constexpr const char* HARDDISK = storyflag::HARDDISK.key;
constexpr const char* KASA = storyflag::KASA.key;
constexpr const char* CHESTS[] = {storyflag::CHEST1.key, storyflag::CHEST2.key, storyflag::CHEST3.key};

// The tool box and the metal box, as their props show them.
enum Box { SHUT = 0, OPENED = 1, EMPTIED = 2 };
// Both boxes share the enum, so the build stops if either flag's last value in StoryFlags.h no
// longer equals 2.
static_assert(EMPTIED == storyflag::KOUGUBAKO.last && EMPTIED == storyflag::HARDDISK.last);

constexpr const char* SHEET_LINE = "床单的边磨破了，\n露出了长长的线头。";
constexpr const char* EMPTY_DRAWER_LINE = "抽屉里什么都没有。";

struct Popup {
  int tap;
  int bgNo;
  const char* line;  // said as it opens, or nullptr
};
// Several taps may lead to one popup: 102, 201 and 302 all open 210, while 101 and 200 both open
// 120 but only 101 speaks.
constexpr Popup kPopups[] = {
    {0, 10, nullptr},
    {1, 20, nullptr},
    {100, 110, nullptr},
    {101, 120, "箱子里塞满了乱七八糟的杂物。"},
    {102, 210, SHEET_LINE},
    {200, 120, nullptr},
    {201, 210, SHEET_LINE},
    {300, 310, nullptr},
    {301, 320, nullptr},
    {302, 210, SHEET_LINE},
};

struct Line {
  int tap;
  const char* charaName;
  const char* text;
};
constexpr const char* MANUAL_LINE = "说明书上写着：\n硬盘里面装着一块很强的磁铁。";
constexpr Line kLines[] = {
    {2, NARRATION, "她出去的时候，我没听见锁门的声音。\n现在挡住我的，只有这道铁栏。"},
    {320, ME, "……"},
    {330, NARRATION, MANUAL_LINE},
    {331, NARRATION, MANUAL_LINE},
};

// Includes 30, 130 and 330, which are missing from kPopups because handlers open them: _tap10,
// _tap120 and _tap317.
constexpr int kPopupNos[] = {10, 20, 30, 110, 120, 130, 210, 310, 320, 330};

}  // namespace

Section416::Section416(Main* main, PlayScreen* gameScene, int startNo)
    : Section(416, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title(TITLE).timeLimit(TIME_LIMIT, GIWAKU_CHARA, GIWAKU_POINT_MAX);
  kit.ring({0, 100, 200, 300});
  for (int bgNo : kPopupNos) {
    ViewLine popup = kit.popup(bgNo);
    if (bgNo == 30) popup.plays();
  }
  for (const Popup& p : kPopups) {
    kit.onTap(p.tap, [this, p] {
      openPopUp(p.bgNo);
      if (p.line) say(NARRATION, p.line);
    });
  }
  for (const Line& l : kLines) kit.onTap(l.tap, [this, l] { say(l.charaName, l.text); });
  // Each drawer opens while shut and shuts while open; its inside answers while it is open and the drawer
  // above it is shut.
  for (int k = 0; k < 3; ++k) {
    // Taps pair up three apart: for k = 1, tap 311 opens the second drawer and 314 shuts it. The
    // flag tests let just one of the pair act at a time.
    const char* chest = CHESTS[k];
    kit.onTap(310 + k, [this, chest] {
      if (flag(chest) != 0) return;
      flagManager->setObjStat(chest, 1);
      Main::openSound0.play(Main::soundTransform100);
    });
    kit.onTap(313 + k, [this, chest] {
      if (flag(chest) != 1) return;
      flagManager->setObjStat(chest, 0);
      Main::openSound0.play(Main::soundTransform100);
    });
  }
  kit.onTap(316, [this] {
    if (flag(CHESTS[0]) == 1) say(NARRATION, EMPTY_DRAWER_LINE);
  });
  kit.onTap(317, &Section416::_tap317);
  kit.onTap(318, [this] {
    if (flag(CHESTS[2]) == 1 && flag(CHESTS[1]) == 0) say(NARRATION, EMPTY_DRAWER_LINE);
  });
  kit.onTap(10, &Section416::_tap10);
  kit.onTap(20, &Section416::_tap20);
  kit.onTap(110, &Section416::_tap110);
  kit.onTap(120, &Section416::_tap120);
  kit.onTap(130, &Section416::_tap130);
  kit.onTap(131, &Section416::_tap131);
  kit.onTap(210, &Section416::_tap210);
  kit.onTap(303, &Section416::_tap303);
}

// The key he brought lies outside the bars now: "KEY" stays 1 while the item goes.
void Section416::_start() {
  Section::_start();
  if (main) main->setMainSound(BGM);
  if (!gameScene) return;
  gameScene->openTimeAttackPop(TIME_ATTACK_CARD);
  // Without this, checkTLReleased would see the key as already back and _tap20 could accept it at
  // the door.
  itemManager->delItem(ItemPro::ITEM_KEY);
  gameScene->reloadItemPanel();
}

int Section416::getNextSectionNo() {
  // Tested before the timeout, so walking out wins if both flags are set.
  if (releasedFlg == 1) return 418;
  return timeUpFlg == 1 ? 441 : -1;
}

// The clock stops once the key is back, whatever the door.
bool Section416::checkTLReleased() { return held(ItemPro::ITEM_KEY); }

void Section416::updateBgView() {
  // makeRod deletes three of these items, which makes the condition false again on the next call.
  if (held(ItemPro::ITEM_KASA) && held(ItemPro::ITEM_ITO) && held(ItemPro::ITEM_MAGNET) && setsumeiReadFlg == 1)
    makeRod();
  if (keyGetEffFlg == 0 && held(ItemPro::ITEM_SAO) && held(ItemPro::ITEM_KEY)) keyBack();
  // _tap20 just sets the door state; the room is left here, at the next update after the push.
  if (doorOpenFlg == DOOR_OPEN) {
    releasedFlg = 1;
    if (gameScene) gameScene->toNext();
  }
}

// Made at the next view change or popup close; it goes to the first free slot, not into his hand.
void Section416::makeRod() {
  say(NARRATION, ROD_LINE);
  itemManager->delItem(ItemPro::ITEM_KASA);
  itemManager->delItem(ItemPro::ITEM_ITO);
  itemManager->delItem(ItemPro::ITEM_MAGNET);
  itemManager->addItem(ItemPro::ITEM_SAO);
  if (!gameScene) return;
  gameScene->openItemGetPop(ItemPro::ITEM_SAO);
  gameScene->reloadItemPanel();
}

// The item itself was added by _tap10 at the throw. This shows it, and keyGetEffFlg keeps the
// message from repeating.
void Section416::keyBack() {
  say(NARRATION, KEY_BACK_LINE);
  keyGetEffFlg = 1;
  if (!gameScene) return;
  gameScene->reloadItemPanel();
  gameScene->openItemGetPop(ItemPro::ITEM_KEY);
}

void Section416::_tap10() {
  // The flag is 1 while the key lies outside the bars and 0 once it is fished in, so later taps
  // here do nothing.
  if (flag(KEY) == 0) return;
  if (inHand(ItemPro::ITEM_KASA)) return say(NARRATION, TOO_SHORT_LINE);
  if (inHand(ItemPro::ITEM_SAO)) {
    // The order matters. Closing a popup can run updateBgView, so the key is added after this
    // close; otherwise its return could be announced before the throw. The line follows openPopUp
    // because opening a popup closes the text board.
    closePopUp();
    openPopUp(30);
    say(NARRATION, "把钓竿上的磁铁朝钥匙甩了过去！");
    // From here checkTLReleased is true, although the throw has yet to play out.
    itemManager->addItem(ItemPro::ITEM_KEY);
    flagManager->setObjStat(KEY, 0);
    Main::magnetSound.play(Main::soundTransform150);
    return;
  }
  if (keySerifFlg == 0) {
    say(NARRATION, DROPPED_KEY_LINE);
    keySerifFlg = 1;
    return;
  }
  say(NARRATION, CELL_KEY_LINE);
}

// Two taps open the door: with the key in hand the state goes from 0 to 1, and the next tap takes
// it from 1 to 2 whatever is in hand. Once it is 2, taps have no effect.
void Section416::_tap20() {
  if (doorOpenFlg == DOOR_KEY_TURNED) {
    say(ME, "开了……！得救了。");
    doorOpenFlg = DOOR_OPEN;
    // The result of getBg is used unchecked, so 20 has to stay in kPopupNos.
    getBg(20)->gotoAndStop(2);
    Main::kaijouSound.play(Main::soundTransform200);
  } else if (doorOpenFlg == DOOR_LOCKED && inHand(ItemPro::ITEM_KEY)) {
    Main::keySound.play(Main::soundTransform150);
    doorOpenFlg = DOOR_KEY_TURNED;
  } else if (doorOpenFlg == DOOR_LOCKED) {
    say(NARRATION, LOCKED_LINE);
    Main::prizonSound1.play(Main::soundTransform150);
  }
}

// The first tap opens the tool box, the second takes the screwdriver, and further taps do nothing.
void Section416::_tap110() {
  if (flag(KOUGUBAKO) == SHUT) {
    flagManager->setObjStat(KOUGUBAKO, OPENED);
    Main::openSound0.play(Main::soundTransform100);
  } else if (flag(KOUGUBAKO) == OPENED) {
    say(NARRATION, "工具箱里有一把螺丝刀。");
    flagManager->setObjStat(KOUGUBAKO, EMPTIED);
    found(ItemPro::ITEM_DRIVER);
  }
}

void Section416::_tap120() {
  openPopUp(130);
  if (hdSerifFlg == 0) {
    say(NARRATION, "杂物堆里埋着一个沉甸甸的金属盒子。");
    hdSerifFlg = 1;
  }
  // Covers the box being opened before the manual was read: _tap130 left the lid active then, and
  // it would keep covering the magnet. The opposite order is handled in _tap130.
  if (flag(HARDDISK) == OPENED && setsumeiReadFlg == 1) switchOffLid();
}

void Section416::_tap130() {
  if (flag(HARDDISK) == SHUT && inHand(ItemPro::ITEM_DRIVER)) {
    say(NARRATION, "用螺丝刀把盖子拆了下来。");
    flagManager->setObjStat(HARDDISK, OPENED);
    Main::kikaiOpenSound.play(Main::soundTransform150);
    if (setsumeiReadFlg == 1) switchOffLid();
  } else if (flag(HARDDISK) == SHUT) {
    say(NARRATION, "盒子很沉，像是某种机器。\n盖子用螺丝固定着。");
  } else if (flag(HARDDISK) == OPENED && setsumeiReadFlg == 0) {
    say(NARRATION, "里面全是零件，\n看不出有什么能用的东西。");
  }
}

// Moving the flag to EMPTIED makes the test above fail on later taps, so the magnet is given once.
void Section416::_tap131() {
  if (flag(HARDDISK) != OPENED || setsumeiReadFlg != 1) return;
  say(NARRATION, "从机器里取出了一块磁铁！");
  flagManager->setObjStat(HARDDISK, EMPTIED);
  found(ItemPro::ITEM_MAGNET);
}

void Section416::_tap210() {
  if (held(ItemPro::ITEM_ITO)) return;
  say(NARRATION, "从床单上抽出了一根长长的线。");
  found(ItemPro::ITEM_ITO);
}

void Section416::_tap303() {
  if (held(ItemPro::ITEM_KASA)) return;
  say(NARRATION, "一把雨伞。用它说不定能够到钥匙。");
  itemManager->addItem(ItemPro::ITEM_KASA);
  if (gameScene) gameScene->reloadItemPanel();
  flagManager->setObjStat(KASA, 1);
  if (gameScene) gameScene->openItemGetPop(ItemPro::ITEM_KASA);
}

// The manual answers while the second drawer is open and the first is shut. It can be reopened
// freely, but the sound and the flag belong to the first reading.
void Section416::_tap317() {
  if (flag(CHESTS[1]) != 1 || flag(CHESTS[0]) != 0) return;
  openPopUp(330);
  say(NARRATION, "抽屉里放着一本说明书。");
  if (setsumeiReadFlg != 0) return;
  Main::itemDispSound.play(Main::soundTransform100);
  setsumeiReadFlg = 1;
}

// The lid's area gives way to the magnet beneath it, for good.
void Section416::switchOffLid() {
  if (rt::DisplayObject* lid = getTap(130)) lid->mouseEnabled = false;
}

// The item is added even without a scene; just the panel and the pickup popup are skipped.
void Section416::found(int itemNo) {
  itemManager->addItem(itemNo);
  if (!gameScene) return;
  gameScene->reloadItemPanel();
  gameScene->openItemGetPop(itemNo);
}

bool Section416::held(int itemNo) const { return itemManager->isExistItem(itemNo); }
// Stricter than held(): an item in the inventory that is not the current one fails, so the key
// must be selected to turn the lock.
bool Section416::inHand(int itemNo) const { return itemManager->getNowItem() == itemNo; }
int Section416::flag(const char* key) const { return flagManager->getObjStat(key); }

void Section416::say(const char* charaName, const char* text) {
  if (gameScene) gameScene->openSerifBoard(charaName, text);
}

}  // namespace veltrana
