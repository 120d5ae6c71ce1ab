/*
 * Runs a sliding item list from stat and the clip's own frames. A touch on the closed panel calls
 * _enter(), which plays frames 2 to 10, where the script sets stat to 2. A close tap then calls
 * _exit(), which plays 11 to 18, where stat returns to 0 and the clip to frame 1. The icons are
 * copies of the ItemManager slots, so a change there shows only after _reload().
 */
#include "core/ItemPanel.h"

#include <string>

#include "core/Main.h"
#include "runtime/display/Event.h"

namespace veltrana {

namespace {
std::string listIconPath(int slot) { return "itemList.item_icon" + std::to_string(slot); }
void playClick() { Main::clickSound.play(Main::clickSoundTransform); }
}  // namespace

ItemPanel::ItemPanel() : PopClip("ItemPanel", Closed::InPlace) {
  itemIconArray[0] = clipPart("nowItem_icon");
  for (int slot = 1; slot < ItemManager::ITEM_PANEL_MAX; ++slot)
    itemIconArray[static_cast<std::size_t>(slot)] = clipPart(listIconPath(slot));
  addFrameScript(1, [this] {
    stop();
    setShown("itemList", false);
  });
  addFrameScript(LIST_SHOWN_FRAME, [this] { setShown("itemList", true); });
  addFrameScript(OPEN_FRAME, [this] {
    stop();
    _stop();
  });
  addFrameScript(END_FRAME, [this] {
    _end();
    gotoAndStop(1);
  });
}

void ItemPanel::_start(GameScene* /*scene*/) {
  // Earlier listeners go first, so that a second _start() does not make one touch act twice.
  dropAll();
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ItemPanel::_tapPanel);
  onTap("itemList.close_btn", this, &ItemPanel::_close_btn);
  onTap("nowItem_icon", this, &ItemPanel::_close_btn);
  for (int slot = 1; slot < ItemManager::ITEM_PANEL_MAX; ++slot)
    if (auto* icon = part(listIconPath(slot)))
      icon->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, slot](rt::Event&) { _tapItem(slot); }, this);
  _reload();
}

void ItemPanel::_remove() { dropAll(); }

void ItemPanel::dropAll() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  dropTaps("itemList.close_btn");
  dropTaps("nowItem_icon");
  for (int slot = 1; slot < ItemManager::ITEM_PANEL_MAX; ++slot) dropTaps(listIconPath(slot));
}

void ItemPanel::_open() {
  visible = true;
  _reload();
}

void ItemPanel::_close() { visible = false; }

void ItemPanel::_reload() {
  const auto& items = ItemManager::getInstance().itemArray();
  // An empty slot holds 0 and so shows frame 1; a missing icon clip is skipped.
  for (std::size_t k = 0; k < itemIconArray.size(); ++k)
    if (itemIconArray[k]) itemIconArray[k]->gotoAndStop(items[k] + 1);
}

void ItemPanel::_enter() {
  stat = 1;
  gotoAndPlay(LIST_SHOWN_FRAME);
}

void ItemPanel::_stop() { stat = 2; }

void ItemPanel::_exit() {
  stat = 3;
  gotoAndPlay(CLOSE_FRAME);
}

void ItemPanel::_end() { stat = 0; }

// Reached after the handler of the child that was touched, so a list that child just closed stays closing.
void ItemPanel::_tapPanel() {
  if (stat != 0) return;
  playClick();
  _enter();
}

void ItemPanel::_close_btn() {
  // The icon in hand shares this handler: with the list closed it does nothing here, and
  // _tapPanel() opens the list.
  if (stat != 2) return;
  playClick();
  _exit();
}

void ItemPanel::_tapItem(int slot) {
  playClick();
  // For an empty slot this changes nothing, though the click has sounded.
  ItemManager::getInstance().soubiItem(slot);
  _reload();
}

}  // namespace veltrana
