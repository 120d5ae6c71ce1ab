#pragma once

#include <initializer_list>

#include "core/Section.h"

namespace veltrana {

// A novel section of this chapter that sets its own track when it starts, after page 0 has set its own.
class StoryNovel : public Section {
 public:
  StoryNovel(int sctNo, Main* main, PlayScreen* gameScene, int startBgm, int startNo = 0);

  void _start() override;

 protected:
  bool onLastPage() const { return nowPageNo == pageCount() - 1; }
  // `next` on the last page, -1 before it.
  int atLastPage(int next) const { return onLastPage() ? next : -1; }
  // On the last page, the section of the option picked; -1 before it, and for no pick or one not listed.
  int pickOnLastPage(std::initializer_list<int> nexts) const;

 private:
  int startBgm_;
};

}  // namespace veltrana
