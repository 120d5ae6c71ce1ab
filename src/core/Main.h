#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/AdHost.h"
#include "core/GameShell.h"
#include "runtime/display/MovieClip.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundChannel.h"
#include "runtime/sound/SoundTransform.h"
#include "core/EndPro.h"
#include "core/SoundEffect.h"

namespace rt {
class SharedObject;
}

namespace veltrana {

class Ad;
class Appjisha;
class GameScene;
class InterAdMC;
class KxPushIOS;
class SaveCheck;
class TitleScene;
class Zengamen;

// The application's root clip over the library symbol "Main". It lives for the whole run and holds the
// game state: the save data (one main save object and one snapshot per section), the route of the
// playthrough, the suspicion meters, the music and the shared sound effects and volume levels.
// Callers set a field first and then call the operation that stores it (textSpeed, then setTextSpeed()).
// As the application shell it starts the run, switches between the title and the play screen, owns the
// ads and answers for the idle time and the trips to the background.
class Main : public rt::MovieClip, public GameShell, public AdHost {
 public:
  // --- Configuration, fixed for the run
  static constexpr int FRAME_RATE = 30;
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 960;
  static constexpr int SCENE_TITLE = 0;
  static constexpr int SCENE_GAME = 1;
  static constexpr int SCENE_GAME2 = 2;
  static constexpr int appID = 77;
  static constexpr std::string_view vNo = "1.0.0";
  // Name of the main save object and prefix of the section snapshots.
  static constexpr std::string_view appName = "veltrana";
  static constexpr std::string_view push_app_id = "qv-veltrana";
  static constexpr std::string_view push_client_id = "1";

  static constexpr int SEQUENCE_NUM_MAX = 125;
  static constexpr int SECTION_NUM = 1500;
  static constexpr int GIWAKU_MIN = 0;
  static constexpr int GIWAKU_MAX = 100;
  static constexpr int GIWAKU_DEFAULT_ZERL = 20;
  static constexpr int GIWAKU_DEFAULT_IMA = 0;
  static constexpr double MAIN_VOLUME_STD = 0.7;
  // Tracks 1 to 21.
  static constexpr int MAIN_SOUND_NUM = 21;

  static constexpr int TITLE_FRAME_RATE = 24;
  static constexpr int HOUCHI_FRAME_MAX = FRAME_RATE * 60;
  // Seconds away after which a return opens a new title.
  static constexpr int RETURN_LIMIT_SEC = 60 * 15;
  // The frame-rate probe: a window of 500 ms; a screen whose probe never passes is started after 3 s.
  static constexpr double FPS_WINDOW_MS = 500;
  static constexpr double FPS_GIVE_UP_MS = 3000;
  static constexpr int TITLE_TRACK = 21;

  // The part of the stage the screen shows, and half the difference to the stage in each direction.
  struct Display {
    int displayWidth = stageWidth;
    int displayHeight = stageHeight;
    int stdX = 0;
    int stdY = 0;
  };
  static Display displayFor(int screenWidth, int screenHeight, std::string_view os);

  Main();
  ~Main() override;

  // --- Application shell
  static Display display;
  int tw_ins = 0;
  int line_ins = 0;
  // The nominal frame rate of the screen in use.
  int fps = TITLE_FRAME_RATE;
  int fpsCnt = 0;
  double fpsCheckTime = 0;
  int fpsOkFlg = 0;
  int checkOKFlg = 0;
  int infoDialogFlg = 0;
  int houchiFrame = 0;
  int houchiFlg = 0;
  int chudanFlg = 0;
  TitleScene* titleScene = nullptr;
  GameScene* gameScene = nullptr;

  std::shared_ptr<Ad> ad_300_250;
  std::shared_ptr<Ad> ad_450_375;
  std::shared_ptr<Ad> ad_fotter;
  std::shared_ptr<Ad> ad_icon1;
  std::shared_ptr<Ad> ad_icon2;
  std::shared_ptr<Ad> ad_feed1;
  std::shared_ptr<InterAdMC> interAdMC;
  std::shared_ptr<Zengamen> ad_zengamen;
  std::shared_ptr<Appjisha> ad_appJisha;
  // iOS only.
  std::shared_ptr<KxPushIOS> kxPush;

