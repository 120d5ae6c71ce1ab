/*
 * Parses one library's JSON text and builds a SymbolDef from each entry under its "symbols"
 * object. fail() records a problem and marks the current symbol without stopping, so one pass can
 * report several. A marked symbol is dropped at the end, while the symbols around it are kept. The
 * order of the fields matters: the frame count comes first because labels, ranges and scripts are
 * checked against it, labels come before scripts so that gotos can look them up, and the loop
 * check needs both.
 */
#include "runtime/library/LibraryReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace rt {

namespace {
// A key that is not listed here fails its symbol, so a field newly read in readSymbol needs an
// entry too.
const char* const kSymbolKeys[] = {"base", "size", "frames", "labels", "art", "children", "scripts", "sound"};

// Far above the longest authored timeline (a few hundred frames); every frame costs memory when a symbol is read.
constexpr int kMaxFrames = 10000;

bool isGoto(const DataScriptOp& op) {
  return op.kind == DataScriptOp::Kind::GotoAndPlay || op.kind == DataScriptOp::Kind::GotoAndStop;
}

// The frame a goto goes to, when it names one of the symbol's frames.
std::optional<int> targetOf(const SymbolDef& def, const DataScriptOp& op) {
  // A name wins over a number: ["gotoAndStop", 3, "end"] goes to the frame labelled end.
  if (!op.name.empty()) return def.frameOfLabel(op.name);
  // The range is tested before the cast, so the value fits an int; 0 and 2.5 name no frame.
  if (op.value >= 1 && op.value <= def.frames && op.value == std::floor(op.value)) return static_cast<int>(op.value);
  return std::nullopt;
}

// Where the script of `frame` moves the clip: its first goto to another frame, or 0 when it stays.
int moveOf(const SymbolDef& def, int frame, const std::vector<DataScriptOp>& ops) {
  for (const DataScriptOp& op : ops) {
    if (!isGoto(op)) continue;
    const std::optional<int> target = targetOf(def, op);
    if (target && *target != frame) return *target;
  }
  return 0;
}

std::string framePath(const std::vector<int>& frames) {
  std::string out;
  for (int frame : frames) out += (out.empty() ? "" : " > ") + std::to_string(frame);
  return out;
}
}  // namespace

void LibraryReader::fail(const std::string& field, const std::string& problem) {
  errors_.push_back(file_ + ": symbol " + symbol_ + ": field " + field + ": " + problem);
  symbolOk_ = false;
}

std::vector<SymbolDef> LibraryReader::read(std::string_view json) {
  std::vector<SymbolDef> out;
  // With exceptions turned off, malformed text gives a discarded value instead of a throw.
  Json root = Json::parse(json, nullptr, false);
  // contains() must come before root["symbols"], which would insert a null member into a non-const
  // object that lacks it.
  if (root.is_discarded() || !root.is_object() || !root.contains("symbols") || !root["symbols"].is_object()) {
    errors_.push_back(file_ + ": not a library file (expected an object with an object \"symbols\")");
    return out;
  }
  for (const auto& [name, j] : root["symbols"].items()) {
    SymbolDef def;
    // The try sits inside the loop, so a throw from value() or get() costs this symbol only and
    // the next is still read.
    try {
      if (readSymbol(name, j, def)) out.push_back(std::move(def));
    } catch (const Json::exception& e) {
      fail("(symbol)", e.what());  // a field of the wrong type
    }
  }
  return out;
}

