/*
 * Each call writes its values into the Page that p() returns and hands back the same PageLine, so
 * one story step reads as a chain of calls. Fields that no call touches keep their Page defaults.
 * Nothing is shown or played here, and when two calls set the same field the later one wins.
 */
#include "core/PageLine.h"

namespace veltrana {

PageLine& PageLine::frame(int frameNo) {
  p().frameNo = frameNo;
  return *this;
}

PageLine& PageLine::bgm(int bgmNo) {
  p().bgmNo = bgmNo;
  return *this;
}

PageLine& PageLine::se(SoundEffect& sound) {
  p().se = &sound;
  return *this;
}

// The page keeps only the addresses of sound and level, so both must outlive it. A later se()
// without a level leaves this level in place.
PageLine& PageLine::se(SoundEffect& sound, const rt::SoundTransform& level) {
  p().seVol = &level;
  return se(sound);
}

PageLine& PageLine::say(std::string charaName, std::string text) {
  p().serifCharaName = std::move(charaName);
  p().serifText = std::move(text);
  return *this;
}

PageLine& PageLine::sleep(double seconds) {
  p().sleepTime = seconds;
  return *this;
}

PageLine& PageLine::zoom(int posX, int posY, double seconds, double scale) {
  Page& page = p();
  page.zoomFlg = 1;
  page.zoomPosX = posX;
  page.zoomPosY = posY;
  page.zoomTime = seconds;
  page.zoomScale = scale;
  return *this;
}

PageLine& PageLine::shake(unsigned level, double seconds) {
  Page& page = p();
  page.vibFlg = 1;
  page.vibLevel = level;
  page.vibTime = seconds;
  return *this;
}

PageLine& PageLine::fade() {
  p().fadeFlg = 1;
  return *this;
}

PageLine& PageLine::lime(int limeNo) {
  p().limeNo = limeNo;
  return *this;
}

// The first text must be filled: with {"", "Yes"} isSentakuPage() is false.
PageLine& PageLine::choices(SentakuTexts texts) {
  p().sentakuTextVector = std::move(texts);
  return *this;
}

PageLine& PageLine::phoneOpen() {
  p().lime2OpenFlg = 1;
  return *this;
}

PageLine& PageLine::phoneClose() {
  p().lime2CloseFlg = 1;
  return *this;
}

// The -1 undoes a charaNo set earlier in the chain.
PageLine& PageLine::phoneHome(int midoku0, int midoku1) {
  Page& page = p();
  page.lime2CharaNo = -1;
  page.lime2Midoku0 = midoku0;
  page.lime2Midoku1 = midoku1;
  return *this;
}

PageLine& PageLine::phoneTalk(int charaNo) {
  p().lime2CharaNo = charaNo;
  return *this;
}

// lime2OreFlg is shared with phonePhoto(), so in one chain the later call's mine holds for both.
PageLine& PageLine::phoneMsg(int charaNo, std::string text, bool mine) {
  Page& page = p();
  page.lime2Serif = std::move(text);
  page.lime2OreFlg = mine ? 1 : 0;
  return phoneTalk(charaNo);
}

PageLine& PageLine::phonePhoto(int charaNo, int photoNo, bool mine) {
  Page& page = p();
  page.lime2PhotoNo = photoNo;
  page.lime2OreFlg = mine ? 1 : 0;
  return phoneTalk(charaNo);
}

PageLine& PageLine::phoneCall(int charaNo, int telephoneStat) {
  Page& page = p();
  page.lime2TelephoneFlg = 1;
  page.lime2TelephoneStat = telephoneStat;
  return phoneTalk(charaNo);
}

}  // namespace veltrana