  void toTitle() override;
  void toGame() override;
  void toGame2();
  void delGame2() override;
  void sceneDel();
  void fpsCheck();
  bool sinsaCheck() override;
  void _review() override;
  void _tw(const std::string& in_msg) override;
  void _line(const std::string& in_msg) override;

  int stdY() const override { return display.stdY; }
  void setAd(int adNo, double x, double y, double width, double height, int reloadSec) override;
  void startAd(int adNo) override;
  void stopAd(int adNo) override;
  // The banner slot of that number, or nullptr.
  Ad* adOf(int adNo) const;

  // --- Idle time, background and the full-screen ads
  void play_loop();
  void _stageMouse();
  void _onDeactivateHandler();
  void _onActivate();
  void _exitHandler();
  bool ad_jisha_wall_check() const;
  bool ad_jisha_zengamen_check() const;
  bool ad_inter_check() const;
  void call_appJisha_start();

  // --- What the ads call
  void callBackAdOK(int AdNo) override;
  void callBackAdNG(int AdNo) override;
  void call_zengamen_ok() override;
  void call_zengamen_ng() override;
  void call_zengamen_stop(int flg) override;
  void call_appJisha_stop(int flg) override;
  void ad_chudan_all() override;
  void ad_active_all() override;
  void call_back_stopInterAd(int modeNo) override;
  int adChudanFlg() const override { return chudanFlg; }
  Appjisha* adAppJisha() override { return ad_appJisha.get(); }
  Zengamen* adZengamen() override { return ad_zengamen.get(); }
  rt::DisplayObjectContainer& adLayer() override { return *this; }

  // --- Game state
  int chapterNo = 0;
  // -1: no section yet.
  int sectionNo = -1;
  int modeFlg = 0;
  int exp = 0;
  // The suspicion meters: 0 the former girlfriend, 1 the current girlfriend; 0 to 100.
  inline static std::array<int, 2> giwakuArray = {GIWAKU_DEFAULT_ZERL, GIWAKU_DEFAULT_IMA};
  // The route: the section entered at each step of the playthrough (-1 not reached), and the current step.
  int sequenceNo = 0;
  std::array<int, SEQUENCE_NUM_MAX> sequenceArray = emptyRoute();
  std::array<int, EndPro::BADEND_NUM> badEndClearFlg{};
  std::array<int, EndPro::END_NUM> endClearFlg{};
  std::array<int, EndPro::END_NUM> endReviewPopFlg{};
  int opFlg = 0;
  int gameStartFlg = 0;
  int tutoFlg = 0;
  int dataReleaseFlg = 0;
  int firstEndPopFlg = 0;
  int reviewFlg = 0;
  // 0 slow, 1 normal, 2 fast.
  int textSpeed = 2;

  // --- Save data
  rt::SharedObject& mainSaveObject() { return *mainSo_; }
  void createMainData();
  // Opens a snapshot for every section class there is.
  void createGameData();
  void delAllGameData();
  // The current section at that step of the route, and its snapshot; the step number is stored with the route.
  bool savePlayData(int step);
  // That step becomes current and its snapshot is loaded. A step without a usable route entry and snapshot
  // resumes at the last step before it that has both, and says so; when none has, the step asked for starts
  // its own section afresh, stored and said.
  bool loadPlayData(int step);
  bool saveSectionData(int sctNo);
  // The snapshot of the section a replay plays, or, when it cannot be played on, that section afresh.
  // Stores nothing; an unusable snapshot is only kept aside. False for a number that is no section.
  bool loadSectionData(int sctNo);
  // One step on. The route holds at its last step: a route longer than that keeps overwriting its last
  // entry with the section entered, so progress is always saved.
  void advanceSequenceNo();
  void saveSequenceNo();
  // True only when the record entry is newly set.
  bool saveBadEndClear(int badEndNo);
  bool saveEndClear(int endNo);
  bool saveEndReviewFlg(int endNo);
  void saveTutoFlg();
  void saveDataReleaseFlg();
  void saveFirstEndPopFlg();
  void setTextSpeed();
  // Seconds since 1970 of the last trip to the background; stored with the next write of the main save object.
  void setLastAppData(long long seconds);
  // Adds to one meter, held within 0 to 100; an index other than 0 or 1 is ignored.
  static void addGiwaku(int charaNo, int tsuikaGiwaku);

