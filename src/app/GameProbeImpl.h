#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FlagManager.h"
#include "core/GameScene.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/Section.h"
#include "core/SentakushiPop.h"
#include "core/SerifBoard.h"
#include "frontend/headless/GameProbe.h"
#include "runtime/Runtime.h"
#include "screens/TitleScene.h"

namespace veltrana {

// What the scripted player asks of the game: its state as a player would check it, and where a player
// taps to go on. Kept in this header so that the player's own build takes it with its main().
class GameProbeImpl : public frontend::GameProbe {
 public:
  explicit GameProbeImpl(rt::Runtime& runtime) : runtime_(runtime) {}

  std::optional<std::string> query(std::string_view condition, const std::vector<std::string>& args) override {
    const Main* m = main();
    const GameScene* s = scene();
    const Section* section = s ? s->section : nullptr;
    if (condition == "scene") return sceneName(m, s);
    if (condition == "board") return s ? s->serif_board->shownText() : std::string();
    if (condition == "choices") return std::to_string(readyChoices());
    if (condition == "flag" && args.size() == 1) return std::to_string(FlagManager::getInstance().getObjStat(args[0]));
    if (condition == "giwaku" && args.size() == 1) {
      const auto h = index(args[0], static_cast<int>(Main::giwakuArray.size()));
      if (h) return std::to_string(Main::giwakuArray[static_cast<std::size_t>(*h)]);
    }
    if (condition == "item" && args.size() == 1) {
      const auto slot = index(args[0], ItemManager::ITEM_PANEL_MAX);
      if (slot) return std::to_string(ItemManager::getInstance().itemArray()[static_cast<std::size_t>(*slot)]);
    }
    if (condition == "page" && section) return std::to_string(section->nowPageNo);
    if (condition == "section" && (section || m)) return std::to_string(section ? section->sctNo : m->sectionNo);
    if (!m) return std::nullopt;
    if (condition == "chapter") return std::to_string(m->chapterNo);
    if (condition == "step") return std::to_string(m->sequenceNo);
    if (condition == "music") return std::to_string(m->mainSoundFlg);
    return std::nullopt;
  }

  rt::DisplayObject* pathRoot(std::string_view first) override {
    GameScene* s = scene();
    if (first == "title") return title();
    if (first == "game") return s;
    if (first == "section") return s ? s->section : nullptr;
    return nullptr;
  }

  // Nothing goes on while the choices show; otherwise the board when it is up, else the tap field.
  std::optional<std::string> nextPath() override {
    GameScene* s = scene();
    if (!s || choicesShown()) return std::nullopt;
    if (s->serif_board->_isActive()) return "game.serif_board";
    const auto* field = s->getChildByName("tap_field");
    if (field && field->visible) return "game.tap_field";
    return std::nullopt;
  }

  std::optional<std::string> choicePath(int k) override {
    if (k < 1 || k > readyChoices()) return std::nullopt;
    return "game.sentakushi_pop.sentakushi" + std::to_string(k - 1);
  }

 private:
  Main* main() const { return dynamic_cast<Main*>(runtime_.stage().numChildren() ? runtime_.stage().getChildAt(0) : nullptr); }

  // The play screen over the title during a replay; the title alone otherwise.
  static std::string sceneName(const Main* m, const GameScene* s) {
    if (s) return s->playMode == GameScene::PLAY_MODE_REPLAY ? "replay" : "game";
    return m && m->titleScene ? "title" : "none";
  }

  TitleScene* title() const {
    const Main* m = main();
    return m ? m->titleScene : nullptr;
  }

  // The application's own, else a play screen placed straight under it; never a walk of the whole tree,
  // which every question would pay for.
  GameScene* scene() const {
    Main* m = main();
    if (!m) return nullptr;
    if (m->gameScene) return m->gameScene;
    for (const auto& child : m->children())
      if (auto* s = dynamic_cast<GameScene*>(child.get())) return s;
    return nullptr;
  }

  const SentakushiPop* popup() const {
    const GameScene* s = scene();
    return s ? s->getChild<SentakushiPop>("sentakushi_pop") : nullptr;
  }
  bool choicesShown() const { return popup() && popup()->stat != 0; }
  int readyChoices() const { return popup() && popup()->ready() ? popup()->sentakuNum : 0; }

  static std::optional<int> index(const std::string& text, int size) {
    int n = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size() || n < 0 || n >= size) return std::nullopt;
    return n;
  }

  rt::Runtime& runtime_;
};

}  // namespace veltrana
