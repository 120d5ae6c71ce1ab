#pragma once

#include "screens/PopClip.h"

namespace veltrana {

class Main;
class SctSelectPop;

// Asks the player to confirm the row chosen in the retry list. Its texts are authored. stat: 0 hidden, 1 shown.
class KakuninPop : public PopClip {
 public:
  KakuninPop();

  void _start(SctSelectPop& scene, Main& main);
  void _open(int sctNo, int seqNo);
  void _close();
  void _remove();

  void _yes_btn();
  void _no_btn();

  int sctNo = -1;
  int seqNo = -1;

 private:
  SctSelectPop* scene_ = nullptr;
  Main* main_ = nullptr;
};

}  // namespace veltrana
