#pragma once

#include <ostream>
#include <string>

namespace rt {
class DisplayObject;
}

namespace frontend {

// The dotted instance-name path of an object from the stage's root child ("(stage)" for the stage).
std::string pathOf(const rt::DisplayObject& object);
// One line about an object: name, class, frame, position, state, text.
std::string describe(const rt::DisplayObject& object);
// The object and everything below it, one line each, indented by depth.
void dumpTree(const rt::DisplayObject& object, std::ostream& out, int depth = 0);

}  // namespace frontend
