#pragma once

#include "core/Section.h"

namespace veltrana {

// Room "从牢中脱身": shut in the cell behind her hidden door, with the key he brought from the living room
// lying outside the bars. Sixty seconds to make a rod of umbrella, thread and magnet and fish the key in; the
// time taken raises her suspicion by up to 30. The door itself takes the key turned, then a push.
class Section416 : public Section {
 public:
  static constexpr int TIME_LIMIT = 1000 * 60 * 1;
  static constexpr int GIWAKU_CHARA = 0;
  static constexpr int GIWAKU_POINT_MAX = 30;
  static constexpr int TIME_ATTACK_CARD = 4;
  static constexpr int BGM = 8;
  static constexpr const char* TITLE = "从牢中脱身";

  // The cell door.
  static constexpr int DOOR_LOCKED = 0;
  static constexpr int DOOR_KEY_TURNED = 1;
  static constexpr int DOOR_OPEN = 2;

  // The lines a player has to meet on the way; the others are the room's own business.
  static constexpr const char* ROD_LINE = "把雨伞、线和磁铁绑在一起，\n做成了一根简易的钓竿。";
  static constexpr const char* KEY_BACK_LINE = "钥匙终于回到了我的手里！";
  static constexpr const char* LOCKED_LINE = "锁得死死的，怎么推都推不开。";
  static constexpr const char* TOO_SHORT_LINE = "雨伞太短了，够不到钥匙。";
  static constexpr const char* DROPPED_KEY_LINE =
      "是客厅那个小盒子里的钥匙！\n被她推倒的时候，从口袋里掉出去了。";
  static constexpr const char* CELL_KEY_LINE = "那把钥匙……\n说不定就是这间牢房的。";

  Section416(Main* main, PlayScreen* gameScene, int startNo = 0);

  int doorOpenFlg = DOOR_LOCKED;
  int releasedFlg = 0;      // 1 once he walked out through the open door
  int keySerifFlg = 0;      // 1 once the first look at the key was said
  int hdSerifFlg = 0;       // 1 once the first look at the metal box was said
  int setsumeiReadFlg = 0;  // 1 once the manual was read
  int keyGetEffFlg = 0;     // 1 once the key's return was shown

  void _start() override;
  int getNextSectionNo() override;
  bool checkTLReleased() override;
  void updateBgView() override;

  void _tap10();
  void _tap20();
  void _tap110();
  void _tap120();
  void _tap130();
  void _tap131();
  void _tap210();
  void _tap303();
  void _tap317();

 private:
  bool held(int itemNo) const;
  bool inHand(int itemNo) const;
  int flag(const char* key) const;
  void say(const char* charaName, const char* text);
  void found(int itemNo);
  void switchOffLid();
  void makeRod();
  void keyBack();
};

}  // namespace veltrana