bool LibraryReader::readSymbol(const std::string& name, const Json& j, SymbolDef& def) {
  // Set before anything can throw or fail, because the handler in read() also reports through
  // fail(), which uses this name.
  symbol_ = name;
  symbolOk_ = true;
  def.name = name;
  def.file = file_;
  if (!j.is_object()) {
    fail("(symbol)", "must be an object");
    return false;
  }
  for (const auto& [key, value] : j.items()) {
    if (std::find(std::begin(kSymbolKeys), std::end(kSymbolKeys), key) == std::end(kSymbolKeys)) fail(key, "unknown field");
  }
  def.base = j.value("base", std::string("MovieClip"));
  if (def.base != "MovieClip" && def.base != "Sprite" && def.base != "Sound") fail("base", "must be MovieClip, Sprite or Sound");
  if (j.contains("size")) {
    Rect r;
    const Json& s = j["size"];
    if (s.is_array() && s.size() == 2 && s[0].is_number() && s[1].is_number()) {
      def.width = s[0].get<double>();
      def.height = s[1].get<double>();
    } else {
      fail("size", "must be [width, height]");
    }
  }
  def.frames = readFrameCount(j);
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) fail("labels", "must be an object of label: frame");
    else
      for (const auto& [label, frame] : j["labels"].items()) {
        if (!frame.is_number_integer() || frame.get<int>() < 1 || frame.get<int>() > def.frames)
          fail("labels." + label, "must be a frame from 1 to " + std::to_string(def.frames));
        else
          def.labels[label] = frame.get<int>();
      }
  }
  if (j.contains("art")) readArt(j["art"], def);
  if (j.contains("children")) readChildren(j["children"], def);
  if (j.contains("scripts")) readScripts(j["scripts"], def);
  checkScriptLoops(def);
  if (j.contains("sound")) readSound(j["sound"], def);
  if (def.base == "Sound" && !def.sound) fail("sound", "a Sound symbol needs a sound description");
  def.finalize();
  return symbolOk_;
}

// Casts the count only after its limits are checked, so 1e12 is refused rather than overflowing. A
// refused count comes back as 1, which gives the later frame checks a valid timeline.
int LibraryReader::readFrameCount(const Json& j) {
  const double frames = number(j, "frames", 1, "frames");
  if (frames != std::floor(frames)) fail("frames", "must be a whole number");
  else if (frames < 1) fail("frames", "must be 1 or more");
  else if (frames > kMaxFrames) fail("frames", "must be at most " + std::to_string(kMaxFrames));
  else return static_cast<int>(frames);
  return 1;
}

// A goto runs the script of the frame it reaches before it returns, so gotos that lead back to a frame already
// on the way would never return.
void LibraryReader::checkScriptLoops(const SymbolDef& def) {
  std::map<int, int> moves;
  for (const auto& [frame, ops] : def.scripts)
    if (const int target = moveOf(def, frame, ops)) moves[frame] = target;
  // Frames on paths already walked. A later path stops on reaching one, so the same loop is not
  // reported twice.
  std::set<int> cleared;
  for (const auto& entry : moves) {
    if (cleared.count(entry.first)) continue;
    // With moves 1 to 3, 3 to 5 and 5 to 3, the path grows to 1, 3, 5 and then meets 3 again at
    // index 1. The message is filed under scripts.3 and shows 3 > 5 > 3, leaving out frame 1,
    // which only leads into the loop.
    std::vector<int> way{entry.first};
    for (auto next = moves.find(way.back()); next != moves.end() && !cleared.count(next->second);
         next = moves.find(way.back())) {
      // Worked out before push_back: a frame not found gives the old size, which would pass for a
      // hit once the path has grown. An index also outlives a reallocation, which an iterator
      // would not.
      const auto loopStart = std::find(way.begin(), way.end(), next->second) - way.begin();
      const bool loops = loopStart < static_cast<std::ptrdiff_t>(way.size());
      way.push_back(next->second);
      if (!loops) continue;
      fail("scripts." + std::to_string(next->second),
           "its gotos loop: frames " + framePath({way.begin() + loopStart, way.end()}));
      break;
    }
    cleared.insert(way.begin(), way.end());
  }
}

// A missing key gives the fallback silently; a value of the wrong type is recorded and gives the
// fallback too, so the caller can read on.
double LibraryReader::number(const Json& j, const char* key, double fallback, const std::string& field) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) {
    fail(field, "must be a number");
    return fallback;
  }
  return j[key].get<double>();
}

bool LibraryReader::readRange(const Json& j, int frames, const std::string& field, FrameRange& out) {
  if (j.is_number_integer()) {
    out = {j.get<int>(), j.get<int>()};
  } else if (j.is_array() && j.size() == 2 && j[0].is_number_integer() && j[1].is_number_integer()) {
    out = {j[0].get<int>(), j[1].get<int>()};
  } else {
    fail(field, "must be a frame or [first, last]");
    return false;
  }
  // These tests also keep first within the timeline, as it cannot exceed last: [5, 3] is refused
  // and [3, 3] is one frame.
  if (out.first < 1 || out.last < out.first || out.last > frames) {
    fail(field, "must lie within frames 1 to " + std::to_string(frames));
    return false;
  }
  return true;
}

