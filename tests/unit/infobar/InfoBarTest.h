#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/MyUtil.h"
#include "core/InfoBar.h"
#include "core/ItemGetPop.h"
#include "core/ItemPanel.h"
#include "core/TimeLimitBoard.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/text/TextField.h"
#include "unit/playscreen/PlayScreenTest.h"

namespace veltrana::testing {

// A story-mode play screen with its top bar, item panel, item-get popup and countdown board.
class InfoBarTest : public PlayScreenTest {
 protected:
  // Story play standing in section `sctNo` of chapter `chapter`, its loading clip gone, the tutorial seen
  // (`tutoFlg` 1) or not yet (0).
  void playIn(int sctNo, int chapter = 0, int tutoFlg = 1) {
    main->tutoFlg = tutoFlg;
    standAt(sctNo, 0, chapter);
    playShown();
    bar_ = &child<InfoBar>("info_bar");
    panel_ = &child<ItemPanel>("item_panel");
    getPop_ = &child<ItemGetPop>("itemGet_pop");
    board_ = &child<TimeLimitBoard>("timeLimit_board");
  }

  InfoBar& bar() { return *bar_; }
  ItemPanel& panel() { return *panel_; }
  ItemGetPop& getPop() { return *getPop_; }
  TimeLimitBoard& board() { return *board_; }

  // The authored part at a dotted path under `root`.
  static rt::DisplayObject* at(rt::DisplayObject& root, std::string_view path) {
    rt::DisplayObject* o = &root;
    while (o && !path.empty()) {
      const auto dot = path.find('.');
      o = o->asContainer() ? o->asContainer()->getChildByName(path.substr(0, dot)) : nullptr;
      path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  static rt::MovieClip& clip(rt::DisplayObject& root, std::string_view path) { return *at(root, path)->asClip(); }
  static std::string text(rt::DisplayObject& root, std::string_view path) {
    return dynamic_cast<rt::TextField*>(at(root, path))->text();
  }

  // Runs frames until `done` holds; the frames it took, or -1 after `limit`.
  template <class Done>
  int framesUntil(Done done, int limit = 200) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      frame();
    }
    return done() ? limit : -1;
  }

  // Effects of that library name started since the last call.
  int sounds(std::string_view name) {
    auto& audio = dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend());
    int n = 0;
    for (const auto& start : audio.startedSince(soundMark_)) n += start.name == name;
    soundMark_ = audio.startCount();
    return n;
  }

  // A popup of the play screen, by its instance name, is not closed.
  bool popupActive(const char* name) {
    const auto stat = at(*scene, name)->inspect("stat");
    return stat && *stat != 0;
  }

  // The bar closed, as the play screen leaves it under one of its popups.
  void closeBar() {
    bar()._close();
    ASSERT_GE(framesUntil([&] { return bar().stat == 0; }), 0);
  }

  // The bar open, as when a story screen has started.
  void openBar(int dayNo = 1) {
    bar()._open(dayNo);
    ASSERT_GE(framesUntil([&] { return bar().stat == 2; }), 0);
  }

 private:
  InfoBar* bar_ = nullptr;
  ItemPanel* panel_ = nullptr;
  ItemGetPop* getPop_ = nullptr;
  TimeLimitBoard* board_ = nullptr;
  std::size_t soundMark_ = 0;
};

}  // namespace veltrana::testing
