#pragma once

#include <array>

#include "core/ItemPro.h"
#include "core/Section.h"
#include "story/StoryFlags.h"

namespace veltrana {

// Room "回收瑟兰娜的全部私物吧！": she wants the washbasin, and the former girlfriend's five things are still in
// the changing room. Twenty seconds to pocket them all from the mirror cabinet, the cupboard and two other places.
class Section317 : public Section {
 public:
  static constexpr int TIME_LIMIT = 20 * 1000;
  static constexpr int GIWAKU_CHARA = 1;
  static constexpr int GIWAKU_POINT_MAX = 30;
  static constexpr int TIME_ATTACK_CARD = 3;
  // The mirror cabinet's sound starts this far in.
  static constexpr double MIRROR_OFFSET_MS = 200;

  struct Belonging {
    const char* flag;  // 1 once taken
    int itemNo;
    const char* line;  // said when it is found
  };
  static constexpr std::array<Belonging, 5> BELONGINGS = {{
      {storyflag::BRUSH_CUP.key, ItemPro::ITEM_BRUSH, "找到了瑟兰娜的牙刷！"},
      {storyflag::LIP_CREAM_1.key, ItemPro::ITEM_LIP, "找到了瑟兰娜的润唇膏！"},
      {storyflag::TOWEL_1.key, ItemPro::ITEM_TOWEL, "找到了瑟兰娜的毛巾！"},
      {storyflag::SHAMPOO_1.key, ItemPro::ITEM_SHAMPOO, "找到了瑟兰娜的洗发水！"},
      {storyflag::RIBBON_1.key, ItemPro::ITEM_RIBBON, "找到了瑟兰娜的丝带！"},
  }};
  static constexpr const char* EMPTY_LINE = "里面什么都没有。";

  Section317(Main* main, PlayScreen* gameScene, int startNo = 0);

  int releasedFlg = 0;  // 1 once the clock found all five held

  void _start() override;
  int getNextSectionNo() override;
  bool checkTLReleased() override;

 private:
  // The closed cabinet gives way to the open one; the close does nothing while it is still fading in.
  void replacePopUp(int bgNo);
  void pickUp(const Belonging& b);
  void say(const char* text);
};

}  // namespace veltrana