bool LibraryReader::readColor(const Json& j, const std::string& field, Color& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    // The length and digit checks leave strtoul exactly six hex digits, so it cannot stop early or
    // overflow: "#FF8000" gives 0xFF8000.
    if (s.size() == 7 && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      out = static_cast<Color>(std::strtoul(s.c_str() + 1, nullptr, 16));
      return true;
    }
  }
  fail(field, "must be a colour \"#RRGGBB\"");
  return false;
}

bool LibraryReader::readRect(const Json& j, const std::string& field, Rect& out) {
  if (j.is_array() && j.size() == 4 && std::all_of(j.begin(), j.end(), [](const Json& v) { return v.is_number(); })) {
    out = {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
    return true;
  }
  fail(field, "must be [x, y, width, height]");
  return false;
}

void LibraryReader::readArt(const Json& list, SymbolDef& def) {
  if (!list.is_array()) return fail("art", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& a = list[i];
    const std::string field = "art[" + std::to_string(i) + "]";
    if (!a.is_object()) {
      fail(field, "must be an object");
      continue;
    }
    ArtRange range{{1, def.frames}, {}};
    if (a.contains("frames")) readRange(a["frames"], def.frames, field + ".frames", range.frames);
    ArtItem& item = range.item;
    // An ellipse wins when both are given. A box does not set the shape, so it relies on ArtItem's
    // default.
    if (a.contains("ellipse")) {
      item.shape = ArtItem::Shape::Ellipse;
      readRect(a["ellipse"], field + ".ellipse", item.rect);
    } else if (a.contains("box")) {
      readRect(a["box"], field + ".box", item.rect);
    } else {
      fail(field, "needs a box or an ellipse");
    }
    Color c = 0;
    if (a.contains("fill") && readColor(a["fill"], field + ".fill", c)) item.fill = c;
    if (a.contains("line") && readColor(a["line"], field + ".line", c)) item.line = c;
    item.fillAlpha = number(a, "fillAlpha", 1, field + ".fillAlpha");
    item.lineWidth = number(a, "lineWidth", 1, field + ".lineWidth");
    if (a.contains("caption")) {
      if (a["caption"].is_string()) item.caption = a["caption"].get<std::string>();
      else fail(field + ".caption", "must be text");
    }
    if (a.contains("captionColor")) readColor(a["captionColor"], field + ".captionColor", item.captionColor);
    item.captionSize = number(a, "captionSize", 20, field + ".captionSize");
    def.art.push_back(std::move(range));
  }
}

TextDef LibraryReader::readText(const Json& j, const std::string& field) {
  TextDef t;
  if (!j.is_object()) {
    fail(field, "must be an object");
    return t;
  }
  t.width = number(j, "width", t.width, field + ".width");
  t.height = number(j, "height", t.height, field + ".height");
  t.size = number(j, "size", t.size, field + ".size");
  t.leading = number(j, "leading", t.leading, field + ".leading");
  if (j.contains("color")) readColor(j["color"], field + ".color", t.color);
  // A wrong type here throws out of value() and ends the symbol's reading, where number() and
  // readColor record it and go on.
  t.align = j.value("align", t.align);
  if (t.align != "left" && t.align != "center" && t.align != "right") fail(field + ".align", "must be left, center or right");
  t.multiline = j.value("multiline", false);
  t.wordWrap = j.value("wordWrap", false);
  t.text = j.value("text", std::string());
  return t;
}

void LibraryReader::readChildren(const Json& list, SymbolDef& def) {
  if (!list.is_array()) return fail("children", "must be a list");
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& c = list[i];
    std::string field = "children[" + std::to_string(i) + "]";
    if (!c.is_object() || !c.contains("name") || !c["name"].is_string()) {
      fail(field, "must be an object with a name");
      continue;
    }
    ChildDef child;
    child.name = c["name"].get<std::string>();
    field = "children." + child.name;
    child.frames = {1, def.frames};
    if (c.contains("frames")) readRange(c["frames"], def.frames, field + ".frames", child.frames);
    // A text wins over a symbol, which is then not read; Library skips text children when it
    // follows or checks symbols.
    if (c.contains("text")) {
      child.text = readText(c["text"], field + ".text");
    } else if (c.contains("symbol") && c["symbol"].is_string()) {
      // Whether the symbol exists is not checked here, since it may come from another file;
      // Library::unresolvedChildren does that.
      child.symbol = c["symbol"].get<std::string>();
    } else {
      fail(field, "needs a symbol or a text");
    }
    child.x = number(c, "x", 0, field + ".x");
    child.y = number(c, "y", 0, field + ".y");
    if (c.contains("width")) child.width = number(c, "width", 0, field + ".width");
    if (c.contains("height")) child.height = number(c, "height", 0, field + ".height");
    child.scaleX = number(c, "scaleX", 1, field + ".scaleX");
    child.scaleY = number(c, "scaleY", 1, field + ".scaleY");
    child.alpha = number(c, "alpha", 1, field + ".alpha");
    child.visible = c.value("visible", true);
    def.children.push_back(std::move(child));
  }
}

