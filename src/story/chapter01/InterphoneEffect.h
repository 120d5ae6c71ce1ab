#pragma once

#include "core/Room.h"

namespace veltrana {

// The ringing intercom laid over a picture, library class "演出_0_ヴェルカ_仮_インターフォン": it plays
// once by itself, unseen on its first frame, and holds its last.
class InterphoneEffect : public Room {
 public:
  static constexpr const char* SYMBOL = "演出_0_ヴェルカ_仮_インターフォン";
  static constexpr int LAST_FRAME = 33;

  InterphoneEffect();
};

}  // namespace veltrana