  // --- Music: one looping track at a time
  // 1 to 21 a track, 0 silence, 99 the current track again from its start.
  int mainSoundFlg = 0;
  std::shared_ptr<rt::SoundChannel> mainChannel;
  rt::SoundTransform mainTransform{MAIN_VOLUME_STD};
  // 1 while the music or the sound effects are off.
  int soundNgBGM = 0;
  int soundNgSE = 0;
  void setMainSound(int trackNo);
  // chudan 1 silences without touching the setting; both store the setting.
  void soundSetBGM(int chudan = 0);
  void soundSetSE(int chudan = 0);
  void soundOffNoSave();
  void soundOnNoSave();

  // --- Shared sound effects, each from the library sound of its name with a capital first letter
  inline static SoundEffect clickSound{"ClickSound"};
  inline static SoundEffect kaihiSound{"KaihiSound"};
  inline static SoundEffect warningSound{"WarningSound"};
  inline static SoundEffect popOpenSound{"PopOpenSound"};
  inline static SoundEffect popCloseSound{"PopCloseSound"};
  inline static SoundEffect dayStartSound{"DayStartSound"};
  inline static SoundEffect infoSound{"InfoSound"};
  inline static SoundEffect chimeSound{"ChimeSound"};
  inline static SoundEffect shockSound{"ShockSound"};
  inline static SoundEffect doorKnobSound{"DoorKnobSound"};
  inline static SoundEffect doorKnockSound{"DoorKnockSound"};
  inline static SoundEffect hitSound{"HitSound"};
  inline static SoundEffect standSound{"StandSound"};
  inline static SoundEffect fallSound{"FallSound"};
  inline static SoundEffect puniSound{"PuniSound"};
  inline static SoundEffect scissorSound{"ScissorSound"};
  inline static SoundEffect itemGetSound{"ItemGetSound"};
  inline static SoundEffect sentakuSound{"SentakuSound"};
  inline static SoundEffect gatagataSound{"GatagataSound"};
  inline static SoundEffect doorOpenSound{"DoorOpenSound"};
  inline static SoundEffect dashSound{"DashSound"};
  inline static SoundEffect itemDispSound{"ItemDispSound"};
  inline static SoundEffect limeSound{"LimeSound"};
  inline static SoundEffect limeSound2{"LimeSound2"};
  inline static SoundEffect girigiriSound{"GirigiriSound"};
  inline static SoundEffect crashSound{"CrashSound"};
  inline static SoundEffect laughSound{"LaughSound"};
  inline static SoundEffect nuiHitSound{"NuiHitSound"};
  inline static SoundEffect buchiSound{"BuchiSound"};
  inline static SoundEffect hugSound{"HugSound"};
  inline static SoundEffect doorCloseSound{"DoorCloseSound"};
  inline static SoundEffect pageSound{"PageSound"};
  inline static SoundEffect horrorSound{"HorrorSound"};
  inline static SoundEffect clothSound{"ClothSound"};
  inline static SoundEffect donSound{"DonSound"};
  inline static SoundEffect doorCloseSound2{"DoorCloseSound2"};
  inline static SoundEffect reizouOpenSound{"ReizouOpenSound"};
  inline static SoundEffect bintaSound{"BintaSound"};
  inline static SoundEffect soumatouSound{"SoumatouSound"};
  inline static SoundEffect doorOpenSound2{"DoorOpenSound2"};
  inline static SoundEffect todanaOpenSound{"TodanaOpenSound"};
  inline static SoundEffect mirrorOpenSound{"MirrorOpenSound"};
  inline static SoundEffect dashSound2{"DashSound2"};
  inline static SoundEffect bathSound0{"BathSound0"};
  inline static SoundEffect bathSound1{"BathSound1"};
  inline static SoundEffect walkSound0{"WalkSound0"};
  inline static SoundEffect gasagosoSound{"GasagosoSound"};
  inline static SoundEffect bathSound2{"BathSound2"};
  inline static SoundEffect hitSound2{"HitSound2"};
  inline static SoundEffect doorOpenSound3{"DoorOpenSound3"};
  inline static SoundEffect prizonCloseSound{"PrizonCloseSound"};
  inline static SoundEffect keySound{"KeySound"};
  inline static SoundEffect prizonSound0{"PrizonSound0"};
  inline static SoundEffect prizonOpenSound{"PrizonOpenSound"};
  inline static SoundEffect openSound0{"OpenSound0"};
  inline static SoundEffect kaijouSound{"KaijouSound"};
  inline static SoundEffect prizonSound1{"PrizonSound1"};
  inline static SoundEffect kikaiOpenSound{"KikaiOpenSound"};
  inline static SoundEffect magnetSound{"MagnetSound"};
  inline static SoundEffect bellSound{"BellSound"};
  inline static SoundEffect walkSound1{"WalkSound1"};
  inline static SoundEffect dashSound3{"DashSound3"};
  inline static SoundEffect violenceSound{"ViolenceSound"};
  inline static SoundEffect fumiSound{"FumiSound"};
  inline static SoundEffect phoneCallSound{"PhoneCallSound"};
  inline static SoundEffect phoneCutSound{"PhoneCutSound"};
  inline static SoundEffect phoneBtnSound{"PhoneBtnSound"};
  inline static SoundEffect phoneCallSound2{"PhoneCallSound2"};
  inline static SoundEffect donSound2{"DonSound2"};
  inline static SoundEffect windowCloseSound{"WindowCloseSound"};
  inline static SoundEffect spraySound{"SpraySound"};
  inline static SoundEffect paperSound{"PaperSound"};
  inline static SoundEffect kajiSound{"KajiSound"};
  inline static SoundEffect tearDropSound{"TearDropSound"};

