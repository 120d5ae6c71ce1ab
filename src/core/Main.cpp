#include "core/Main.h"

#include <algorithm>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/Ad.h"
#include "common/AdAppJisha.h"
#include "common/AdZengamen.h"
#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/SaveCheck.h"
#include "core/GameScene.h"
#include "core/SectionPro.h"
#include "common/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/net/UrlEncode.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SharedObject.h"
#include "runtime/system/System.h"
#include "screens/TitleScene.h"
#include "services/Appjisha.h"
#include "services/InterAdMC.h"
#include "services/KxPushIOS.h"
#include "services/MyDB.h"
#include "services/Zengamen.h"

namespace veltrana {

namespace {

constexpr int kAnyCount = std::numeric_limits<int>::max();
constexpr int kMusicLoops = 30000;
constexpr int kRestartTrack = 99;
// Where each track starts (ms), every time round.
constexpr std::array<int, Main::MAIN_SOUND_NUM> kTrackOffsets = {50, 30, 100, 0, 0, 78, 50, 0, 0, 30, 100,
                                               0,  0,  30,  100, 100, 0, 0, 0, 30, 45};

struct IntKey {
  const char* key;
  int Main::*field;
  int lo;
  int hi;
};

// Read from any main save object.
constexpr IntKey kSettingKeys[] = {
    {"soundNgBGM", &Main::soundNgBGM, 0, 1},
    {"soundNgSE", &Main::soundNgSE, 0, 1},
    {"textSpeed", &Main::textSpeed, 0, 2},
};

// Read only from one that holds save data; all of them 0 after a data reset.
constexpr IntKey kMarkKeys[] = {
    {"opFlg", &Main::opFlg, 0, 1},
    {"gameStartFlg", &Main::gameStartFlg, 0, 1},
    {"tutoFlg", &Main::tutoFlg, 0, 1},
    {"dataReleaseFlg", &Main::dataReleaseFlg, 0, 1},
    {"firstEndPopFlg", &Main::firstEndPopFlg, 0, 1},
    {"reviewFlg", &Main::reviewFlg, 0, 1},
    {"sequenceNo", &Main::sequenceNo, 0, Main::SEQUENCE_NUM_MAX - 1},
};

// What every save of a game under way holds beside its save mark: a file with any of them holds save data,
// and one that lacks any of them cannot be taken as it stands.
constexpr const char* kSaveDataKeys[] = {"opFlg",          "gameStartFlg", "sequenceNo",     "sequenceArray",
                                         "badEndClearFlg", "endClearFlg",  "endReviewPopFlg"};

// Every key a snapshot is written with that matters to play.
constexpr const char* kSnapshotKeys[] = {"initFlg",     "chapterNo",    "sectionNo", "giwakuArray",
                                         "dicKeyArray", "dicStatArray", "itemArray"};

struct ArrayKey {
  const char* key;
  std::span<int> (*of)(Main&);
  int lo;
  int hi;
};

constexpr ArrayKey kRecordKeys[] = {
    {"sequenceArray", [](Main& m) { return std::span<int>(m.sequenceArray); }, -1, Main::SECTION_NUM - 1},
    {"badEndClearFlg", [](Main& m) { return std::span<int>(m.badEndClearFlg); }, 0, 1},
    {"endClearFlg", [](Main& m) { return std::span<int>(m.endClearFlg); }, 0, 1},
    {"endReviewPopFlg", [](Main& m) { return std::span<int>(m.endReviewPopFlg); }, 0, 1},
};

struct Level {
  rt::SoundTransform* level;
  double volume;  // while the effects are on
};

const Level kLevels[] = {
    {&Main::soundTransform30, 0.3},  {&Main::soundTransform50, 0.5},   {&Main::soundTransform70, 0.7},
    {&Main::soundTransform100, 1},   {&Main::soundTransform150, 1.5},  {&Main::soundTransform200, 2},
    {&Main::soundTransform250, 2.5}, {&Main::clickSoundTransform, 1},
};

void put(rt::SharedObject& so, std::string_view key, int value) { so.set(key, nlohmann::json(value)); }

void put(rt::SharedObject& so, std::string_view key, std::span<const int> values) {
  so.set(key, nlohmann::json(std::vector<int>(values.begin(), values.end())));
}

bool validStep(int step) { return step >= 0 && step < Main::SEQUENCE_NUM_MAX; }

// The last step that the route holds a section for, 0 for an empty route.
int lastRouteStep(std::span<const int> route) {
  for (int s = static_cast<int>(route.size()) - 1; s > 0; --s)
    if (route[static_cast<std::size_t>(s)] >= 0) return s;
  return 0;
}

// The flags and items as they stood, put back when a snapshot turns out unusable half-way through loading.
class HeldState {
 public:
  HeldState()
      : keys_(FlagManager::getInstance().dicKeyArray()),
        stats_(FlagManager::getInstance().dicStatArray()),
        items_(ItemManager::getInstance().itemArray()) {}
  void restore() const {
    FlagManager& flags = FlagManager::getInstance();
    flags.delAllObjStat();
    for (std::size_t i = 0; i < keys_.size(); ++i) flags.setObjStat(keys_[i], stats_[i]);
    ItemManager& items = ItemManager::getInstance();
    items.delAllItem();
    for (const int item : items_) items.addItem(item);
  }

