#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../story0/Story0Test.h"
#include "support/RecordingScreen.h"
#include "core/Bg.h"
#include "core/ItemManager.h"
#include "phone/LimePro.h"
#include "runtime/display/Event.h"

namespace veltrana::testing {

// How a text reaches the player: the dialogue board, or one of the library's text fields (a puzzle room's title
// names its row in the retry list).
enum class Shown { Board, Choice, Message, Reply, PhoneText, Hint, Title };

struct StoryText {
  std::string where;  // "section 15 page 3", "LIME 100 reply 2"
  Shown shown;
  std::string speaker;  // the name plate, for board lines
  std::string text;
};

// Every text a player can read in the registered story sections and the messenger table. Novel sections and
// views are read as data; what a room says from its tap handlers is found by walking the room.
class StoryTexts : public Story0Test {
 protected:
  // Random walks from a fresh start, each ended early when the room answers a next section.
  static constexpr int kWalks = 60;
  static constexpr int kSteps = 300;
  // Frames of a counting clock per move: enough moves reach every timed window of a 40-second room.
  static constexpr int kCountedFrames = 160;
  // Opening popups finish their fade within these frames.
  static constexpr int kSettleFrames = 12;

  void SetUp() override {
    Story0Test::SetUp();
    main = rt::make<Main>();
    runtime->stage().addChild(main);
    main->sceneDel();
  }

  std::vector<StoryText> everyText() {
    std::vector<StoryText> out;
    for (int n : SectionRegistry::story().numbers()) {
      std::shared_ptr<Section> s = read(n);
      if (!s) continue;
      const std::string at = "section " + std::to_string(n);
      if (!s->getBadEndHint().empty()) out.push_back({at + " hint", Shown::Hint, "", s->getBadEndHint()});
      if (!s->getSectionTitle().empty()) out.push_back({at + " title", Shown::Title, "", s->getSectionTitle()});
      for (const Page& p : s->pageVector) addPage(out, at + " page " + std::to_string(p.pageNo), p);
      if (s->isNazoSection()) addRoom(out, at, *s);
    }
    addMessages(out);
    return out;
  }

  // Every line said and every choice offered on walks through room `sctNo`.
  RecordingScreen walk(int sctNo) {
    RecordingScreen screen;
    std::mt19937 random(static_cast<unsigned>(sctNo));
    for (int w = 0; w < kWalks; ++w) {
      flags().delAllObjStat();
      items().delAllItem();
      std::shared_ptr<Section> room = SectionRegistry::story().create(sctNo, main.get(), &screen);
      room->_start();
      const std::vector<std::function<void()>> moves = movesIn(*room);
      for (int step = 0; step < kSteps && room->getNextSectionNo() < 0; ++step) {
        moves[random() % moves.size()]();
        for (int f = 0; f < kSettleFrames; ++f)
          for (Bg* popup : room->popupStac) popup->play_loop();
      }
      room->_remove();
    }
    flags().delAllObjStat();
    items().delAllItem();
    return screen;
  }

 private:
  static void addPage(std::vector<StoryText>& out, const std::string& at, const Page& p) {
    if (!p.serifText.empty()) out.push_back({at, Shown::Board, p.serifCharaName, p.serifText});
    if (!p.lime2Serif.empty()) out.push_back({at + " phone", Shown::PhoneText, "", p.lime2Serif});
    addChoices(out, at, p.sentakuTextVector);
  }

  static void addChoices(std::vector<StoryText>& out, const std::string& at, const SentakuTexts& choices) {
    for (const std::string& c : choices)
      if (!c.empty()) out.push_back({at + " choice", Shown::Choice, "", c});
  }

  void addRoom(std::vector<StoryText>& out, const std::string& at, const Section& room) {
    for (const Bg* view : room.bgVector) {
      if (!view) continue;
      const std::string v = at + " view " + std::to_string(view->bgNo);
      if (!view->serifText.empty()) out.push_back({v, Shown::Board, view->serifCharaName, view->serifText});
      addChoices(out, v, view->sentakuTextVector);
    }
    const RecordingScreen said = walk(room.sctNo);
    for (const auto& [speaker, text] : said.lines) out.push_back({at + " room", Shown::Board, speaker, text});
    for (const std::string& c : said.choices) out.push_back({at + " room choice", Shown::Choice, "", c});
  }

  static void addMessages(std::vector<StoryText>& out) {
    for (int m = 0; m < LimePro::TALK_INDEX_NUM; ++m) {
      if (LimePro::getLimeText(m).empty()) continue;
      const std::string at = "LIME " + std::to_string(m);
      out.push_back({at, Shown::Message, "", LimePro::getLimeText(m)});
      int k = 0;
      for (const std::string& reply : LimePro::getSentakuArray(m))
        out.push_back({at + " reply " + std::to_string(k++), Shown::Reply, "", reply});
    }
  }

  // What a player can do in a room: tap any tap area, take any held item in hand, close the top popup, turn the
  // view, let the clock count, pick an option.
  static std::vector<std::function<void()>> movesIn(Section& room) {
    std::vector<std::function<void()>> moves;
    for (rt::DisplayObject* tap : room.tapArray) {
      if (!tap) continue;
      moves.push_back([tap] {
        rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 0, 0);
        tap->dispatchEvent(down);
      });
    }
    for (int slot = 1; slot < ItemManager::ITEM_PANEL_MAX; ++slot) moves.push_back([slot] { items().soubiItem(slot); });
    moves.push_back([&room] { room.closePopUp(); });
    moves.push_back([&room] { room.moveRightBg(); });
    moves.push_back([&room] { room.moveLeftBg(); });
    if (room.timeLimitMilliSec > 0) {
      moves.push_back([&room] {
        for (int f = 0; f < kCountedFrames; ++f) {
          room.timeLimitCounting();
          if (room.checkTLReleased()) return;
        }
      });
    }
    for (int k = 0; k < Page::SENTAKUSHI_NUM_MAX; ++k) moves.push_back([&room, k] { room.setSentakuNo(k); });
    return moves;
  }
};

}  // namespace veltrana::testing
