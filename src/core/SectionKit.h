#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "core/PageLine.h"
#include "core/Section.h"
#include "core/ViewLine.h"

namespace veltrana {

// What a story section's constructor writes, one line each. A novel section:
//   SectionKit kit(*this);
//   kit.page().sleep(0.5).bgm(3);
//   kit.page().frame(2).say("我", "……");
// A puzzle section (its views are the children bg<number> of its clip's first frame; a view's Room is its
// child named room, and the Room's tap areas tap0 to tap8 become tapArray[number + j]):
//   SectionKit kit(*this);
//   kit.ring({0, 100, 200, 300});
//   kit.popup(10);
//   kit.popup(20).noDownArrow().plays();
//   kit.onTap(12, &Section1::_tap12);
// Slips in a story file (a view the clip does not have, a tap area no room holds) are said once on stderr
// and change nothing.
class SectionKit {
 public:
  // For a puzzle section this binds the views and their tap areas at once.
  explicit SectionKit(Section& section);

  // --- Marks
  SectionKit& badEnd(std::string hint = {});
  SectionKit& ending(int endNo);
  SectionKit& chapterEnd();

  // --- Novel sections
  // A new page after the last one.
  PageLine page();

  // --- Puzzle sections
  ViewLine view(int bgNo);
  // The view becomes a popup, closed by the down arrow unless told otherwise.
  ViewLine popup(int bgNo);
  // Each view's right arrow to the next, left arrow to the one before, the last back round to the first.
  SectionKit& ring(std::initializer_list<int> bgNos);
  // from's right arrow to `to`, to's left arrow back to from.
  SectionKit& link(int from, int to);
  SectionKit& title(std::string sctTitle);
  SectionKit& timeLimit(int milliSec, int giwakuChara, int giwakuPointMax);
  SectionKit& onTap(int index, std::function<void()> handler);
  template <class S>
  SectionKit& onTap(int index, void (S::*handler)()) {
    static_assert(std::is_base_of_v<Section, S>, "a tap handler is a member of the story section");
    S* story = static_cast<S*>(&section_);
    return onTap(index, [story, handler] { (story->*handler)(); });
  }

 private:
  void bindViews();
  void bindTaps(int bgNo, const Bg& view);

  Section& section_;
};

}  // namespace veltrana
