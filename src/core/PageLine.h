#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/Page.h"

namespace veltrana {

// Fills one page of a novel section, one call per field that differs from the defaults:
//   kit.page().frame(3).say("瑟兰娜", "……").shake(5, 0.5);
class PageLine {
 public:
  PageLine(std::vector<Page>& pages, std::size_t index) : pages_(pages), index_(index) {}

  PageLine& frame(int frameNo);
  PageLine& bgm(int bgmNo);
  PageLine& se(SoundEffect& sound);
  PageLine& se(SoundEffect& sound, const rt::SoundTransform& level);
  // An empty name is narration, without name plate.
  PageLine& say(std::string charaName, std::string text);
  PageLine& sleep(double seconds);
  PageLine& zoom(int posX, int posY, double seconds, double scale);
  PageLine& shake(unsigned level, double seconds);
  PageLine& fade();
  PageLine& lime(int limeNo);
  PageLine& choices(SentakuTexts texts);

  // The scripted phone screen.
  PageLine& phoneOpen();
  PageLine& phoneClose();
  PageLine& phoneHome(int midoku0, int midoku1);
  PageLine& phoneTalk(int charaNo);
  PageLine& phoneMsg(int charaNo, std::string text, bool mine);
  PageLine& phonePhoto(int charaNo, int photoNo, bool mine);
  PageLine& phoneCall(int charaNo, int telephoneStat);

 private:
  Page& p() { return pages_[index_]; }

  std::vector<Page>& pages_;
  std::size_t index_;
};

}  // namespace veltrana
