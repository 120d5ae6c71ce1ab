#pragma once

namespace veltrana {

// A screen that holds the settings popup: the play screen and the title screen.
class SettingOwner {
 public:
  virtual ~SettingOwner() = default;
  // Plays the close sound and closes the settings popup.
  virtual void closeSettingPop() = 0;
};

}  // namespace veltrana
