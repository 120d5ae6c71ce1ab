#pragma once

namespace veltrana {

// The item ids. An item's icon is frame id + 1 of the icon clip, so frame 1 is the empty icon.
class ItemPro {
 public:
  static constexpr int ITEM_NONE = 0;
  static constexpr int ITEM_SCISSOR = 1;
  static constexpr int ITEM_DVD_CABLE = 2;
  static constexpr int ITEM_ANIME_DVD = 3;
  static constexpr int ITEM_ANIME_CASE = 4;
  static constexpr int ITEM_RABBIT_HEAD = 5;
  static constexpr int ITEM_BRUSH = 6;
  static constexpr int ITEM_LIP = 7;
  static constexpr int ITEM_RIBBON = 8;
  static constexpr int ITEM_TOWEL = 9;
  static constexpr int ITEM_SHAMPOO = 10;
  static constexpr int ITEM_KEY = 11;
  static constexpr int ITEM_KASA = 12;
  static constexpr int ITEM_ITO = 13;
  static constexpr int ITEM_DRIVER = 14;
  static constexpr int ITEM_MAGNET = 15;
  // Umbrella, thread and magnet made into one.
  static constexpr int ITEM_SAO = 16;
  // Ids run from ITEM_NONE to ITEM_SAO.
  static constexpr int ITEM_NUM = 17;
};

}  // namespace veltrana
