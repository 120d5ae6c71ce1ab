#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class GameScene;

// Shows the icon of an item the story just gave, with the item sound once it stands open. It has no tap of
// its own: the play screen closes it and lets the same tap go on to the story.
class ItemGetPop : public PopClip {
 public:
  static constexpr int OPEN_FRAME = 7;
  static constexpr int END_FRAME = 13;

  ItemGetPop();

  // The play screen does the listening, so the popup calls nothing back on it.
  void _start(GameScene* scene);
  void _remove();
  // Opening again restarts it.
  void _open(int itemNo);
  // Only an open popup closes; false otherwise.
  bool _close();

 private:
  void closeAtOnce();
};

}  // namespace veltrana
