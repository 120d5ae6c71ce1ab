#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace frontend {
class PlaySession;
}

namespace veltrana {
class DataPop;
}

namespace explorer {

// The ends the title's gallery lists as cleared: an icon counts when it shows its own end's picture and number.
struct GalleryListing {
  std::set<int> badEnds;
  std::set<int> endings;
  // Icons that show neither their own end nor a locked one.
  std::vector<std::string> faults;
};

// Reads the gallery as a player opens it on the title of a game just started: past the title's one-time
// popups, then both tabs, page by page.
class Gallery {
 public:
  // Runs player commands on the session; false with their output when one fails.
  using Play = std::function<bool(const std::string& commands, std::string& output)>;

  Gallery(frontend::PlaySession& session, Play play) : session_(session), play_(std::move(play)) {}

  // nullopt with `error` when the title or the gallery does not open. With nothing cleared the title offers no
  // gallery: the listing is empty.
  std::optional<GalleryListing> read(std::string& error);

 private:
  bool closeTitlePopups(std::string& error);
  bool shown(const std::string& path) const;
  veltrana::DataPop* dataPop() const;
  void readPage(int first, int count, const std::string& what, std::set<int>& cleared, GalleryListing& listing);

  frontend::PlaySession& session_;
  Play play_;
};

}  // namespace explorer