 private:
  std::vector<std::string> keys_;
  std::vector<int> stats_;
  std::array<int, ItemManager::ITEM_PANEL_MAX> items_;
};

}  // namespace

// Each step relies on the ones before it: the settings come before any music, the push registrar and the
// wall before the first screen start, the save data before the title that shows it, the route step last.
Main::Main() : rt::MovieClip("Main") {
  auto& runtime = rt::Runtime::current();
  fps = runtime.stage().frameRate();
  runtime.system().hints.renderQuality = "low";
  runtime.system().hints.keepAwake = true;
  runtime.system().hints.gestureInput = true;
  listenLifeCycle();
  const auto screen = runtime.system().screenResolution();
  display = displayFor(screen.width, screen.height, runtime.system().os());
  tw_ins = 1;
  line_ins = 1;
  createAds();
  const bool saved = openMainData();
  SoundEffect::makeAll();
  soundSetBGM();
  soundSetSE();
  createPush();
  createAppJisha();
  if (!saved) createMainData();
  createGameData();
  createSaveNotice();
  listenIdle();
  if (!stepLost_.empty())
    resume(sequenceNo, stepLost_);
  else
    loadPlayData(sequenceNo);
  toTitle();
}

Main::~Main() = default;

// --- Save data

bool Main::openMainData() {
  mainSo_ = rt::Runtime::current().store().getLocal(appName);
  SaveCheck check(*mainSo_);
  for (const IntKey& k : kSettingKeys) this->*k.field = check.integer(k.key, k.lo, k.hi, this->*k.field);
  // Save data without its save mark is a damaged save, not a first start: it is kept, never written over.
  const auto holds = [&](const char* key) { return mainSo_->has(key); };
  if (!holds("initFlg") && std::any_of(std::begin(kSaveDataKeys), std::end(kSaveDataKeys), holds)) check.fail("initFlg");
  const bool saved = check.integer("initFlg", 1, kAnyCount, 0) >= 1;
  if (saved) {
    for (const char* key : kSaveDataKeys) check.require(key);
    for (const IntKey& k : kMarkKeys) this->*k.field = check.integer(k.key, k.lo, k.hi, this->*k.field);
    for (const ArrayKey& a : kRecordKeys) check.integers(a.key, a.of(*this), a.lo, a.hi);
    // A route entry that names no section of the story is a hole, as a value out of range is.
    for (int& sctNo : sequenceArray)
      if (sctNo >= 0 && SectionPro::getChapterNo(sctNo) < 0) {
        sctNo = -1;
        check.fail("sequenceArray");
      }
  }
  // A game under way is never sent back to its first step, nor past its route, for want of either.
  if (check.failed("sequenceNo")) {
    stepLost_ = "the step number could not be used, so the last step of the route was taken";
  } else if (sequenceNo > lastRouteStep(sequenceArray)) {
    stepLost_ = "the route could not be used up to the step stored, so the last step it holds was taken";
    check.fail("sequenceNo");
  }
  if (!stepLost_.empty()) sequenceNo = lastRouteStep(sequenceArray);
  if (const auto told = check.keepAside()) {
    reportSave(*told);
    writeBack(check);
  }
  return saved;
}

// The values that failed go back to storage as they now stand in memory, so the next start reads them clean.
// Without a usable save mark nothing the object held as save data counts, so all of that starts again.
void Main::writeBack(const SaveCheck& check) {
  const bool unmarked = check.failed("initFlg");
  if (unmarked) mainSo_->remove("initFlg");
  for (const IntKey& k : kSettingKeys)
    if (check.failed(k.key)) put(*mainSo_, k.key, this->*k.field);
  for (const IntKey& k : kMarkKeys)
    if (unmarked || check.failed(k.key)) put(*mainSo_, k.key, this->*k.field);
  for (const ArrayKey& a : kRecordKeys)
    if (unmarked || check.failed(a.key)) put(*mainSo_, a.key, a.of(*this));
  flushMain();
}

void Main::createMainData() {
  mainSo_ = rt::Runtime::current().store().getLocal(appName);
  put(*mainSo_, "initFlg", 1);
  put(*mainSo_, "opFlg", opFlg);
  put(*mainSo_, "gameStartFlg", gameStartFlg);
  put(*mainSo_, "sequenceNo", sequenceNo);
  for (const ArrayKey& a : kRecordKeys) put(*mainSo_, a.key, a.of(*this));
  flushMain();
}

// Only sections with a class of their own count: a library clip of that name alone is not a section.
void Main::createGameData() {
  auto& runtime = rt::Runtime::current();
  for (int n = 0; n < SECTION_NUM; ++n) {
    const std::string number = std::to_string(n);
    sectionSo_[static_cast<std::size_t>(n)] = runtime.symbols().registered("Section" + number)
                                                  ? runtime.store().getLocal(std::string(appName) + "sec" + number)
                                                  : nullptr;
  }
}

void Main::delAllGameData() {
  mainSo_->clear();
  for (rt::SharedObject* so : sectionSo_)
    if (so) so->clear();
  chapterNo = 0;
  sectionNo = -1;
  giwakuArray = {GIWAKU_DEFAULT_ZERL, GIWAKU_DEFAULT_IMA};
  FlagManager::getInstance().delAllObjStat();
  ItemManager::getInstance().delAllItem();
  textSpeed = 2;
  sequenceArray = emptyRoute();
  badEndClearFlg.fill(0);
  endClearFlg.fill(0);
  endReviewPopFlg.fill(0);
  for (const IntKey& k : kMarkKeys) this->*k.field = 0;
}

// The new snapshot first, then the step number and the route in one write of the main save object, so that
// a run ending between any two writes resumes at the step before or at the step saved. Snapshots a full disk
// held back are written again first; while storage lacks the snapshot of any step of the route, the stored
// route stays as it was, so that it never names a step it cannot resume.
bool Main::savePlayData(int step) {
  if (!validStep(step)) return false;
  sequenceArray[static_cast<std::size_t>(step)] = sectionNo;
  rt::Runtime::current().store().flushUnsaved();
  const bool saved = saveSectionData(sectionNo);
  if (!routeStored(step)) return false;
  putSequenceNo();
  put(*mainSo_, "sequenceArray", sequenceArray);
  mainSo_->flush();
  return saved;
}

bool Main::routeStored(int step) const {
  for (int s = 0; s <= step; ++s)
    if (const rt::SharedObject* so = sectionStore(sequenceArray[static_cast<std::size_t>(s)]); so && so->unsaved())
      return false;
  return true;
}

// Every write of the main save object also writes again what a full disk held back, so that one good save
// gets everything into storage.
void Main::flushMain() {
  rt::Runtime::current().store().flushUnsaved();
  mainSo_->flush();
}

bool Main::loadPlayData(int step) { return validStep(step) && resume(step, ""); }

// A step whose snapshot cannot be played on (a save cut short, a file set aside, a value out of range) gives
// way to the last step before it whose snapshot can; the step then resumed is said, and stored. When no step
// can be resumed, the step asked for starts its own section afresh, stored and said as well.
bool Main::resume(int step, std::string why) {
  for (int s = step; s >= 0; --s) {
    std::string problem;
    const Snapshot found = takeSnapshot(sequenceArray[static_cast<std::size_t>(s)], problem);
    if (found == Snapshot::taken) {
      sequenceNo = s;
      if (s != step) saveSequenceNo();
      if (s != step || !why.empty())
        reportSave("resumed at step " + std::to_string(s) + " (section " + std::to_string(sectionNo) + ")" +
                     (s != step ? " instead of step " + std::to_string(step) : "") + ": " + why);
      return true;
    }
    if (s == step && why.empty()) why = problem;
    else if (found == Snapshot::unusable) reportSave(problem);
  }
  sequenceNo = step;
  const int sctNo = sequenceArray[static_cast<std::size_t>(step)];
  if (!sectionStore(sctNo)) return false;
  startAfresh(sctNo);
  saveSectionData(sctNo);
  reportSave("resumed at step " + std::to_string(step) + " (section " + std::to_string(sctNo) +
             ") from the section's start: " + why);
  return true;
}

// What a section starts from when nothing saved for it can be played on: a new game's meters, flags and items.
void Main::startAfresh(int sctNo) {
  chapterNo = SectionPro::getChapterNo(sctNo);
  sectionNo = sctNo;
  modeFlg = 0;
  exp = 0;
  giwakuArray = {GIWAKU_DEFAULT_ZERL, GIWAKU_DEFAULT_IMA};
  FlagManager::getInstance().delAllObjStat();
  ItemManager::getInstance().delAllItem();
}

// A replay writes nothing: a snapshot it cannot play on leaves it playing its own section afresh.
bool Main::loadSectionData(int sctNo) {
  if (!sectionStore(sctNo)) return false;
  std::string why;
  const Snapshot found = takeSnapshot(sctNo, why);
  if (found == Snapshot::unusable) reportSave(why + "; section " + std::to_string(sctNo) + " is replayed afresh");
  if (found != Snapshot::taken) startAfresh(sctNo);
  return true;
}

// The one place that tells of a saved game resumed otherwise than saved: once, on stderr, as the store tells
// of a file it sets aside.
void Main::reportSave(const std::string& message) { std::cerr << "save: " << message << '\n'; }

// All of it or nothing: the section's own number and chapter, meters in range, flags with values the story
// gives them, items that can be held. An unusable one is kept aside and emptied, so it is said only once.
Main::Snapshot Main::takeSnapshot(int sctNo, std::string& why) {
  rt::SharedObject* so = sectionStore(sctNo);
  if (!so || so->keys().empty() || so->number("sectionNo") == -1) {
    why = (so ? so->file() : "section " + std::to_string(sctNo)) + " holds no step saved whole";
    return Snapshot::none;
  }
  SaveCheck check(*so);
  for (const char* key : kSnapshotKeys) check.require(key);
  check.integer("initFlg", 1, kAnyCount, 0);
  const int chapter = SectionPro::getChapterNo(sctNo);
  check.integer("chapterNo", chapter, chapter, 0);
  check.integer("sectionNo", sctNo, sctNo, 0);
  const int mode = check.integer("modeFlg", 0, kAnyCount, 0);
  const int expRead = check.integer("exp", 0, kAnyCount, 0);
  std::array<int, 2> meters = giwakuArray;
  check.integers("giwakuArray", meters, GIWAKU_MIN, GIWAKU_MAX);
  const HeldState held;
  std::vector<std::string> unusable;
  if (!FlagManager::getInstance().loadFlag(*so, &unusable))
    for (const std::string& u : unusable) check.fail(u);
  if (!ItemManager::getInstance().loadItem(*so)) check.fail("itemArray");
  if (auto told = check.keepAside()) {
    held.restore();
    so->clear();
    why = std::move(*told);
    return Snapshot::unusable;
  }
  chapterNo = chapter;
  sectionNo = sctNo;
  modeFlg = mode;
  exp = expRead;
  giwakuArray = meters;
  return Snapshot::taken;
}

rt::SharedObject* Main::sectionStore(int sctNo) const {
  return sctNo >= 0 && sctNo < SECTION_NUM ? sectionSo_[static_cast<std::size_t>(sctNo)] : nullptr;
}

bool Main::saveSectionData(int sctNo) {
  rt::SharedObject* so = sectionStore(sctNo);
  if (!so) return false;
  put(*so, "chapterNo", chapterNo);
  put(*so, "sectionNo", sectionNo);
  put(*so, "modeFlg", modeFlg);
  put(*so, "exp", exp);
  put(*so, "giwakuArray", giwakuArray);
  FlagManager::getInstance().putFlag(*so);
  ItemManager::getInstance().putItem(*so);
  put(*so, "initFlg", 1);
  return so->flush();
}

void Main::advanceSequenceNo() { sequenceNo = std::min(sequenceNo + 1, SEQUENCE_NUM_MAX - 1); }

void Main::putSequenceNo() {
  sequenceNo = std::clamp(sequenceNo, 0, SEQUENCE_NUM_MAX - 1);
  put(*mainSo_, "sequenceNo", sequenceNo);
}

void Main::saveSequenceNo() {
  putSequenceNo();
  flushMain();
}

bool Main::markRecord(const char* key, std::span<int> record, int n) {
  if (n < 0 || n >= static_cast<int>(record.size()) || record[static_cast<std::size_t>(n)] == 1) return false;
  record[static_cast<std::size_t>(n)] = 1;
  put(*mainSo_, key, record);
  flushMain();
  return true;
}

bool Main::saveBadEndClear(int badEndNo) { return markRecord("badEndClearFlg", badEndClearFlg, badEndNo); }

bool Main::saveEndClear(int endNo) { return markRecord("endClearFlg", endClearFlg, endNo); }

bool Main::saveEndReviewFlg(int endNo) { return markRecord("endReviewPopFlg", endReviewPopFlg, endNo); }

void Main::saveInt(const char* key, int value) {
  put(*mainSo_, key, value);
  flushMain();
}

void Main::saveTutoFlg() { saveInt("tutoFlg", tutoFlg); }

void Main::saveDataReleaseFlg() { saveInt("dataReleaseFlg", dataReleaseFlg); }

void Main::saveFirstEndPopFlg() { saveInt("firstEndPopFlg", firstEndPopFlg); }

void Main::setTextSpeed() { saveInt("textSpeed", textSpeed); }

void Main::setLastAppData(long long seconds) { mainSo_->set("lastAppData", nlohmann::json(seconds)); }

void Main::addGiwaku(int charaNo, int tsuikaGiwaku) {
  if (charaNo < 0 || charaNo >= static_cast<int>(giwakuArray.size())) return;
  int& meter = giwakuArray[static_cast<std::size_t>(charaNo)];
  meter = static_cast<int>(std::clamp(static_cast<long long>(meter) + tsuikaGiwaku,
                                      static_cast<long long>(GIWAKU_MIN), static_cast<long long>(GIWAKU_MAX)));
}

// --- Music and effects

void Main::setMainSound(int trackNo) {
  if (trackNo == mainSoundFlg) return;
  if (trackNo != kRestartTrack) mainSoundFlg = trackNo;
  if (mainChannel) mainChannel->stop();
  mainChannel.reset();
  if (mainSoundFlg < 1 || mainSoundFlg > MAIN_SOUND_NUM) return;
  const auto index = static_cast<std::size_t>(mainSoundFlg - 1);
  auto& sound = mainSounds_[index];
  if (!sound) sound.emplace("Main" + std::to_string(mainSoundFlg) + "Sound");
  mainChannel = sound->play(kTrackOffsets[index], kMusicLoops, mainTransform);
}

void Main::setMusicVolume(double volume) {
  mainTransform.volume = volume;
  if (mainChannel) mainChannel->setSoundTransform(mainTransform);
}

void Main::setLevels(bool on) {
  for (const Level& l : kLevels) l.level->volume = on ? l.volume : 0;
}

void Main::soundSetBGM(int chudan) {
  setMusicVolume(soundNgBGM == 0 && chudan == 0 ? MAIN_VOLUME_STD : 0);
  saveInt("soundNgBGM", soundNgBGM);
}

void Main::soundSetSE(int chudan) {
  setLevels(soundNgSE == 0 && chudan == 0);
  saveInt("soundNgSE", soundNgSE);
}

void Main::soundOffNoSave() {
  setLevels(false);
  setMusicVolume(0);
}

void Main::soundOnNoSave() {
  setLevels(soundNgSE == 0);
  setMusicVolume(soundNgBGM == 0 ? MAIN_VOLUME_STD : 0);
}

// --- Application shell

namespace {

constexpr int kHidden = -1000;

struct Slot {
  std::shared_ptr<Ad> Main::*field;
  int adNo;
  const char* page;
};

// Every slot's page lies on the app server under /ad/veltrana/, in the ads' own scheme.
std::string adAddress(const std::string& page) {
  return "httpad://" + rt::Runtime::current().system().appServer() + "/ad/veltrana/" + page;
}

// The review and share pages lie on the app server; with none set there is nothing to open.
void openAppPage(const std::string& pathAndQuery) {
  const std::string& server = rt::Runtime::current().system().appServer();
  if (!server.empty()) MyUtil::webOpen("http://" + server + pathAndQuery);
}

const std::string kIds = "app_id=" + std::to_string(Main::appID) + "&v_no=" + std::string(Main::vNo);

long long nowSeconds() { return static_cast<long long>(rt::Runtime::current().clock().now() / 1000); }

// Where the frame clips around the ads lie on each screen.
constexpr const char* kTitleWakuPlaces[] = {"data_pop", "setting_pop"};
constexpr const char* kGameWakuPlaces[] = {"", "setting_pop", "log_pop", "phone_pop.smapho.home_page",
                                           "badEnd_pop._in", "continue_pop", "kaihi_pop"};

rt::DisplayObjectContainer* place(rt::DisplayObjectContainer* at, std::string_view path) {
  while (at && !path.empty()) {
    const auto dot = path.find('.');
    rt::DisplayObject* next = at->getChildByName(path.substr(0, dot));
    at = next ? next->asContainer() : nullptr;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return at;
}

}  // namespace

Main::Display Main::display;

Main::Display Main::displayFor(int screenWidth, int screenHeight, std::string_view os) {
  Display d;
  if (screenWidth > 0 && screenHeight > 0 && os.find("Windows") == std::string_view::npos) {
    const double ratio = static_cast<double>(screenHeight) / screenWidth;
    const double stageRatio = static_cast<double>(stageHeight) / stageWidth;
    if (ratio < stageRatio)
      d.displayWidth = static_cast<int>(static_cast<double>(screenWidth) / screenHeight * stageHeight);
    else if (ratio > stageRatio)
      d.displayHeight = static_cast<int>(static_cast<double>(screenHeight) / screenWidth * stageWidth);
  }
  d.stdX = (stageWidth - d.displayWidth) / 2;
  d.stdY = (stageHeight - d.displayHeight) / 2;
  return d;
}

void Main::listenLifeCycle() {
  rt::EventDispatcher& app = rt::Runtime::current().system().application();
  app.addEventListener(rt::Event::ACTIVATE, this, &Main::_onActivate);
  app.addEventListener(rt::Event::DEACTIVATE, this, &Main::_onDeactivateHandler);
  app.addEventListener(rt::Event::EXITING, this, &Main::_exitHandler);
}

void Main::createAds() {
  auto& runtime = rt::Runtime::current();
  rt::Stage& stage = runtime.stage();
  ad_zengamen = rt::make<Zengamen>(*this, stage, runtime.system().appServer(), appID, vNo);
  auto slot = [&](int adNo, const std::string& page) { return std::make_shared<Ad>(*this, stage, adAddress(page), adNo); };
  ad_300_250 = slot(AD_300_250, "veltrana_600_500.php?" + kIds + "&width=300&bgcolor=000000");
  ad_300_250->_set(kHidden, kHidden, 300, 250, 60);
  ad_450_375 = slot(AD_450_375, "veltrana_600_500.php?" + kIds + "&width=450&bgcolor=000000");
  ad_450_375->_set(kHidden, kHidden, 450, 375, 60);
  ad_fotter = slot(AD_FOTTER, "veltrana_fotter.php?" + kIds + "&bgcolor=000000");
  ad_fotter->_setDisplayFotter(40);
  const std::string icon = "veltrana_icon.php?app_id=" + std::to_string(appID) + "&icon_no=1&v_no=" + std::string(vNo) + "&width=80";
  ad_icon1 = slot(AD_ICON1, icon + "&bgcolor=464443");
  ad_icon2 = slot(AD_ICON2, icon + "&bgcolor=000000");
  ad_icon1->_set(kHidden, kHidden, 80, 80, 40);
  ad_icon2->_set(kHidden, kHidden, 80, 80, 40);
  ad_feed1 = slot(AD_FEED1, "veltrana_feed.php?app_id=" + std::to_string(appID) +
                                "&feed_no=1&all_width=420&icon_width=100&textcolor=000000&bgcolor=FFFFFF&v_no=" + std::string(vNo));
  ad_feed1->_set(kHidden, kHidden, 460, 100, 40);
  interAdMC = rt::make<InterAdMC>(*this, adAddress("veltrana_600_500.php?" + kIds));
}

void Main::createPush() {
  auto& system = rt::Runtime::current().system();
  if (!system.isIOS()) return;
  system.hints.ambientAudio = true;
  kxPush = std::make_shared<KxPushIOS>(std::string(push_app_id), std::string(push_client_id), system.pushServer(), *mainSo_);
}

void Main::createAppJisha() {
  auto& runtime = rt::Runtime::current();
  auto& symbols = runtime.symbols();
  ad_appJisha = rt::make<Appjisha>(*this, runtime.stage(), runtime.system().appServer(), appID, vNo, 1,
                                   symbols.create("JishaH"), symbols.create("JishaC"), symbols.create("JishaM"));
}

void Main::listenIdle() {
  if (!idleListeners_.empty()) return;
  idleListeners_ = {
      {rt::Event::ENTER_FRAME, addEventListener(rt::Event::ENTER_FRAME, this, &Main::play_loop)},
      {rt::MouseEvent::MOUSE_MOVE, addEventListener(rt::MouseEvent::MOUSE_MOVE, this, &Main::_stageMouse)},
      {rt::MouseEvent::MOUSE_DOWN, addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &Main::_stageMouse)},
  };
}

void Main::unlistenIdle() {
  for (const auto& [type, id] : idleListeners_) removeEventListener(id);
  idleListeners_.clear();
}

// --- Screens

// A save that failed is told in the window, not only on stderr: the player may be about to quit. A library
// without the notice starts all the same, with an empty clip in its place, as for any symbol it lacks.
void Main::createSaveNotice() {
  std::shared_ptr<rt::DisplayObject> notice = rt::Runtime::current().symbols().create("SaveNotice");
  if (!notice) notice = rt::make<rt::MovieClip>();
  notice->name = "save_notice";
  notice->x = 20;
  notice->y = 8;
  notice->visible = false;
  notice->mouseEnabled = false;
  saveNotice_ = addChild(std::move(notice));
}

void Main::showUnsaved() { saveNotice_->visible = rt::Runtime::current().store().unsaved(); }

// Screens go under the save notice.
void Main::addScene(std::shared_ptr<rt::DisplayObject> scene) { addChildAt(std::move(scene), getChildIndex(saveNotice_)); }

void Main::setRate(int rate) {
  rt::Runtime::current().stage().setFrameRate(rate);
  fps = rate;
}

void Main::toTitle() {
  setRate(TITLE_FRAME_RATE);
  sceneDel();
  auto title = rt::make<TitleScene>(*this, chapterNo);
  title->name = "title";
  titleScene = title.get();
  addScene(std::move(title));
  armProbe();
}

void Main::toGame() {
  if (gameStartFlg == 1 && savedInt("gameStartFlg") == 0) saveInt("gameStartFlg", gameStartFlg);
  setRate(FRAME_RATE);
  sceneDel();
  auto game = rt::make<GameScene>(*this, GameScene::PLAY_MODE_STORY, this);
  game->name = "game";
  gameScene = game.get();
  addScene(std::move(game));
  armProbe();
}

void Main::toGame2() {
  setRate(FRAME_RATE);
  auto game = rt::make<GameScene>(*this, GameScene::PLAY_MODE_REPLAY, this);
  game->name = "game";
  gameScene = game.get();
  addScene(std::move(game));
  armProbe();
  if (titleScene) titleScene->visible = false;
}

// The title was never stopped under the replay, so no probe runs.
void Main::delGame2() {
  if (gameScene) {
    GameScene* game = std::exchange(gameScene, nullptr);
    auto keep = removeChild(game);
    game->_remove();
  }
  if (titleScene) {
    titleScene->visible = true;
    titleScene->_restart();
  }
}

void Main::sceneDel() {
  if (titleScene) {
    TitleScene* title = std::exchange(titleScene, nullptr);
    auto keep = removeChild(title);
    title->_remove();
  }
  if (gameScene) {
    GameScene* game = std::exchange(gameScene, nullptr);
    auto keep = removeChild(game);
    game->_remove();
  }
  closeOwnAds();
}

// Without a word to the shell: these are closed, not answered.
void Main::closeOwnAds() {
  if (ad_jisha_zengamen_check()) {
    ad_zengamen->adZengamen->_stop();
    ad_zengamen->x = ad_zengamen->y = AdClip::PARKED;
  }
  if (ad_jisha_wall_check()) {
    ad_appJisha->adZengamen->_stop();
    ad_appJisha->x = ad_appJisha->y = AdClip::PARKED;
  }
}

void Main::armProbe() {
  fpsCnt = 0;
  fpsCheckTime = rt::Runtime::current().clock().sinceStart();
  fpsArmTime_ = fpsCheckTime;
  if (fpsListener_ == 0) fpsListener_ = addEventListener(rt::Event::ENTER_FRAME, this, &Main::fpsCheck);
}

void Main::fpsCheck() {
  ++fpsCnt;
  if (fpsCnt < fps / 2.0 * 0.6) return;
  const double now = rt::Runtime::current().clock().sinceStart();
  if (now - fpsCheckTime > FPS_WINDOW_MS && now - fpsArmTime_ < FPS_GIVE_UP_MS) {
    fpsCnt = 0;
    fpsCheckTime = now;
    return;
  }
  removeEventListener(std::exchange(fpsListener_, 0));
  startScreen();
  fpsOkFlg = 1;
}

void Main::startScreen() {
  if (gameScene)
    gameScene->_start();
  else if (titleScene)
    titleScene->_start();
  else
    return;
  pushStep();
  installStep();
}

int Main::savedInt(std::string_view key) const {
  const auto value = mainSo_->number(key);
  return value ? static_cast<int>(*value) : 0;
}

void Main::pushStep() {
  if ((savedInt("pushComp") == 0 && savedInt("pushYes") == 1) || savedInt("pushFirst") == 0) {
    saveInt("pushFirst", 1);
    if (kxPush) kxPush->_regist();
  }
  ++infoDialogFlg;
}

void Main::installStep() {
  if (savedInt("install") != 0) return;
  auto& system = rt::Runtime::current().system();
  MyDB::_install(system.appServer(), appName, *mainSo_, system.isIOS() ? 1 : 2);
}

// --- Ads

bool Main::sinsaCheck() {
  if (checkOKFlg == 1) return true;
  if (!ad_fotter || !ad_fotter->ready()) return false;
  checkOKFlg = 1;
  return true;
}

Ad* Main::adOf(int adNo) const {
  static constexpr std::shared_ptr<Ad> Main::*kSlots[] = {nullptr, &Main::ad_icon1, &Main::ad_icon2, &Main::ad_feed1,
                                                         &Main::ad_fotter, &Main::ad_450_375, &Main::ad_300_250};
  if (adNo < 1 || adNo > AD_300_250) return nullptr;
  return (this->*kSlots[adNo]).get();
}

void Main::setAd(int adNo, double x, double y, double width, double height, int reloadSec) {
  if (Ad* ad = adOf(adNo))
    ad->_set(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height), reloadSec);
}

