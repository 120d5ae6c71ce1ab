#pragma once

#include <array>

namespace rt {
class SharedObject;
}

namespace veltrana {

// The six item slots of the playthrough. Slot 0 is the item in hand; the slots stay packed to the front
// and hold each item at most once. Nothing is saved on change; the section snapshots carry the slots.
class ItemManager {
 public:
  static constexpr int ITEM_PANEL_MAX = 6;
  using Slots = std::array<int, ITEM_PANEL_MAX>;

  static ItemManager& getInstance();

  // Only getInstance() may build it; any other construction throws.
  ItemManager();
  ItemManager(const ItemManager&) = delete;
  ItemManager& operator=(const ItemManager&) = delete;

  // False when the item is held already or every slot is taken.
  bool addItem(int itemNo);
  // The later items move up one slot.
  void delItem(int itemNo);
  void delAllItem();
  // Takes the item of that slot in hand: a swap with slot 0.
  void soubiItem(int indexNo);
  int getNowItem() const { return itemArray_[0]; }
  bool isExistItem(int itemNo) const;
  const Slots& itemArray() const { return itemArray_; }

  // A copy of the slots into the store, not yet written.
  void putItem(rt::SharedObject& store) const;
  // A copy of the slots into the store, which is then written.
  void saveItem(rt::SharedObject& store) const;
  // Replaces the slots by what the store holds. Entries that cannot be held (no item id, an item twice,
  // a seventh) are left out and the rest packed to the front; then the answer is false.
  bool loadItem(const rt::SharedObject& store);

 private:
  Slots itemArray_{};
};

}  // namespace veltrana
