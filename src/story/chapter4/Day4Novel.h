#pragma once

#include <initializer_list>

#include "story/chapter01/StoryNovel.h"

namespace veltrana {

// A novel section of day 4 from the cell on: some leave with the board closed, and the search questions are
// asked again when no answer was given.
class Day4Novel : public StoryNovel {
 public:
  using StoryNovel::StoryNovel;

 protected:
  // On the last page the board closes and `next` follows; -1 before it.
  int leaveOnLastPage(int next);
  // On the last page the section goes back to its start and answers the pick; without one the page turn then
  // shows the question again.
  int pickOrAskAgain(std::initializer_list<int> nexts);
};

}  // namespace veltrana