void Main::startAd(int adNo) {
  if (Ad* ad = adOf(adNo)) ad->_start();
}

void Main::stopAd(int adNo) {
  if (Ad* ad = adOf(adNo)) ad->_stop();
}

void Main::showWaku(int AdNo, bool shown) {
  const std::string waku = "waku" + std::to_string(AdNo);
  auto mark = [&](rt::DisplayObjectContainer* screen, std::span<const char* const> places) {
    for (const char* path : places)
      if (rt::DisplayObjectContainer* at = place(screen, path))
        if (rt::DisplayObject* clip = at->getChildByName(waku)) clip->visible = shown;
  };
  if (titleScene) mark(titleScene, kTitleWakuPlaces);
  if (gameScene) mark(gameScene, kGameWakuPlaces);
}

void Main::callBackAdOK(int AdNo) { showWaku(AdNo, true); }

void Main::callBackAdNG(int AdNo) { showWaku(AdNo, false); }

// --- Review and share pages

void Main::_review() {
  clickSound.play(clickSoundTransform);
  openAppPage("/api_v1/review.php?app_id=" + std::to_string(appID));
  upReviewFlg();
}

void Main::upReviewFlg() {
  reviewFlg = 1;
  saveInt("reviewFlg", reviewFlg);
}

void Main::_tw(const std::string& in_msg) {
  openAppPage("/api_v1/tw_ver2.php?app_id=" + std::to_string(appID) + "&tw_ins=" + std::to_string(tw_ins) +
              "&in_msg=" + rt::urlEncode(in_msg));
}

