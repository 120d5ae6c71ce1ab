#include "core/Main.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/FlagManager.h"
#include "core/ItemManager.h"
#include "core/SaveCheck.h"
#include "core/SectionPro.h"
#include "runtime/Runtime.h"
#include "runtime/store/LocalStore.h"
#include "runtime/store/SharedObject.h"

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

// A snapshot that was never written reads as not written; one whose mark is unusable is kept aside first,
// since it is about to be emptied.
bool snapshotWritten(rt::SharedObject& so) {
  SaveCheck check(so);
  const bool written = check.integer("initFlg", 1, kAnyCount, 0) >= 1;
  check.keepAside();
  return written;
}

}  // namespace

Main::Main() : rt::MovieClip("Main") {
  const bool saved = openMainData();
  SoundEffect::makeAll();
  soundSetBGM();
  soundSetSE();
  if (!saved) createMainData();
  createGameData();
  loadPlayData(sequenceNo);
}

// --- Save data

bool Main::openMainData() {
  mainSo_ = rt::Runtime::current().store().getLocal(appName);
  SaveCheck check(*mainSo_);
  for (const IntKey& k : kSettingKeys) this->*k.field = check.integer(k.key, k.lo, k.hi, this->*k.field);
  const bool saved = check.integer("initFlg", 1, kAnyCount, 0) >= 1;
  if (saved) {
    for (const IntKey& k : kMarkKeys) this->*k.field = check.integer(k.key, k.lo, k.hi, this->*k.field);
    for (const ArrayKey& a : kRecordKeys) check.integers(a.key, a.of(*this), a.lo, a.hi);
  }
  if (check.keepAside()) writeBack(check);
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
  mainSo_->flush();
}

void Main::createMainData() {
  mainSo_ = rt::Runtime::current().store().getLocal(appName);
  put(*mainSo_, "initFlg", 1);
  put(*mainSo_, "opFlg", opFlg);
  put(*mainSo_, "gameStartFlg", gameStartFlg);
  put(*mainSo_, "sequenceNo", sequenceNo);
  for (const ArrayKey& a : kRecordKeys) put(*mainSo_, a.key, a.of(*this));
  mainSo_->flush();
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

bool Main::savePlayData(int step) {
  if (!validStep(step)) return false;
  sequenceArray[static_cast<std::size_t>(step)] = sectionNo;
  put(*mainSo_, "sequenceArray", sequenceArray);
  mainSo_->flush();
  return saveSectionData(sectionNo);
}

bool Main::loadPlayData(int step) {
  if (!validStep(step)) return false;
  sequenceNo = step;
  return loadSectionData(sequenceArray[static_cast<std::size_t>(step)]);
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
  FlagManager::getInstance().saveFlag(*so);
  ItemManager::getInstance().saveItem(*so);
  put(*so, "initFlg", 1);
  so->flush();
  return true;
}

bool Main::loadSectionData(int sctNo) {
  rt::SharedObject* so = sectionStore(sctNo);
  if (!so) return false;
  if (!snapshotWritten(*so)) {
    clearSectionData(sctNo);
    saveSectionData(sctNo);
  }
  // A value that fails its test leaves its field as it was.
  SaveCheck check(*so);
  chapterNo = check.integer("chapterNo", 0, SectionPro::CHAPTER_NUM - 1, chapterNo);
  sectionNo = check.integer("sectionNo", -1, SECTION_NUM - 1, sectionNo);
  modeFlg = check.integer("modeFlg", 0, kAnyCount, modeFlg);
  exp = check.integer("exp", 0, kAnyCount, exp);
  check.integers("giwakuArray", giwakuArray, GIWAKU_MIN, GIWAKU_MAX);
  if (!FlagManager::getInstance().loadFlag(*so)) check.fail("dicKeyArray/dicStatArray");
  if (!ItemManager::getInstance().loadItem(*so)) check.fail("itemArray");
  if (check.keepAside()) saveSectionData(sctNo);
  return true;
}

bool Main::clearSectionData(int sctNo) {
  rt::SharedObject* so = sectionStore(sctNo);
  if (!so) return false;
  so->clear();
  chapterNo = 0;
  sectionNo = -1;
  put(*so, "chapterNo", 0);
  put(*so, "sectionNo", -1);
  put(*so, "modeFlg", 0);
  put(*so, "exp", 0);
  put(*so, "giwakuArray", std::array<int, 2>{GIWAKU_DEFAULT_ZERL, GIWAKU_DEFAULT_IMA});
  FlagManager::getInstance().initSoData(*so);
  ItemManager::getInstance().initSoData(*so);
  put(*so, "initFlg", 1);
  so->flush();
  return true;
}

void Main::advanceSequenceNo() { sequenceNo = std::min(sequenceNo + 1, SEQUENCE_NUM_MAX - 1); }

void Main::saveSequenceNo() {
  sequenceNo = std::clamp(sequenceNo, 0, SEQUENCE_NUM_MAX - 1);
  saveInt("sequenceNo", sequenceNo);
}

bool Main::markRecord(const char* key, std::span<int> record, int n) {
  if (n < 0 || n >= static_cast<int>(record.size()) || record[static_cast<std::size_t>(n)] == 1) return false;
  record[static_cast<std::size_t>(n)] = 1;
  put(*mainSo_, key, record);
  mainSo_->flush();
  return true;
}

bool Main::saveBadEndClear(int badEndNo) { return markRecord("badEndClearFlg", badEndClearFlg, badEndNo); }

bool Main::saveEndClear(int endNo) { return markRecord("endClearFlg", endClearFlg, endNo); }

bool Main::saveEndReviewFlg(int endNo) { return markRecord("endReviewPopFlg", endReviewPopFlg, endNo); }

void Main::saveInt(const char* key, int value) {
  put(*mainSo_, key, value);
  mainSo_->flush();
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

}  // namespace veltrana
