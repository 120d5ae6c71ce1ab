#pragma once

#include <array>
#include <limits>
#include <string>

namespace rt {
struct SoundTransform;
}

namespace veltrana {

class SoundEffect;

// Up to four choice texts; an empty text gives no button.
using SentakuTexts = std::array<std::string, 4>;

// One step of a novel section. Story constructors fill it; the section applies it when it is shown.
class Page {
 public:
  static constexpr int SENTAKUSHI_NUM_MAX = 4;
  static constexpr int TELEPHONE_STAT_DEFAULT = 0;
  static constexpr int TELEPHONE_STAT_CALL = 1;
  static constexpr int TELEPHONE_STAT_TALK = 2;
  static constexpr int TELEPHONE_STAT_END = 3;

  explicit Page(int no) : pageNo(no) {}

  int pageNo;
  int frameNo = 1;
  int bgmNo = -1;                               // -1 keeps the music, 0 stops it
  SoundEffect* se = nullptr;                    // one of the application's shared effects
  const rt::SoundTransform* seVol = nullptr;    // a shared level, read when the effect starts; none: the sound's own
  std::string serifCharaName;
  std::string serifText;
  double sleepTime = std::numeric_limits<double>::quiet_NaN();  // seconds; only above 0 pauses
  int zoomFlg = 0;
  int zoomPosX = 320;
  int zoomPosY = 420;
  double zoomTime = 1;
  double zoomScale = 2;
  int vibFlg = 0;
  unsigned vibLevel = 0;
  double vibTime = 1;
  int fadeFlg = 0;
  int limeNo = -1;
  int lime2OpenFlg = 0;
  int lime2CloseFlg = 0;
  int lime2CharaNo = -1;  // -1: the scripted phone's home list
  int lime2Midoku0 = 0;
  int lime2Midoku1 = 0;
  int lime2OreFlg = 0;
  std::string lime2Serif;
  int lime2PhotoNo = 0;
  int lime2TelephoneFlg = 0;
  int lime2TelephoneStat = TELEPHONE_STAT_DEFAULT;
  SentakuTexts sentakuTextVector;

  bool isSentakuPage() const { return !sentakuTextVector[0].empty(); }
};

}  // namespace veltrana