void Main::_line(const std::string& in_msg) {
  openAppPage("/api_v1/line.php?app_id=" + std::to_string(appID) + "&line_ins=" + std::to_string(line_ins) +
              "&in_msg=" + rt::urlEncode(in_msg));
}

// --- Idle time

void Main::play_loop() {
  showUnsaved();
  if (fpsOkFlg == 0) return;
  if (ad_jisha_wall_check() || ad_jisha_zengamen_check() || houchiFlg == 1) return;
  if (houchiFrame < HOUCHI_FRAME_MAX) {
    if (!ad_inter_check()) ++houchiFrame;
    return;
  }
  if (!sinsaCheck()) return;
  if (gameScene && gameScene->isActiveAdPop()) return;
  houchiFrame = 0;
  houchiFlg = 1;
  if (interAdMC->_start(1)) soundOffNoSave();
}

void Main::_stageMouse() {
  houchiFrame = 0;
  houchiFlg = 0;
}

void Main::call_back_stopInterAd(int /*modeNo*/) {
  soundOnNoSave();
  houchiFrame = 0;
  houchiFlg = 1;
}

// --- Background

void Main::_onDeactivateHandler() {
  if (chudanFlg == 1) return;
  chudanFlg = 1;
  ad_chudan_all();
  soundSetBGM(1);
  soundSetSE(1);
  unlistenIdle();
  auto& stage = rt::Runtime::current().stage();
  fps = stage.frameRate();
  stage.setFrameRate(0);
  setLastAppData(nowSeconds());
}

