/*
 * Runs the phone, its popups and the suspicion result on a headless runtime whose clock moves only
 * when a test asks for frames. TestScreen stands where the play screen would: the popups call its
 * interface methods, and it passes each call on to the right child or records it. PhoneTest builds
 * the runtime, the library and the screen, in that order, and gives tests the means to tap,
 * advance and read back texts and sounds. A tap is queued as input and acts in the frame that
 * follows.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameShell.h"
#include "core/Main.h"
#include "core/PlayScreen.h"
#include "phone/LanePageHome.h"
#include "phone/LanePageLode.h"
#include "phone/LanePageTalk.h"
#include "phone/LimePro.h"
#include "phone/PhoneBtn.h"
#include "phone/PhoneClasses.h"
#include "phone/PhonePop.h"
#include "phone/PhonePop2.h"
#include "phone/PhoneScene.h"
#include "phone/RePanel.h"
#include "phone/Smapho.h"
#include "runtime/Runtime.h"
#include "runtime/display/Event.h"
#include "runtime/display/MovieClip.h"
#include "runtime/library/SymbolDef.h"
#include "runtime/sound/RecordingAudioBackend.h"
#include "runtime/sound/SoundSystem.h"
#include "runtime/text/TextField.h"
#include "screens/KaihiPop.h"

namespace veltrana::testing {

// The quit popup as the suspicion result sees it: a sibling that answers its state.
class QuitPop : public rt::MovieClip {
 public:
  int stat = 0;
  // Answers by key, so the asker needs no knowledge of this class; keys other than stat go on to
  // MovieClip.
  std::optional<double> inspect(std::string_view key) const override {
    return key == "stat" ? std::optional<double>(stat) : rt::MovieClip::inspect(key);
  }
};

// A play screen in miniature: the messenger's popups as its children, wired the way the real one wires them,
// with the shell's ad slots and ad gate recorded.
class TestScreen : public rt::MovieClip, public PlayScreen, public PhoneScene, public KaihiPop::Scene, public GameShell {
 public:
  struct AdCall {
    std::string what;
    double x = 0, y = 0, width = 0, height = 0;
    int reloadSec = 0;
  };

  // Plain pointers to children that the display list keeps alive; they are null until build has
  // run.
  PhoneBtn* btn = nullptr;
  PhonePop* pop = nullptr;
  PhonePop2* pop2 = nullptr;
  KaihiPop* kaihi = nullptr;
  QuitPop* quit = nullptr;
  // The answer sinsaCheck gives; tests set it before an opening, since it decides the layout and
  // whether ads run.
  bool gateOpen = false;
  std::vector<AdCall> feedAd;
  std::vector<AdCall> kaihiAd;

  void build() {
    auto& symbols = rt::Runtime::current().symbols();
    pop2 = add<PhonePop2>(symbols, "PhonePop2", "phone_pop2");
    pop = add<PhonePop>(symbols, "PhonePop", "phone_pop");
    btn = add<PhoneBtn>(symbols, "PhoneBtn", "phone_btn");
    btn->x = 520;
    btn->y = 760;
    kaihi = add<KaihiPop>(symbols, "KaihiPop", "kaihi_pop");
    auto quitPop = rt::make<QuitPop>();
    quitPop->name = "playEnd_pop";
    quit = quitPop.get();
    addChild(quitPop);
    // The popups are started after every child has been added, so the quit popup is already in
    // place for the suspicion result.
    btn->_start(this);
    pop->_start(this, this);
    kaihi->_start(this, this);
    addEventListener(rt::Event::ENTER_FRAME, this, &TestScreen::loop);
    btn->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { btn->_tap(); }, this);
  }

  // --- The messenger's wrappers
  void openPhonePop() override { pop->_open(); }
  void closePhonePop() override { pop->_close(); }
  bool checkPhonePopAllReplied() override { return pop->checkAllReplied(); }
  void setKaihiPop(const std::array<int, 2>& defs) override { kaihi->_set(defs); }
  void openKaihiPop(int modeNo, int f0, int f1) override { kaihi->_open(modeNo, f0, f1); }
  void closeKaihiPop() override { kaihi->_close(); }
  bool sinsaCheck() override { return gateOpen; }
  void setAd(int adNo, double x, double y, double w, double h, int sec) override { slot(adNo).push_back({"set", x, y, w, h, sec}); }
  void startAd(int adNo) override { slot(adNo).push_back({"start"}); }
  void stopAd(int adNo) override { slot(adNo).push_back({"stop"}); }

  // --- What a page asks of the play screen
  bool setPhonePop(int limeNo) override { return pop->_set(limeNo); }
  void setPhoneBtn() override { btn->_set(); }
  void openPhonePop2() override { pop2->_open(); }
  void closePhonePop2() override { pop2->_close(); }
  void dispHomePhonePop2(int m0, int m1) override { pop2->dispHome(m0, m1); }
  void dispTalkPhonePop2(int c) override { pop2->dispTalk(c); }
  // An empty message is dropped here and never reaches the second popup.
  void dispMsgPhonePop2(const std::string& msg, int ore) override {
    if (!msg.empty()) pop2->dispMsg(msg, ore);
  }
  void dispPhotoPhonePop2(int photoNo, int ore) override { pop2->dispPhoto(photoNo, ore); }
  void dispTelephonePhonePop2(int s) override { pop2->dispTelephone(s); }
  // The rest have empty or fixed answers; they are here because the class can't be created while
  // an interface method lacks a body.
  void toNext() override {}
  void closeAllCtrl() override {}
  void openTapField() override {}
  void openRightCtrl() override {}
  void openLeftCtrl() override {}
  void openDownCtrl() override {}
  void openSerifBoard(const std::string&, const std::string&) override {}
  void openSentakushiPop(const SentakuTexts&) override {}
  void startSleep(double) override {}
  void startZoomUp(int, int, double, double) override {}
  void startVibration(unsigned, double) override {}
  void openBlackFadePop() override {}
  void openItemPanel() override {}
  void closeItemPanel() override {}
  void reloadItemPanel() override {}
  void openItemGetPop(int) override {}
  void openTimeAttackPop(int) override {}
  void openClearPop() override {}
  bool isSerifBoardActive() const override { return false; }
  void closeSerifBoard() override {}

 private:
  // Calls for ad slots other than the two under test go to one list shared by all screens, which
  // keeps them out of feedAd and kaihiAd.
  std::vector<AdCall>& slot(int adNo) {
    static std::vector<AdCall> other;
    return adNo == AD_FEED1 ? feedAd : adNo == AD_300_250 ? kaihiAd : other;
  }
  // The cast gives null when the registry made a plain clip instead of a T, so the phone classes
  // must be registered before build runs.
  template <class T>
  T* add(rt::SymbolRegistry& symbols, const char* symbol, const char* name) {
    auto object = symbols.create(symbol);
    object->name = name;
    addChild(object);
    return dynamic_cast<T*>(object.get());
  }
  void loop() {
    btn->play_loop();
    pop->play_loop();
    kaihi->play_loop();
  }
};

// A headless runtime with the game's library, the screen above on the stage, and the meters at their start.
class PhoneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The meters are static and outlive a test, so each one starts by setting them back.
    Main::giwakuArray = {Main::GIWAKU_DEFAULT_ZERL, Main::GIWAKU_DEFAULT_IMA};
    rt::RuntimeConfig config;
    auto owned = std::make_unique<rt::VirtualClock>();
    // The pointer is taken before the clock moves into the config; the runtime owns it from then
    // on, and frame uses this to advance it.
    clock = owned.get();
    config.clock = std::move(owned);
    config.openBrowser = false;
    // The process id in the path keeps test processes that run side by side out of each other's
    // saves.
    config.saveDir = ::testing::TempDir() + "/phone-" + std::to_string(::getpid());
    runtime = std::make_unique<rt::Runtime>(std::move(config));
    std::vector<std::string> errors;
    for (const char* file : {"phone.json", "sounds.json"})
      runtime->library().loadFile(std::string(VELTRANA_ASSETS) + "/library/" + file, errors);
    runtime->library().loadText(extraLibrary(), "test.json", errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    registerPhoneClasses(runtime->symbols());
    screen = rt::make<TestScreen>();
    runtime->stage().addChild(screen);
    screen->build();
  }
  void TearDown() override {
    // The screen's reference is dropped first, so that no display object outlives the runtime it
    // was made in.
    screen.reset();
    runtime.reset();
  }
  // Extra symbols for a derived fixture, loaded in SetUp after the game's own files and before the
  // screen is built.
  virtual const char* extraLibrary() const { return R"({"symbols": {}})"; }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      clock->advance(1000.0 / 30);
      runtime->tick();
    }
  }
  // A finger on the middle of the object, taken in the next frame; it must be what lies on top there.
  void tap(rt::DisplayObject* object) {
    // A failed assertion here leaves tap but not the calling test, which goes on without the
    // touch.
    ASSERT_NE(object, nullptr);
    const rt::Rect r = object->getBounds(nullptr);
    const rt::Point p{r.x + r.width / 2, r.y + r.height / 2};
    rt::DisplayObject* hit = runtime->stage().hitTarget(p);
    bool reached = false;
    // The hit is often a child of the object, so its parents are searched too; something else
    // lying on top fails the tap.
    for (rt::DisplayObject* o = hit; o; o = o->parent()) reached = reached || o == object;
    ASSERT_TRUE(reached) << "covered by " << (hit ? hit->name : std::string("nothing"));
    // Down and up are both queued before the one frame that takes them. Tests that count frames
    // must therefore count a tap as one.
    runtime->input().touchDown(p);
    runtime->input().touchUp(p);
    frame();
  }
  // Lists the sounds started since the last call and moves the mark on, so calling it and dropping
  // the result clears what came before.
  std::vector<std::string> soundsStarted() {
    std::vector<std::string> names;
    auto& audio = dynamic_cast<rt::RecordingAudioBackend&>(runtime->sound().backend());
    for (const auto& s : audio.startedSince(soundMark_)) names.push_back(s.name);
    soundMark_ = audio.startCount();
    return names;
  }

  Smapho& smapho() { return *screen->pop->smapho(); }
  LanePageTalk& talk(int c) { return *smapho().talkPage(c); }
  RePanel& panel(int c) { return *talk(c).rePanel(); }
  rt::DisplayObject* midoku(int c) { return smapho().homePage()->midokuMark(c); }
  static std::string textOf(rt::DisplayObjectContainer* bubble) {
    rt::TextField* t = LanePageTalk::bubbleText(bubble);
    // A bubble without a text field gives "?", so a comparison fails with something readable.
    return t ? t->text() : "?";
  }
  std::string kaihiText(int i) { return screen->kaihi->giwakuText(i)->text(); }

  // A message delivered as a page delivers it, the phone opened by its button and the open run played out.
  void deliver(int limeNo) {
    // The button is raised only when the popup's _set returns true.
    if (screen->setPhonePop(limeNo)) screen->setPhoneBtn();
  }
  void openPhone() {
    tap(screen->btn);
    frame(PhoneBtn::MOVE_CNT_MAX);
  }
  // The home page takes taps once the loading screen over it has played out.
  void openPhoneAndLoad() {
    openPhone();
    // The wait ends after 100 frames at most, so a loading screen that stays up can't hang the
    // test.
    for (int i = 0; i < 100 && smapho().loadingPage()->visible; ++i) frame();
  }

  std::unique_ptr<rt::Runtime> runtime;
  rt::VirtualClock* clock = nullptr;
  std::shared_ptr<TestScreen> screen;

 private:
  std::size_t soundMark_ = 0;
};

}  // namespace veltrana::testing
