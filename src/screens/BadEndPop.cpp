/*
 * Runs the bad-end popup from opening to removal. _start stores the scene, main and shell that the
 * other methods use, so it has to come before _open. _open picks the layout, wires the buttons and
 * plays the contents, whose frame scripts start the ad and then call endAnime to show the buttons.
 * From then on play_loop stops the ad while sctSelect_pop is shown and starts it otherwise, until
 * _remove stops the contents and drops the taps.
 */
#include "screens/BadEndPop.h"

#include "core/GameShell.h"
#include "core/Main.h"
#include "runtime/text/TextField.h"
#include "screens/PopupScene.h"

namespace veltrana {

namespace {

constexpr int kAdLayout = 1;
constexpr int kPlainLayout = 2;
constexpr const char* kStoryButtons[] = {"_in.title_btn", "_in.selectRetry_btn", "_in.retry_btn"};

}  // namespace

BadEndPop::BadEndPop() : ResultPop("BadEndPop", "BADEND ", "IMG_BADEND") {
  stop();
  // Read once, before anything moves, so that placeAdParts can work from these heights; a missing
  // part counts as 0.
  auto stdY = [this](const char* path) {
    auto* p = part(path);
    return p ? p->y.get() : 0;
  };
  adStdY = stdY("_in.ad_dummy");
  wakuStdY = stdY("_in.waku5");
  lineBtnStdY = stdY("_in.line_btn");
  twBtnStdY = stdY("_in.tw_btn");
  reviewBtnStdY = stdY("_in.review_btn");
}

void BadEndPop::_start(PopupScene& scene, Main& main, GameShell& shell) { keep(scene, main, shell); }

void BadEndPop::_open(int endNo, const std::string& hint) {
  badEndNo = endNo;
  hintText = hint;
  showAtOrigin();
  // Has to precede the calls below, which find parts by path in whichever contents are now shown.
  chooseLayout();
  listenButtons();
  for (const char* b : kStoryButtons) setShown(b, false);
  showShareButtons("_in.", false);
  setShown("_in.endNo_text", false);
  // Bad ends count from 0 but are shown from 1: badEndNo 4 is passed on as 5.
  if (auto* t = textPart("_in.endNo_text")) t->setText(twoDigits(badEndNo + 1));
  if (!hintText.empty())
    if (auto* t = textPart("_in.hint_board.hint_text")) t->setText(hintText);
  setShown("_in.hint_board", !hintText.empty());
  if (auto* contents = clipPart("_in")) contents->gotoAndPlay(2);
  if (shell_->sinsaCheck()) setAd();
}

// The contents of each layout are their own clip, so their callbacks go on whichever is shown now.
void BadEndPop::chooseLayout() {
  const bool withAd = shell_->sinsaCheck();
  gotoAndStop(withAd ? kAdLayout : kPlainLayout);
  if (withAd) placeAdParts(hintText.empty() ? NO_HINT_DROP : 0);
  auto* contents = clipPart("_in");
  if (!contents) return;
  contents->addFrameScript(AD_FRAME, [this] { startAd(); });
  contents->addFrameScript(END_ANIME_FRAME, [this, contents] {
    contents->stop();
    endAnime();
  });
}

// Adds to the recorded height, not the current one, so reopening does not pile up drops: a part
// recorded at 300 goes to 400 on each opening without a hint and back to 300 with one.
void BadEndPop::placeAdParts(double drop) {
  const std::pair<const char*, double> parts[] = {
      {"_in.ad_dummy", adStdY},
      {"_in.waku5", wakuStdY},  // the frame goes with the ad it surrounds
      {"_in.line_btn", lineBtnStdY},
      {"_in.tw_btn", twBtnStdY},
      {"_in.review_btn", reviewBtnStdY},
  };
  for (const auto& [path, stdY] : parts)
    if (auto* p = part(path)) p->y = stdY + drop;
}

void BadEndPop::listenButtons() {
  onTap("_in.title_btn", static_cast<ResultPop*>(this), &ResultPop::_title_btn);
  onTap("_in.retry_btn", this, &BadEndPop::_retry_btn);
  onTap("_in.selectRetry_btn", this, &BadEndPop::_selectRetry_btn);
  listenShareButtons("_in.");
}

void BadEndPop::dropButtons() {
  for (const char* b : kStoryButtons) dropTaps(b);
  dropShareButtons("_in.");
}

void BadEndPop::endAnime() {
  stat = 2;
  setShown("_in.endNo_text", true);
  if (scene_->getPlayMode() == 0)
    for (const char* b : kStoryButtons) setShown(b, true);
  showShareButtons("_in.", true);
  startAd();
}

// Takes the slot from ad_dummy as it stands, so it must run after placeAdParts has moved it.
void BadEndPop::setAd() {
  if (auto* d = part("_in.ad_dummy"))
    shell_->setAd(GameShell::AD_450_375, d->x, d->y, d->width(), d->height(), AD_RELOAD_SEC);
}

void BadEndPop::startAd() {
  if (shell_->sinsaCheck() && !siblingShown("playEnd_pop")) shell_->startAd(GameShell::AD_450_375);
}

void BadEndPop::stopAd() {
  if (shell_) shell_->stopAd(GameShell::AD_450_375);
}

void BadEndPop::play_loop() {
  if (stat != 2) return;
  if (siblingShown("sctSelect_pop")) stopAd();
  else startAd();
}

bool BadEndPop::siblingShown(const char* name) const {
  const auto* screen = parent();
  const auto* sibling = screen ? screen->getChildByName(name) : nullptr;
  return sibling && sibling->visible;
}

void BadEndPop::beforeTitle() {
  const int retryStep = scene_->getRetryPointSequenceNo();
  // With no retry point (-1) the sequence number stays as it was and nothing is saved.
  if (retryStep == -1) return;
  main_->sequenceNo = retryStep;
  main_->saveSequenceNo();
}

void BadEndPop::_retry_btn() {
  Main::clickSound.play(Main::clickSoundTransform);
  stopAd();
  scene_->openSctSelectPop(1);
}

void BadEndPop::_selectRetry_btn() {
  Main::clickSound.play(Main::clickSoundTransform);
  stopAd();
  scene_->openSctSelectPop(0);
}

void BadEndPop::_close() {
  park();
  stopAd();
}

void BadEndPop::_remove() {
  // Stopped first, so that no frame script starts the ad again after _close.
  if (auto* contents = clipPart("_in")) contents->stop();
  _close();
  dropButtons();
}

}  // namespace veltrana
