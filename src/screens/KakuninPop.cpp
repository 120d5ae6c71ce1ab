/*
 * Holds the chosen section and step until the player answers: yes writes the step into Main and
 * starts the game through the list, while no asks the list to close the popup. Both do nothing
 * while the list's autoModeFlg is 1.
 */
#include "screens/KakuninPop.h"

#include "core/Main.h"
#include "screens/SctSelectPop.h"

namespace veltrana {

KakuninPop::KakuninPop() : PopClip("KakuninPop") {}

void KakuninPop::_start(SctSelectPop& scene, Main& main) {
  scene_ = &scene;
  main_ = &main;
  park();
  onTap("yes_btn", this, &KakuninPop::_yes_btn);
  onTap("no_btn", this, &KakuninPop::_no_btn);
}

// On top of the list, which keeps working underneath.
void KakuninPop::_open(int sctNoToConfirm, int seqNoToConfirm) {
  sctNo = sctNoToConfirm;
  seqNo = seqNoToConfirm;
  showAtOrigin();
  // Adding the popup again to its own parent makes it the topmost child.
  if (auto* holder = parent()) holder->addChild(self());
}

void KakuninPop::_close() { park(); }

void KakuninPop::_remove() {
  dropTaps("yes_btn");
  dropTaps("no_btn");
  park();
}

void KakuninPop::_yes_btn() {
  if (scene_->autoModeFlg == 1) return;
  Main::sentakuSound.play(Main::soundTransform100);
  main_->sequenceNo = seqNo;
  scene_->toGame();
}

void KakuninPop::_no_btn() {
  if (scene_->autoModeFlg == 1) return;
  Main::clickSound.play(Main::clickSoundTransform);
  scene_->closeKakuninPop();
}

}  // namespace veltrana
