#include "story/ending0to3/Section902.h"

#include <string>

#include "core/Main.h"
#include "core/PlayScreen.h"
#include "core/SectionKit.h"
#include "story/chapter01/Speakers.h"
#include "story/ending0to3/EvidenceFacts.h"

namespace veltrana {

using namespace evidence;

namespace {
constexpr int NEXT = 903;
}

Section902::Section902(Main* main, PlayScreen* gameScene, int startNo)
    : Section(902, main, gameScene, TYPE_NAZO, startNo) {
  SectionKit kit(*this);
  kit.title("收集证据");
  kit.ring({0, 100, 200});
  for (int popup : {10, 20, 110, 210, 220, 230, 240, 250}) kit.popup(popup);
  kit.onTap(2, &Section902::_tap2);
  kit.onTap(10, &Section902::_tap10);
  kit.onTap(20, &Section902::_tap20);
  kit.onTap(106, &Section902::_tap106);
  kit.onTap(110, &Section902::_tap110);
  kit.onTap(203, &Section902::_tap203);
  kit.onTap(211, &Section902::_tap211);
  kit.onTap(220, &Section902::_tap220);
  kit.onTap(221, &Section902::_tap221);
  kit.onTap(230, &Section902::_tap230);
  kit.onTap(231, &Section902::_tap231);
  kit.onTap(240, &Section902::_tap240);
  kit.onTap(250, &Section902::_tap250);
}

void Section902::_start() {
  Section::_start();
  if (main) main->setMainSound(6);
}

// Asked at every advance; the room ends at the first one that finds all three, usually the tap that closes the
// last clue's line: the play screen replaces the room inside that tap, so the answer changes nothing here.
int Section902::getNextSectionNo() { return fukuFlg == 1 && scheFlg == 1 && cardFlg == 1 ? NEXT : -1; }

void Section902::say(const std::string& text) {
  if (gameScene) gameScene->openSerifBoard(speaker::NARRATION, text);
}

void Section902::found(int& clue, const std::string& text) {
  say(text);
  clue = 1;
  Main::itemDispSound.play(Main::soundTransform100);
}

void Section902::_tap2() { openPopUp(10); }

// Popup 20 takes the closed schedule's place; if that one is still fading in it stays beneath.
void Section902::_tap10() {
  closePopUp();
  openPopUp(20);
  Main::paperSound.play(Main::soundTransform100);
}

void Section902::_tap20() {
  found(scheFlg, std::string(TRIP_DATE) + "……画着一个爱心。\n这一天，她不是说要去旅行吗？");
}

// The popup first: opening it closes the board, so the line comes after it.
void Section902::_tap106() {
  openPopUp(110);
  found(fukuFlg, "衣服堆里，混着几件男式的衣服。\n……这些可不是我的。");
}

void Section902::_tap110() {
  say("下雨那天，我在她家洗完澡，\n她拿给我的衣服倒是挺合身……\n那条裤子，原来是男式的吗？");
}

void Section902::_tap203() { openPopUp(210); }
void Section902::_tap211() { openPopUp(220); }
void Section902::_tap220() { openPopUp(230); }
void Section902::_tap221() { openPopUp(240); }

void Section902::_tap230() {
  found(cardFlg, std::string("“") + CARD_WORDS + "”\n——" + CARD_MEANING + "\n……这张卡片，肉麻得让人起鸡皮疙瘩。");
}

void Section902::_tap231() {
  say(std::string("卡片的角落写着日期：") + TRIP_DATE + "。\n……正是她说去旅行的那一天。");
}

void Section902::_tap240() {
  closePopUp();
  openPopUp(250);
  Main::openSound0.play(Main::soundTransform100);
}

void Section902::_tap250() { say("盒子里放着一对红色的耳环，\n是兔子的形状。"); }

}  // namespace veltrana
