#pragma once

#include <string>
#include <vector>

namespace frontend {

// The command line of the game.
struct GameOptions {
  std::string saveDir;     // empty: defaultSaveDir()
  std::string appServer;   // HOST[:PORT]; empty: no traffic
  std::string pushServer;  // HOST[:PORT]; empty: no traffic
  double scale = 0;        // of the 640 x 960 stage in the first window; 0: as large as fits the screen
  bool fullscreen = false;
  bool help = false;
  bool version = false;
  // Developer switches: quit once this many frames were presented (0: never), for start-up timing; on exit,
  // print how many frames ran and were presented.
  int quitAfterFrames = 0;
  bool frameReport = false;

  // False with `error` naming the argument at fault.
  static bool parse(const std::vector<std::string>& args, GameOptions& options, std::string& error);
  static const char* usage();
  static const char* versionText();
  // $XDG_DATA_HOME/veltrana, else ~/.local/share/veltrana.
  static std::string defaultSaveDir();
};

}  // namespace frontend
