#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Page.h"
#include "runtime/display/EventDispatcher.h"
#include "runtime/display/MovieClip.h"

namespace veltrana {

class Bg;
class FlagManager;
class ItemManager;
class Main;
class PlayScreen;

// The base of every story section Section<N>, over the library clip of the same name. A novel section shows
// its pages one by one on the frames of its clip; a puzzle section shows the views and popups that stand
// on its first frame as children bg<number>. Building one has no effect outside it, so that sections can
// be built only to be read; everything that entering a section does happens in _start.
class Section : public rt::MovieClip {
 public:
  static constexpr int TYPE_NOVEL = 0;
  static constexpr int TYPE_NAZO = 1;
  static constexpr int TYPE_TALK = 2;
  static constexpr int BG_MAX = 5000;

  // startNo is the first page of a novel section, the start view of a puzzle section.
  Section(int sctNo, Main* main, PlayScreen* gameScene, int typeNo, int startNo = 0);

  const int sctNo;
  Main* main;
  PlayScreen* gameScene;  // none when built only to be read
  int typeNo;
  int endFlg = 0;
  int endNo = -1;
  int badEndFlg = 0;
  std::string badEndHint;
  int chapEndFlg = 0;
  int sentakuNo = -1;
  int nowPageNo;
  const Page* page = nullptr;
  std::vector<Page> pageVector;
  int timeLimitMilliSec = 0;
  int giwakuChara = -1;
  int giwakuPointMax = 0;
  int timeUpFlg = 0;
  std::string sctTitle;
  FlagManager* flagManager;
  ItemManager* itemManager;

  int nowBgNo;
  Bg* bg = nullptr;                       // the current base view
  std::vector<Bg*> bgVector;              // slot K holds view K
  std::vector<Bg*> popupStac;             // the open popups, the newest last
  std::vector<rt::DisplayObject*> tapArray;  // tap area j of view K at K + j

  // --- Hooks
  virtual void _start();
  virtual void _remove();
  // -1 stays; otherwise the section to go to.
  virtual int getNextSectionNo();
  virtual void timeLimitCounting();
  // True once a timed puzzle is solved.
  virtual bool checkTLReleased();
  virtual void updateBgView();
  virtual void timeup();
  virtual void play_loop();

  // --- Pages
  void loadPage(int pageNo);
  // The next page when there is one; false on the last page.
  virtual bool toNext();
  void setSentakuNo(int n) { sentakuNo = n; }
  // The current page's choices, or nullptr when it has none.
  const SentakuTexts* getSentakuTextVector() const;
  int pageCount() const { return static_cast<int>(pageVector.size()); }

  // --- Queries
  bool isSentakuSection() const;
  bool isNazoSection() const { return typeNo == TYPE_NAZO; }
  bool isTalkSection() const;
  bool isBadEnd() const { return badEndFlg == 1; }
  bool isEnd() const { return endFlg == 1; }
  int getEndNo() const { return endNo; }
  const std::string& getBadEndHint() const { return badEndHint; }
  bool isChapterEnd() const { return chapEndFlg == 1; }
  std::string getFirstText() const;
  const std::string& getSectionTitle() const { return sctTitle; }
  std::vector<std::string> getTextArray() const;
  std::vector<std::string> getSerifCharaArray() const;

  // --- Views
  // View n, or nullptr for an empty slot or a number outside the table.
  Bg* getBg(int n) const;
  void loadBg(int n);
  bool moveRightBg();
  bool moveLeftBg();
  void openPopUp(int n);
  void closePopUp();
  void setBgCtrl(int n);
  void updateMono();

  // Tap area `index`, or nullptr when no room gave one.
  rt::DisplayObject* getTap(int index) const;
  // A story handler for tap area `index`, listened to while the section is started.
  void addTapHandler(int index, std::function<void()> handler);

 private:
  struct TapHandler {
    int index;
    std::function<void()> handler;
    rt::ListenerId listener = 0;
  };

  bool moveToBg(int n);
  bool onPopupStack(const Bg* view) const;
  void showPhoneStep(const Page& p);
  void setMusic(int bgmNo);
  void wireTaps();
  void unwireTaps();

  std::vector<TapHandler> tapHandlers_;
  rt::ListenerId propListener_ = 0;
};

}  // namespace veltrana
