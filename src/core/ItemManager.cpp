/*
 * Keeps the held items in one fixed array, with ITEM_NONE marking the free slots. addItem() fills
 * the first free slot, delItem() closes the gap it makes, and soubiItem() only swaps. loadItem()
 * rebuilds the array through addItem(), so stored data meets the same limits as play.
 */
#include "core/ItemManager.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/ItemPro.h"
#include "core/SaveCheck.h"
#include "runtime/store/SharedObject.h"

namespace veltrana {

namespace {
constexpr const char* kItems = "itemArray";
}

ItemManager& ItemManager::getInstance() {
  static ItemManager instance;
  return instance;
}

ItemManager::ItemManager() {
  static bool made = false;
  if (made) throw std::logic_error("Please call \"ItemManager.getInstance()\" to get the instance.");
  made = true;
}

bool ItemManager::addItem(int itemNo) {
  // ITEM_NONE is refused too: it counts as held while a slot is free, and with none free the next
  // search fails.
  if (isExistItem(itemNo)) return false;
  const auto empty = std::find(itemArray_.begin(), itemArray_.end(), ItemPro::ITEM_NONE);
  if (empty == itemArray_.end()) return false;
  *empty = itemNo;
  return true;
}

void ItemManager::delItem(int itemNo) {
  const auto held = std::find(itemArray_.begin(), itemArray_.end(), itemNo);
  if (held == itemArray_.end()) return;
  // Removing 7 from 4, 7, 9 gives 4, 9. The move leaves the last slot's old value behind, hence
  // the reset.
  std::move(held + 1, itemArray_.end(), held);
  itemArray_.back() = ItemPro::ITEM_NONE;
}

void ItemManager::delAllItem() { itemArray_.fill(ItemPro::ITEM_NONE); }

void ItemManager::soubiItem(int indexNo) {
  if (indexNo < 0 || indexNo >= ITEM_PANEL_MAX) return;
  auto& chosen = itemArray_[static_cast<std::size_t>(indexNo)];
  // Swapping in an empty slot would leave a hole at slot 0.
  if (chosen != ItemPro::ITEM_NONE) std::swap(chosen, itemArray_[0]);
}

bool ItemManager::isExistItem(int itemNo) const {
  return std::find(itemArray_.begin(), itemArray_.end(), itemNo) != itemArray_.end();
}

void ItemManager::putItem(rt::SharedObject& store) const { store.set(kItems, nlohmann::json(itemArray_)); }

void ItemManager::saveItem(rt::SharedObject& store) const {
  putItem(store);
  store.flush();
}

bool ItemManager::loadItem(const rt::SharedObject& store) {
  // Cleared first, so a store without the key gives empty slots and still answers true.
  delAllItem();
  if (!store.has(kItems)) return true;
  const auto stored = store.array(kItems).value_or(nlohmann::json::array());
  bool whole = store.array(kItems) && stored.size() == itemArray_.size();
  bool gap = false;
  for (const auto& entry : stored) {
    const auto id = SaveCheck::wholeNumber(entry, ItemPro::ITEM_NONE, ItemPro::ITEM_NUM - 1);
    if (id == ItemPro::ITEM_NONE) {
      gap = true;
      continue;
    }
    // No item id, an item twice or a seventh item is left out; an item after an empty slot moves up.
    const bool taken = id && addItem(*id);
    // Stored 3, 0, 5, 0, 0, 0 loads as 3, 5 but answers false, since gap was set before the 5.
    whole = whole && taken && !gap;
  }
  return whole;
}

}  // namespace veltrana
