/*
 * Turns display objects into text: a dotted path, a one-line description, or an indented tree.
 * dumpTree prints the line from describe for an object and then calls itself for its children;
 * dynamic casts decide which details a line gets. The objects are only read.
 */
#include "frontend/headless/TreeDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/text/TextField.h"

namespace frontend {

namespace {

std::string className(const rt::DisplayObject& o) {
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free as deleter. If demangling fails,
  // the raw type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(o).name(), nullptr, nullptr, &status), std::free);
  std::string text = status == 0 && name ? name.get() : typeid(o).name();
  if (text.rfind("rt::", 0) == 0) text = text.substr(4);
  return text;
}

}  // namespace

std::string pathOf(const rt::DisplayObject& object) {
  if (dynamic_cast<const rt::Stage*>(&object)) return "(stage)";
  std::string path;
  // Stops below the stage without adding the topmost object, so stage > root > menu > ok gives
  // `menu.ok`, and root itself gives `(root)`.
  for (const rt::DisplayObject* o = &object; o && o->parent() && !dynamic_cast<const rt::Stage*>(o->parent());
       o = o->parent())
    path = o->name + (path.empty() ? "" : "." + path);
  return path.empty() ? "(root)" : path;
}

std::string describe(const rt::DisplayObject& o) {
  std::ostringstream s;
  s << (o.name.empty() ? "(unnamed)" : o.name) << " [" << className(o);
  if (auto* clip = dynamic_cast<const rt::MovieClip*>(&o)) {
    // A symbol named like its class is not printed twice.
    if (clip->symbol() && clip->symbol()->name != className(o)) s << " " << clip->symbol()->name;
    s << "] frame " << clip->currentFrame() << "/" << clip->totalFrames();
    if (!clip->currentLabel().empty()) s << " \"" << clip->currentLabel() << "\"";
    // A clip of one frame has nothing to play, so it is not marked as stopped.
    if (!clip->isPlaying() && clip->totalFrames() > 1) s << " stopped";
  } else {
    s << "]";
  }
  s << " at " << o.x << "," << o.y;
  if (o.scaleX != 1 || o.scaleY != 1) s << " scale " << o.scaleX << "," << o.scaleY;
  if (o.alpha != 1) s << " alpha " << o.alpha;
  if (!o.visible) s << " hidden";
  if (!o.mouseEnabled) s << " no-touch";
  if (auto stat = o.inspect("stat")) s << " stat " << *stat;
  if (auto* text = dynamic_cast<const rt::TextField*>(&o)) s << " text \"" << text->text() << "\"";
  return s.str();
}

// Goes depth first, so an object's whole subtree is printed before its next sibling.
void dumpTree(const rt::DisplayObject& object, std::ostream& out, int depth) {
  out << std::string(depth * 2, ' ') << describe(object) << "\n";
  if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&object))
    for (const auto& child : c->children()) dumpTree(*child, out, depth + 1);
}

}  // namespace frontend
