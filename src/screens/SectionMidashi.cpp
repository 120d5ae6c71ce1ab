/*
 * Gives one heading of the retry list its text: the clip starts hidden, and _set shows it even
 * when it has no "midashi_text" child.
 */
#include "screens/SectionMidashi.h"

#include "runtime/text/TextField.h"

namespace veltrana {

SectionMidashi::SectionMidashi() : rt::MovieClip("SectionMidashi") { visible = false; }

void SectionMidashi::_set(std::string_view heading) {
  if (auto* text = getChild<rt::TextField>("midashi_text")) text->setText(heading);
  visible = true;
}

}  // namespace veltrana
