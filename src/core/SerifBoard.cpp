/*
 * Cuts a spoken line into screens and types them out one unit at a time. _open() swaps the
 * heroines' names for placeholders, splits the text into units, wraps them into lines and groups
 * the lines into screens. play_loop() then raises charDispCnt at the text speed, and render()
 * rebuilds the field's markup from the units up to that count. toNext() completes a screen still
 * being typed, and otherwise moves to the next one or closes the board. textDispCnt must index an
 * existing screen whenever charPlayFlg is 1.
 */
#include "core/SerifBoard.h"

#include <algorithm>
#include <array>

#include "core/GameScene.h"
#include "core/Main.h"
#include "core/NamedChild.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Unicode.h"

namespace veltrana {

namespace {

using Unit = SerifBoard::Unit;
using Units = std::vector<Unit>;
using Screen = SerifBoard::Screen;

// The heroines as the texts name them, the placeholder each character of the name becomes while the line
// is cut and typed, and the colour the name shows in.
struct Heroine {
  std::string_view label;
  std::string_view mark;
  std::string_view color;
};
// A mark has to be a single character, because it is compared with one whole unit. The order
// counts too: splitScreens() tallies entry 0 in zerlBefore and entry 1 in imaBefore.
constexpr std::array<Heroine, 2> kHeroines = {{{"瑟兰娜", "＠", "#FF3399"}, {"现女友", "＃", "#33CCFF"}}};

const Unit kBreak{"\n", false};

// The search resumes behind the inserted text, so `to` may contain `from`, as when colouredName()
// wraps a label in tags. `from` must not be empty, or the loop would not end.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string coloured(std::string_view color, std::string_view text) {
  return "<font color=\"" + std::string(color) + "\">" + std::string(text) + "</font>";
}

bool isBreak(const Unit& u) { return !u.tag && u.text == "\n"; }
bool closes(const Unit& u) { return u.tag && u.text.starts_with("</"); }

// Length of the font tag that starts at `at`, or 0 when '<' opens no tag there.
std::size_t tagLength(std::u32string_view text, std::size_t at) {
  std::u32string_view rest = text.substr(at);
  const bool opens = rest.starts_with(U"<font") && rest.size() > 5 && (rest[5] == U' ' || rest[5] == U'>');
  if (!opens && !rest.starts_with(U"</font>")) return 0;
  const std::size_t end = rest.find(U'>');
  // Without a closing '>' the '<' counts as an ordinary character and takes room.
  return end == std::u32string_view::npos ? 0 : end + 1;
}

Units splitUnits(const std::string& text) {
  // Decoding first makes each code point one unit, so no cut can fall inside a UTF-8 sequence.
  const std::u32string chars = rt::decodeUtf8(text);
  Units units;
  for (std::size_t i = 0; i < chars.size();) {
    const std::size_t tag = chars[i] == U'<' ? tagLength(chars, i) : 0;
    const std::size_t n = tag ? tag : 1;
    units.push_back({rt::encodeUtf8(std::u32string_view(chars).substr(i, n)), tag > 0});
    i += n;
  }
  return units;
}

// Lines of 21 units or more are cut every 21 units; the line break that ends a line is one of its units.
Units wrap(const Units& units) {
  Units out;
  int count = 0;
  for (const Unit& u : units) {
    if (!u.tag) {
      // Tested before the unit is added, so exactly 21 characters get no break and a 22nd moves to
      // the next line. A written break in 22nd place is kept as well as the inserted one, which
      // leaves an empty line.
      if (count == SerifBoard::RETURN_LENGTH) {
        out.push_back(kBreak);
        count = 0;
      }
      count = isBreak(u) ? 0 : count + 1;
    }
    out.push_back(u);
  }
  return out;
}

bool hasCharacters(const Units& line) {
  return std::any_of(line.begin(), line.end(), [](const Unit& u) { return !u.tag; });
}

std::vector<Units> splitLines(const Units& units) {
  std::vector<Units> lines(1);
  for (const Unit& u : units) {
    lines.back().push_back(u);
    if (isBreak(u)) lines.emplace_back();
  }
  // A last line with no character is no line: its tags close the one before.
  if (lines.size() > 1 && !hasCharacters(lines.back())) {
    Units& before = lines[lines.size() - 2];
    before.insert(before.end(), lines.back().begin(), lines.back().end());
    lines.pop_back();
  }
  // Empty text gives no lines and so no screens, and the toNext() call in _open() then closes the
  // board at once.
  if (lines.size() == 1 && lines[0].empty()) lines.clear();
  return lines;
}

// Screens of up to 4 lines, each knowing the markup still open and the label characters used before it.
std::vector<Screen> splitScreens(const Units& units) {
  const std::vector<Units> lines = splitLines(units);
  std::vector<Screen> screens;
  std::vector<std::string> open;
  int zerl = 0;
  int ima = 0;
  for (std::size_t first = 0; first < lines.size(); first += SerifBoard::GYOU_NUM) {
    Screen s;
    // Each screen is rendered on its own, so a font tag still open from an earlier screen has to
    // be written again at its start.
    for (const std::string& tag : open) s.openTags += tag;
    s.zerlBefore = zerl;
    s.imaBefore = ima;
    for (std::size_t l = first; l < std::min(lines.size(), first + SerifBoard::GYOU_NUM); ++l) {
      for (const Unit& u : lines[l]) {
        s.units.push_back(u);
        if (closes(u) && !open.empty())
          open.pop_back();
        else if (u.tag)
          open.push_back(u.text);
        else {
          ++s.length;
          zerl += u.text == kHeroines[0].mark;
          ima += u.text == kHeroines[1].mark;
        }
      }
    }
    screens.push_back(std::move(s));
  }
  return screens;
}

// Markup of the first `typed` units of a screen: tags as they are, names in colour, other text escaped.
std::string markupOf(const Screen& s, int typed) {
  std::string html = s.openTags;
  std::array<int, 2> used = {s.zerlBefore, s.imaBefore};
  int shown = 0;
  for (const Unit& u : s.units) {
    if (u.tag) {
      html += u.text;
      continue;
    }
    // Checked only at a character, so tags that directly follow the last typed one are still
    // written.
    if (shown == typed) break;
    ++shown;
    bool name = false;
    for (std::size_t h = 0; h < kHeroines.size() && !name; ++h) {
      if (u.text != kHeroines[h].mark) continue;
      const std::u32string label = rt::decodeUtf8(kHeroines[h].label);
      // Placeholders are counted over the whole line, not per screen, so a name cut by the end of
      // a screen goes on with its next character: after 4 placeholders, 4 % 3 = 1 picks the second
      // character of a three-character name.
      const char32_t c = label[static_cast<std::size_t>(used[h]++) % label.size()];
      html += coloured(kHeroines[h].color, rt::encodeUtf8(std::u32string_view(&c, 1)));
      name = true;
    }
    if (!name) html += rt::escapeMarkup(u.text);
  }
  return html;
}

std::string colouredName(const std::string& name) {
  // Escaping comes first; done later, it would turn the colour tags into visible text.
  std::string html = rt::escapeMarkup(name);
  for (const Heroine& h : kHeroines) replaceAll(html, h.label, coloured(h.color, h.label));
  return html;
}

}  // namespace