  // --- Shared effect volumes. While the effects are on they are 0.3, 0.5, 0.7, 1, 1.5, 2, 2.5 and 1
  // (the click); while they are off or silenced, 0. An effect takes its level's volume when it starts.
  inline static rt::SoundTransform soundTransform30;
  inline static rt::SoundTransform soundTransform50;
  inline static rt::SoundTransform soundTransform70;
  inline static rt::SoundTransform soundTransform100;
  inline static rt::SoundTransform soundTransform150;
  inline static rt::SoundTransform soundTransform200;
  inline static rt::SoundTransform soundTransform250;
  inline static rt::SoundTransform clickSoundTransform;

 private:
  static constexpr std::array<int, SEQUENCE_NUM_MAX> emptyRoute() {
    std::array<int, SEQUENCE_NUM_MAX> route{};
    route.fill(-1);
    return route;
  }

  // Opens the main save object and reads the settings and, when it holds save data, the records.
  bool openMainData();
  void writeBack(const SaveCheck& check);
  rt::SharedObject* sectionStore(int sctNo) const;
  enum class Snapshot { taken, none, unusable };
  bool resume(int step, std::string why);
  void startAfresh(int sctNo);
  // Storage holds the snapshot of every step of the route up to this one.
  bool routeStored(int step) const;
  void flushMain();
  void reportSave(const std::string& message);
  // Into memory only when all of it can be played on; `why` says what was missing or wrong.
  Snapshot takeSnapshot(int sctNo, std::string& why);
  void putSequenceNo();
  bool markRecord(const char* key, std::span<int> record, int n);
  void saveInt(const char* key, int value);
  void setMusicVolume(double volume);
  static void setLevels(bool on);
  void upReviewFlg();

  // Start-up steps.
  void listenLifeCycle();
  void createAds();
  void createPush();
  void createAppJisha();
  void listenIdle();
  void unlistenIdle();
  // The screen-change steps.
  void setRate(int rate);
  void armProbe();
  void createSaveNotice();
  void addScene(std::shared_ptr<rt::DisplayObject> scene);
  void showUnsaved();
  void startScreen();
  void pushStep();
  void installStep();
  void closeOwnAds();
  bool returnedLate() const;
  void showWaku(int AdNo, bool shown);
  int savedInt(std::string_view key) const;

  rt::ListenerId fpsListener_ = 0;
  double fpsArmTime_ = 0;
  std::vector<std::pair<std::string, rt::ListenerId>> idleListeners_;

  rt::SharedObject* mainSo_ = nullptr;
  // Above every screen while storage lacks what the game holds.
  rt::DisplayObject* saveNotice_ = nullptr;
  // Why the main save object's step number was not taken as stored; empty when it was.
  std::string stepLost_;
  std::array<rt::SharedObject*, SECTION_NUM> sectionSo_{};
  std::array<std::optional<rt::Sound>, MAIN_SOUND_NUM> mainSounds_;
};

}  // namespace veltrana
