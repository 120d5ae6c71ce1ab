#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "services/AdClip.h"

namespace rt {
class Stage;
}

namespace veltrana {

class AdAppJisha;

// The own-app wall: a full-screen page listing the maker's other apps, over a background with a caption and
// a close button. It waits off the stage until the title's own-apps button opens it; its page loads at the
// first opening, with the loading clip showing until it has.
class Appjisha : public AdClip {
 public:
  static constexpr int PAGE_WIDTH = 620;

  // type 1: the index page of the wall; any other: the app profile page. The pictures go into the
  // background, the close button and the caption.
  Appjisha(AdHost& oya, rt::Stage& stage, std::string_view host, int appID, std::string_view vNo, int type,
           std::shared_ptr<rt::DisplayObject> haikeiPicture, std::shared_ptr<rt::DisplayObject> closePicture,
           std::shared_ptr<rt::DisplayObject> mojiPicture);
  ~Appjisha() override;

  void _start();
  // Closes the wall and tells the host.
  void call_stop(int flg);
  // Reports of the web view part.
  void _complete();
  void _error();
  void _chudan();
  void _onActive();
  void _remove();

  rt::DisplayObjectContainer* _in;
  rt::DisplayObjectContainer* close_btn;
  rt::DisplayObjectContainer* haikei;
  rt::DisplayObjectContainer* moji;
  rt::DisplayObjectContainer* loading;
  std::shared_ptr<AdAppJisha> adZengamen;
  // 0 not shown yet, 2 its page shown at least once, 9 its last load failed.
  int stat = 0;
  // The visible display in stage units.
  int displayWidth = 640;
  int displaynHeight = 960;
  std::string adUrl;

 private:
  void fitDisplay(const rt::Stage& stage);
  void onClose();
};

}  // namespace veltrana
