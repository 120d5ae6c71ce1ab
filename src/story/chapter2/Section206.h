#pragma once

#include <string>

#include "core/Section.h"

namespace veltrana {

// Room "探索瑟兰娜的房间": her room while she gets ready, three views in a ring and five popups. Nothing
// here is needed to leave by her door, but the brand, the birthday and the rabbit head help on the outing.
class Section206 : public Section {
 public:
  static constexpr int KNOCK = 0;

  Section206(Main* main, PlayScreen* gameScene, int startNo = 0);

  void _start() override;
  // The door's knock leads on; every other advance only clears the line.
  int getNextSectionNo() override;

  void _tap0();
  void _tap1();
  void _tap10();
  void _tap201();
  void _tap210();

 private:
  void say(const std::string& text);
};

}  // namespace veltrana
