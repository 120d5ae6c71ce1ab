/*
 * Lays the own-app wall over the game: authored parts fitted to the visible screen, around a web
 * page that AdAppJisha handles. The constructor builds the page address and calls _set while the
 * clip is parked; _start brings it on, and call_stop parks it again and tells the host. In stat, 2
 * means loaded and 9 failed.
 */
#include "services/Appjisha.h"

#include "common/AdAppJisha.h"
#include "common/AdHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/system/System.h"

namespace veltrana {

Appjisha::Appjisha(AdHost& host, rt::Stage& stage, std::string_view server, int appID, std::string_view vNo, int type,
                   std::shared_ptr<rt::DisplayObject> haikeiPicture, std::shared_ptr<rt::DisplayObject> closePicture,
                   std::shared_ptr<rt::DisplayObject> mojiPicture)
    : AdClip("Appjisha", host),
      _in(&part("_in")),
      close_btn(&part("close_btn")),
      haikei(&part("haikei")),
      moji(&part("moji")),
      loading(&part("loading")) {
  if (haikeiPicture) haikei->addChild(std::move(haikeiPicture));
  if (closePicture) close_btn->addChild(std::move(closePicture));
  if (mojiPicture) moji->addChild(std::move(mojiPicture));
  // Must come before the layout and the address, as both use the display size it works out.
  fitDisplay(stage);
  // Half of what the screen shows beyond the stage on each side; the close button moves out to the
  // upper right, the other two parts to the upper left.
  const int dx = (displayWidth - stage.stageWidth()) / 2;
  const int dy = (displaynHeight - stage.stageHeight()) / 2;
  close_btn->x += dx;
  close_btn->y -= dy;
  moji->x -= dx;
  moji->y -= dy;
  _in->x -= dx;
  _in->y -= dy;
  _in->setWidth(displayWidth - 20);
  // The address below asks for a page of this same height, so the two must change together.
  _in->setHeight(displaynHeight - 120);
  adUrl = "http://" + std::string(server) + (type == 1 ? "/prof/index.php" : "/prof/app_pro.php") +
          "?app_id=" + std::to_string(appID) + "&v_no=" + std::string(vNo) + "&width=" + std::to_string(PAGE_WIDTH) +
          "&height=" + std::to_string(displaynHeight - 120);
  adZengamen = std::make_shared<AdAppJisha>(*this, adUrl);
  close_btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Appjisha::onClose);
  park();
  adZengamen->_set();
}

Appjisha::~Appjisha() = default;

// The part of the stage the screen shows, as the shell works it out; a Windows desktop shows the stage.
void Appjisha::fitDisplay(const rt::Stage& stage) {
  const rt::System& system = rt::Runtime::current().system();
  const auto screen = system.screenResolution();
  if (screen.width <= 0 || screen.height <= 0 || system.os().find("Windows") != std::string::npos) return;
  const long long sx = screen.width;
  const long long sy = screen.height;
  const int W = stage.stageWidth();
  const int H = stage.stageHeight();
  // The ratios are compared by cross-multiplying in 64 bits, without fractions. For a stage of 640
  // by 960 on a screen of 1080 by 1920, the second case applies and gives a height of 1137; equal
  // ratios change neither size.
  if (sy * W < H * sx) displayWidth = static_cast<int>(sx * H / sy);
  if (sy * W > H * sx) displaynHeight = static_cast<int>(sy * W / sx);
}

void Appjisha::_start() {
  raise();
  moveHome();
  // After an error stat is 9, so the next start shows the loading clip again.
  if (stat != 2) loading->visible = true;
  adZengamen->_start();
}

void Appjisha::call_stop(int flg) {
  park();
  adZengamen->_stop();
  oya.call_appJisha_stop(flg);
}

void Appjisha::_complete() {
  loading->visible = false;
  stat = 2;
  moveHome();
}

void Appjisha::_error() { stat = 9; }

void Appjisha::_chudan() { adZengamen->_chudan(); }

void Appjisha::_onActive() { adZengamen->_onActive(); }

// Unlike call_stop it does not tell the host; it stops the page and takes the clip off the layer.
void Appjisha::_remove() {
  close_btn->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  adZengamen->_stop();
  leave();
}

void Appjisha::onClose() { call_stop(0); }

}  // namespace veltrana
