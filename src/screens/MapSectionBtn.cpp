/*
 * Fills, marks and frees one reusable list row. _set claims the row, writes its text cut to one
 * line and rebuilds its icons from blank; _del frees and hides it and clears any highlight or
 * dimming. A chosen row plays its button animation at full brightness, an unchosen one is dimmed,
 * and resetDisp brings either back to neutral.
 */
#include "screens/MapSectionBtn.h"

#include <string>

#include "runtime/text/TextField.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/Unicode.h"

namespace veltrana {

namespace {

constexpr const char* kIcons[] = {"icon0", "icon1", "icon2"};
constexpr std::u32string_view kEllipsis = U"…";

bool fits(const rt::TextField& field) { return field.textWidth() + 2 * rt::kTextGutter <= field.contentBounds().width; }

// A row holds one line: a longer text, or one that breaks, ends at a whole character with "…", never cut
// through a glyph.
void fitOneLine(rt::TextField& field) {
  std::u32string chars = rt::decodeUtf8(field.text());
  if (const auto lineBreak = chars.find(U'\n'); lineBreak != std::u32string::npos) {
    chars.erase(lineBreak);
    // chars stays without the "…", so the loop below takes off real characters and not the mark.
    field.setText(rt::encodeUtf8(chars + std::u32string(kEllipsis)));
  }
  if (fits(field)) return;
  // Each pass drops one code point and measures again with the "…" added; if even a lone "…" is
  // too wide, it stays.
  while (!chars.empty()) {
    chars.pop_back();
    field.setText(rt::encodeUtf8(chars + std::u32string(kEllipsis)));
    if (fits(field)) return;
  }
}

}  // namespace

MapSectionBtn::MapSectionBtn(int indexNo) : rt::MovieClip("MapSectionBtn"), indexNo_(indexNo) {
  mouseChildren = false;
  visible = false;
}

rt::MovieClip* MapSectionBtn::clip(std::string_view name) const {
  auto* child = getChildByName(name);
  return child ? child->asClip() : nullptr;
}

void MapSectionBtn::_set(int sectionNo, bool sentakuFlg, bool nazo, bool talk, bool badEnd,
                         std::string_view sctText) {
  stat = 1;
  visible = true;
  sectionNo_ = sectionNo;
  if (auto* text = getChild<rt::TextField>("sectionName_text")) {
    text->setHtmlText(sctText);
    fitOneLine(*text);
  }
  showIcons(sentakuFlg, nazo, talk);
  if (auto* mark = getChildByName("badEnd_mark")) mark->visible = badEnd;
}

// Each kind that applies pushes the earlier ones one place on, so icon0 shows the last kind that applies.
void MapSectionBtn::showIcons(bool sentakuFlg, bool nazo, bool talk) {
  // The shift below copies current frames, so a reused row would otherwise carry its old icons
  // along.
  for (const char* name : kIcons)
    if (auto* icon = clip(name)) icon->gotoAndStop(ICON_NONE);
  const struct {
    bool applies;
    int frame;
  } kinds[] = {{sentakuFlg, ICON_SENTAKU}, {nazo, ICON_NAZO}, {talk, ICON_TALK}};
  for (const auto& kind : kinds) {
    if (!kind.applies) continue;
    // Runs from the high end so that a frame is read before it is overwritten. With sentaku and
    // talk the icons go from 4,4,4 to 1,4,4 and then to 3,1,4.
    for (int i = 2; i > 0; --i) {
      auto* to = clip(kIcons[i]);
      auto* from = clip(kIcons[i - 1]);
      if (to && from) to->gotoAndStop(from->currentFrame());
    }
    if (auto* first = clip(kIcons[0])) first->gotoAndStop(kind.frame);
  }
}

void MapSectionBtn::_del() {
  stat = 0;
  visible = false;
  resetDisp();
}

void MapSectionBtn::playSelectAnime() {
  setLightness(0);
  if (auto* btn = clip("play_btn")) btn->gotoAndPlay(2);
}

void MapSectionBtn::stopSelectAnime() {
  if (auto* btn = clip("play_btn")) btn->gotoAndStop(1);
}

void MapSectionBtn::dispUnselected() {
  stopSelectAnime();
  setLightness(DIMMED);
}

void MapSectionBtn::resetDisp() {
  stopSelectAnime();
  setLightness(0);
}

// Dimming scales red, green and blue alike, with no offset.
void MapSectionBtn::setLightness(double value) {
  lightness = value;
  rt::ColorTransform tint = colorTransform;
  // 0 gives a factor of 1, DIMMED gives 0.15.
  tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 1 + value;
  colorTransform = tint;
}

}  // namespace veltrana
