#pragma once

#include <array>

namespace veltrana {

// What the messenger asks of the play screen it lives in: its wrappers around the phone and the suspicion
// result.
class PhoneScene {
 public:
  virtual ~PhoneScene() = default;

  virtual void openPhonePop() = 0;
  virtual void closePhonePop() = 0;
  virtual bool checkPhonePopAllReplied() = 0;
  // The changes of both meters, indexed by heroine, before they are added.
  virtual void setKaihiPop(const std::array<int, 2>& giwakuDefArray) = 0;
  virtual void openKaihiPop(int modeNo, int throughFlg0, int throughFlg1) = 0;
};

}  // namespace veltrana
