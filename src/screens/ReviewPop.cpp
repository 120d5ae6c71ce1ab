/*
 * Opens the review page through the scene on yes, then closes the popup; no closes it with the
 * click sound alone.
 */
#include "screens/ReviewPop.h"

#include "core/Main.h"
#include "screens/TitleScene.h"

namespace veltrana {

ReviewPop::ReviewPop() : TitlePop("ReviewPop", true) {}

void ReviewPop::wire() {
  tap("yes_btn", &ReviewPop::_yes_btn);
  tap("no_btn", &ReviewPop::_no_btn);
}

void ReviewPop::_yes_btn() {
  clickSound();
  scene_->_review();
  scene_->closeReviewPop();
}

void ReviewPop::_no_btn() {
  clickSound();
  scene_->closeReviewPop();
}

}  // namespace veltrana