void Main::_onActivate() {
  if (chudanFlg == 0) return;
  chudanFlg = 0;
  auto& runtime = rt::Runtime::current();
  runtime.stage().setFrameRate(fps);
  if (runtime.system().isIOS()) runtime.system().hints.ambientAudio = true;
  soundSetBGM();
  soundSetSE();
  setMainSound(kRestartTrack);
  listenIdle();
  if (returnedLate()) {
    infoDialogFlg = 0;
    closeOwnAds();
    toTitle();
    return;
  }
  if (ad_jisha_wall_check() || ad_jisha_zengamen_check() || ad_inter_check()) return;
  ad_active_all();
  if (gameScene && gameScene->isActiveAdPop()) return;
  interAdMC->_start(0);
}

bool Main::returnedLate() const {
  const auto last = mainSo_->number("lastAppData");
  return last && *last != 0 && nowSeconds() - static_cast<long long>(*last) >= RETURN_LIMIT_SEC;
}

// Every write but the background time went to storage at once; that one goes now.
void Main::_exitHandler() {
  unlistenIdle();
  flushMain();
  rt::Runtime::current().system().exit();
}

// --- Full-screen ads and the banners

bool Main::ad_jisha_wall_check() const { return ad_appJisha && ad_appJisha->adZengamen->StartFlg == 1; }