std::vector<std::string> SerifBoard::lines(const std::string& text) {
  std::vector<std::string> out;
  // Names stay as written here; the cuts still match those of _open(), which puts in one
  // placeholder for each character of a name.
  for (const Units& line : splitLines(wrap(splitUnits(text)))) {
    std::string shown;
    for (const Unit& u : line)
      if (!u.tag && !isBreak(u)) shown += u.text;
    out.push_back(std::move(shown));
  }
  return out;
}

std::string SerifBoard::markup(const std::string& text) {
  std::string html;
  for (const Unit& u : splitUnits(text)) html += u.tag ? u.text : rt::escapeMarkup(u.text);
  return html;
}

SerifBoard::SerifBoard()
    : rt::MovieClip("SerifBoard"),
      serif_text_(namedChild<rt::TextField>(*this, "SerifBoard", "serif_text")),
      next_mark_(namedChild<rt::MovieClip>(*this, "SerifBoard", "next_mark")) {
  stop();
  visible = false;
  next_mark_->visible = false;
}

void SerifBoard::_start(GameScene* scene, Main* main) {
  scene_ = scene;
  main_ = main;
}

void SerifBoard::_open(const std::string& name, const std::string& text) {
  stat = 1;
  visible = true;
  charaName = name;
  serifText = text;
  for (const Heroine& h : kHeroines) {
    std::string run;
    for (std::size_t i = 0; i < rt::decodeUtf8(h.label).size(); ++i) run += h.mark;
    replaceAll(serifText, h.label, run);
  }
  serifDispArray = splitScreens(wrap(splitUnits(serifText)));
  // With no screen shown and typing off, the toNext() below starts screen 0; a charPlayFlg left at
  // 1 would make it index the array with -1.
  textDispCnt = -1;
  charDispCnt = 0;
  charPlayFlg = 0;
  showNamePlate();
  serif_text_->setText("");
  next_mark_->visible = false;
  toNext();
}