void LibraryReader::readScripts(const Json& map, SymbolDef& def) {
  if (!map.is_object()) return fail("scripts", "must be an object of frame: actions");
  using K = DataScriptOp::Kind;
  static const std::pair<const char*, K> kinds[] = {
      {"stop", K::Stop},   {"play", K::Play},         {"hide", K::Hide},           {"show", K::Show},
      {"alpha", K::Alpha}, {"touchOff", K::TouchOff}, {"sound", K::Sound},         {"gotoAndPlay", K::GotoAndPlay},
      {"gotoAndStop", K::GotoAndStop}};
  for (const auto& [frameText, actions] : map.items()) {
    const std::string field = "scripts." + frameText;
    char* end = nullptr;
    long frame = std::strtol(frameText.c_str(), &end, 10);
    // A leftover character refuses "3a", and empty text reads as 0 and fails the lower limit. "3"
    // and "03" both mean frame 3 and add to one list.
    if (*end || frame < 1 || frame > def.frames) {
      fail(field, "must be a frame from 1 to " + std::to_string(def.frames));
      continue;
    }
    if (!actions.is_array()) {
      fail(field, "must be a list of actions");
      continue;
    }
    for (const Json& a : actions) {
      // An action is a bare word or a list headed by one: "stop" or ["alpha", 0.5]. An empty list
      // stands for itself and is then refused as unknown.
      const Json& head = a.is_array() && !a.empty() ? a[0] : a;
      auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                               [&](const auto& k) { return head.is_string() && head.get<std::string>() == k.first; });
      if (kind == std::end(kinds)) {
        fail(field, "unknown action " + head.dump());
        continue;
      }
      DataScriptOp op;
      op.kind = kind->second;
      const std::size_t args = a.is_array() ? a.size() - 1 : 0;
      const bool needsArg = op.kind == K::Alpha || op.kind == K::Sound || op.kind == K::GotoAndPlay || op.kind == K::GotoAndStop;
      if (needsArg && args < 1) fail(field, std::string(kind->first) + " needs an argument");
      // Arguments are told apart by type, not position, and the last of each type wins: ["sound",
      // "click", 0.5] gives name click and value 0.5.
      for (std::size_t k = 1; k < (a.is_array() ? a.size() : 0); ++k) {
        if (a[k].is_number()) op.value = a[k].get<double>();
        else if (a[k].is_string()) op.name = a[k].get<std::string>();
      }
      if (op.kind == K::Sound && args < 2) op.value = 1;
      // Only gotos by number are refused here; one that names a label passes. Testing args first
      // avoids a second message when the argument is missing.
      if (isGoto(op) && args >= 1 && !targetOf(def, op) && op.name.empty())
        fail(field, std::string(kind->first) + " must go to a frame from 1 to " + std::to_string(def.frames));
      // Order within a frame is kept, and moveOf depends on it to find the first goto.
      def.scripts[static_cast<int>(frame)].push_back(std::move(op));
    }
  }
}

void LibraryReader::readSound(const Json& j, SymbolDef& def) {
  if (!j.is_object()) return fail("sound", "must be an object");
  SoundDef s;
  s.seconds = number(j, "seconds", s.seconds, "sound.seconds");
  s.frequency = number(j, "frequency", s.frequency, "sound.frequency");
  // Must follow frequency, whose value just read is the fallback: 440 alone gives 440 for both.
  s.endFrequency = number(j, "endFrequency", s.frequency, "sound.endFrequency");
  s.gain = number(j, "gain", s.gain, "sound.gain");
  s.wave = j.value("wave", s.wave);
  if (s.wave != "sine" && s.wave != "square" && s.wave != "noise") fail("sound.wave", "must be sine, square or noise");
  if (s.seconds <= 0) fail("sound.seconds", "must be above 0");
  // Stored even after a failed check, so readSymbol does not also report the sound as missing.
  def.sound = s;
}

}  // namespace rt
