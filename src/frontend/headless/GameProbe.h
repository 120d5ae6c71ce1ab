#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace frontend {

// What the scripted player asks of the game beyond the display tree: game conditions and where a player
// would tap. The application provides it; runtime-only runs have none.
class GameProbe {
 public:
  virtual ~GameProbe() = default;
  // The current value of a game condition (scene, section, page, chapter, step, giwaku H, flag KEY, item SLOT,
  // board, choices, music) as text, or nullopt when the game does not know the condition.
  virtual std::optional<std::string> query(std::string_view condition, const std::vector<std::string>& args) = 0;
  // The object the first name of a path stands for (title, game, section), or nullptr.
  virtual rt::DisplayObject* pathRoot(std::string_view first) = 0;
  // The path a player taps to go on (the dialogue board when it takes the tap, else the tap field), or nullopt.
  virtual std::optional<std::string> nextPath() = 0;
  // The path of choice k (from 1) when the choices stand ready, or nullopt.
  virtual std::optional<std::string> choicePath(int k) = 0;
};

}  // namespace frontend