bool Main::ad_jisha_zengamen_check() const { return ad_zengamen && ad_zengamen->adZengamen->StartFlg == 1; }

bool Main::ad_inter_check() const { return interAdMC && interAdMC->dispFlg == 1; }

void Main::ad_chudan_all() {
  for (Ad* ad : {ad_300_250.get(), ad_450_375.get(), ad_fotter.get(), ad_icon1.get(), ad_icon2.get(), ad_feed1.get()})
    ad->_chudan();
}

void Main::ad_active_all() {
  if (ad_jisha_zengamen_check() || ad_jisha_wall_check()) return;
  interAdMC->_stop();
  for (Ad* ad : {ad_450_375.get(), ad_300_250.get(), ad_fotter.get(), ad_icon1.get(), ad_icon2.get(), ad_feed1.get()})
    ad->_onActive();
}

void Main::call_zengamen_ok() {
  interAdMC->_stop();
  ad_chudan_all();
}

void Main::call_zengamen_ng() {
  interAdMC->_stop();
  ad_active_all();
}

void Main::call_zengamen_stop(int /*flg*/) {
  if (!ad_inter_check()) ad_active_all();
}

void Main::call_appJisha_start() {
  interAdMC->_stop();
  ad_chudan_all();
}

void Main::call_appJisha_stop(int /*flg*/) {
  if (!ad_inter_check()) ad_active_all();
}

}  // namespace veltrana