void SerifBoard::showNamePlate() {
  gotoAndStop(charaName.empty() ? 2 : 1);
  auto* field = getChild<rt::TextField>("charaName_text");
  if (!field) return;
  if (charaName.empty())
    field->setText("");
  else
    field->setHtmlText(colouredName(charaName));
}

bool SerifBoard::toNext() {
  if (charPlayFlg == 1) {
    charDispCnt = serifDispArray[static_cast<std::size_t>(textDispCnt)].length;
    render();
    charPlayFlg = 0;
    next_mark_->visible = true;
    // The last screen is completed either here or in typeUnit(), and charPlayFlg is 0 by then, so
    // the scene is told once per line.
    if (onLastScreen() && scene_) scene_->call_back_endSerifDisp();
    return true;
  }
  next_mark_->visible = false;
  if (textDispCnt + 1 < static_cast<int>(serifDispArray.size())) {
    startScreen(textDispCnt + 1);
    return true;
  }
  _close();
  return false;
}

void SerifBoard::startScreen(int index) {
  textDispCnt = index;
  charDispCnt = 0;
  charPlayFlg = 1;
  render();
}

void SerifBoard::_close() {
  stat = 0;
  visible = false;
  charaName.clear();
  serifText.clear();
  serifDispArray.clear();
  textDispCnt = -1;
  charDispCnt = 0;
  charPlayFlg = 0;
  serif_text_->setText("");
  if (auto* field = getChild<rt::TextField>("charaName_text")) field->setText("");
  next_mark_->visible = false;
}

// The count is not reset when a screen starts, so its first unit comes within one wait.
void SerifBoard::play_loop() {
  if (stat == 0) return;
  // With a wait of 2 the counter goes 0, 1, 2 and a unit is typed on the third call; with a wait
  // of 0 one is typed on every call.
  if (textSpeedCnt < textSpeedCntMax) {
    ++textSpeedCnt;
  } else {
    textSpeedCnt = 0;
    if (charPlayFlg == 1) typeUnit();
  }
  // Read again on each call, so a new text speed takes effect while a line is being typed.
  textSpeedCntMax = waitFrames();
}

int SerifBoard::waitFrames() const {
  const int speed = main_ ? main_->textSpeed : 2;
  return speed == 0 ? SPEED_LATE : speed == 1 ? SPEED_NORMAL : SPEED_FAST;
}

void SerifBoard::typeUnit() {
  ++charDispCnt;
  render();
  if (charDispCnt < serifDispArray[static_cast<std::size_t>(textDispCnt)].length) return;
  charPlayFlg = 0;
  if (!onLastScreen()) return;
  if (scene_) scene_->call_back_endSerifDisp();
  next_mark_->visible = true;
}

void SerifBoard::render() {
  serif_text_->setHtmlText(markupOf(serifDispArray[static_cast<std::size_t>(textDispCnt)], charDispCnt));
}

std::string SerifBoard::shownText() const { return stat == 0 ? std::string() : serif_text_->text(); }

std::optional<double> SerifBoard::inspect(std::string_view key) const {
  if (key == "stat") return stat;
  return rt::MovieClip::inspect(key);
}

}  // namespace veltrana
