#pragma once

#include <string>

#include "core/Section.h"

namespace veltrana {

// Room "收集证据": 瑟兰娜's room while she is out on the phone, three sides in a ring, no clock. Her schedule, the
// men's clothes and the shop's card are the proof he needs; the earrings, the card's date and his memory of the
// borrowed clothes only give a line. The first advance after all three leads on.
class Section902 : public Section {
 public:
  Section902(Main* main, PlayScreen* gameScene, int startNo = 0);

  // Clues found in this visit; a new room starts with none.
  int scheFlg = 0;
  int fukuFlg = 0;
  int cardFlg = 0;

  void _start() override;
  int getNextSectionNo() override;
  bool checkTLReleased() override { return false; }

  void _tap2();
  void _tap10();
  void _tap20();
  void _tap106();
  void _tap110();
  void _tap203();
  void _tap211();
  void _tap220();
  void _tap221();
  void _tap230();
  void _tap231();
  void _tap240();
  void _tap250();

 private:
  void say(const std::string& text);
  void found(int& clue, const std::string& text);
};

}  // namespace veltrana
