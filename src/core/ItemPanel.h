#pragma once

#include <array>

#include "core/ItemManager.h"
#include "screens/PopClip.h"

namespace veltrana {

class GameScene;

// The item in hand at the bottom of a puzzle room, and the list of the other five that slides out when the
// panel is touched. Touching a listed item takes it in hand; the one that was in hand takes its place.
class ItemPanel : public PopClip {
 public:
  static constexpr int LIST_SHOWN_FRAME = 2;
  static constexpr int OPEN_FRAME = 10;
  static constexpr int CLOSE_FRAME = 11;
  static constexpr int END_FRAME = 18;

  ItemPanel();

  // stat is the list's state: 0 closed, 1 opening, 2 open, 3 closing.
  // The icon clips in slot order: the item in hand, then the list.
  std::array<rt::MovieClip*, ItemManager::ITEM_PANEL_MAX> itemIconArray{};

  // The panel calls nothing back on the play screen.
  void _start(GameScene* scene);
  void _remove();
  // Shows or hides the whole panel; the list keeps its state.
  void _open();
  void _close();
  void _reload();
  void _enter();
  void _stop();
  void _exit();
  void _end();

 private:
  void _tapPanel();
  void _close_btn();
  void _tapItem(int slot);
  void dropAll();
};

}  // namespace veltrana
