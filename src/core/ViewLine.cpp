/*
 * Each setter writes into the wrapped Bg at once and returns the same line, so settings chain and
 * a repeated one overwrites the earlier value.
 */
#include "core/ViewLine.h"

#include "core/Bg.h"

namespace veltrana {

ViewLine& ViewLine::right(int bgNo) {
  return set([&](Bg& v) { v.rightBgNo = bgNo; });
}

ViewLine& ViewLine::left(int bgNo) {
  return set([&](Bg& v) { v.leftBgNo = bgNo; });
}

ViewLine& ViewLine::noDownArrow() {
  return set([](Bg& v) { v.closeTypeNo = Bg::CLOSE_TYPE_NONE; });
}

ViewLine& ViewLine::plays() {
  return set([](Bg& v) { v.playFlg = 1; });
}

ViewLine& ViewLine::bgm(int bgmNo) {
  return set([&](Bg& v) { v.bgmNo = bgmNo; });
}

ViewLine& ViewLine::se(SoundEffect& sound) {
  // Leaves seVol as it is; the overload with a level sets both.
  return set([&](Bg& v) { v.se = &sound; });
}

ViewLine& ViewLine::se(SoundEffect& sound, const rt::SoundTransform& level) {
  return set([&](Bg& v) {
    v.se = &sound;
    // Only the addresses are stored, so sound and level must outlive their use by the view.
    v.seVol = &level;
  });
}

ViewLine& ViewLine::say(std::string charaName, std::string text) {
  return set([&](Bg& v) {
    v.serifCharaName = std::move(charaName);
    v.serifText = std::move(text);
  });
}

ViewLine& ViewLine::choices(SentakuTexts texts) {
  return set([&](Bg& v) { v.sentakuTextVector = std::move(texts); });
}

}  // namespace veltrana
