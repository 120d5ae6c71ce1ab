#include "core/Sentakushi.h"

#include <algorithm>

#include "core/NamedChild.h"
#include "runtime/text/TextField.h"

namespace veltrana {

Sentakushi::Sentakushi()
    : rt::MovieClip("Sentakushi"),
      bg_(namedChild<rt::MovieClip>(*this, "Sentakushi", "bg")),
      text_(namedChild<rt::TextField>(*this, "Sentakushi", "sentakushi_text")) {
  text_->setAutoSize(rt::AutoSize::Left);
  stop();
}

void Sentakushi::setText(const std::string& text) {
  text_->setText(text);
  visible = true;
  gotoAndStop(1);
}

// The background goes back too: a pick leaves it on its last picked frame, and the slot is reused by later choices.
void Sentakushi::clearText() {
  text_->setText("");
  visible = false;
  gotoAndStop(1);
  bg_->gotoAndStop(1);
  fading_ = false;
  alpha = 1;
}

void Sentakushi::select() {
  gotoAndStop(2);
  bg_->gotoAndPlay(2);
}

void Sentakushi::play_loop() {
  if (fading_) alpha = std::max(0.0, alpha - FADE_STEP);
}

const std::string& Sentakushi::text() const { return text_->text(); }

}  // namespace veltrana
