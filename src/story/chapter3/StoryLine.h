#pragma once

#include "core/PageLine.h"

namespace veltrana {

// A line that two sections of the chapter speak alike, kept in one place.
struct StoryLine {
  const char* charaName;
  const char* text;
};

inline PageLine say(PageLine page, const StoryLine& line) {
  page.say(line.charaName, line.text);
  return page;
}

}  // namespace veltrana
