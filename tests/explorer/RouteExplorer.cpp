#include "explorer/RouteExplorer.h"

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>

#include "app/GameProbeImpl.h"
#include "core/EndPro.h"
#include "core/GameClasses.h"
#include "core/GameScene.h"
#include "core/ItemManager.h"
#include "core/Main.h"
#include "core/Section.h"
#include "explorer/RoomRoads.h"
#include "explorer/StderrCapture.h"
#include "explorer/StoryState.h"
#include "frontend/headless/Player.h"
#include "phone/PhonePop.h"
#include "runtime/store/LocalStore.h"
#include "story/SectionLists.h"
#include "story/SectionRegistry.h"

namespace explorer {

namespace {

using veltrana::GameScene;
using veltrana::Main;
using veltrana::Section;

// Frames a road may go without anything changing before it counts as stalled; a timed room adds its limit.
constexpr long kStallFrames = 1800;
constexpr long kScreenFrames = 600;
constexpr std::uint64_t kRoadFrames = 200000;

// The story directories by the numbers they hold.
struct Directory {
  int first;
  int last;
  std::span<const veltrana::SectionEntry> (*list)();
};
constexpr Directory kDirectories[] = {
    {0, 199, &veltrana::chapter01Sections},      {200, 299, &veltrana::chapter2Sections},
    {300, 399, &veltrana::chapter3Sections},     {400, 499, &veltrana::chapter4Sections},
    {500, 599, &veltrana::chapter5Sections},     {600, 1099, &veltrana::ending0to3Sections},
    {1100, 1499, &veltrana::ending4to7Sections},
};

// The last chapter holds the branch and every ending run.
int chapterOf(int sctNo) { return std::min(sctNo / 100, 6); }

// A chapter may be written in parts, in number order: a number past its directory's last written section is
// still to come; a missing number below it is a fault. The last chapter's branch and ending runs are written one
// by one, each in a hundred of its own.
bool writtenInGame(int sctNo) {
  for (const auto& d : kDirectories) {
    if (sctNo < d.first || sctNo > d.last) continue;
    const int last = sctNo >= 600 ? sctNo / 100 * 100 + 99 : d.last;
    for (const auto& entry : d.list())
      if (entry.sctNo >= sctNo && entry.sctNo <= last) return true;
    return false;
  }
  return false;
}

std::string saveFolder() {
  // Saving syncs every write; in memory that costs nothing.
  const std::filesystem::path shm = "/dev/shm";
  std::error_code ec;
  const auto base = std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
  std::string pattern = (base / "veltrana-explorer-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

frontend::PlayOptions gameOptions(const std::string& saveDir) {
  frontend::PlayOptions options;
  options.saveDir = saveDir;
  options.library = VELTRANA_ASSETS "/library";
  options.mainSaveObject = std::string(Main::appName);
  options.registerClasses = registerGameClasses;
  options.makeProbe = [](rt::Runtime& runtime) { return std::make_unique<veltrana::GameProbeImpl>(runtime); };
  return options;
}

frontend::Script parsed(const std::string& text) {
  frontend::Script script;
  std::vector<std::string> errors;
  frontend::parseScript(text, "(explorer)", script, errors);
  return script;
}

// Opens the phone, her talk page and the reply panel, and taps reply k; the explorer closes what follows.
std::string replyScript(int heroine, int k) {
  const std::string h = std::to_string(heroine);
  const std::string panel = "game.phone_pop.smapho.talk_page" + h + ".re_panel._in.";
  const std::string reply = panel + "sentaku" + std::to_string(k - 1);
  return "until not visible game.blackFade_pop within 120\n"
         "until visible game.phone_btn within 300\n"
         "tap game.phone_btn\n"
         "until stat game.phone_pop 2 within 120\n"
         "until not visible game.phone_pop.smapho.loading_page within 200\n"
         "tap game.phone_pop.smapho.home_page.list" +
         h +
         "\n"
         "until visible " +
         panel +
         "re_btn within 200\n"
         "tap " +
         panel +
         "re_btn\n"
         "until visible " +
         reply +
         " within 60\n"
         "tap " +
         reply + "\n";
}

std::string joined(const std::vector<std::string>& trail) {
  std::string out;
  for (const auto& t : trail) out += (out.empty() ? "" : " > ") + t;
  return out;
}

// One pick at one decision: which decision (section, kind, where) and which of its options.
struct Pick {
  std::string decision;
  std::string option;
};

// A road still to play: restart at `step`, take the same picks as before in that section, then `pick`; the road
// so far as `trail`, `visits` and `context`.
struct Fork {
  int step;
  std::vector<Pick> replay;
  Pick pick;
  std::vector<std::string> trail;
  std::set<std::string> visits;
  std::string context;
};

// One exploration: one game session, the forks still to play, and what the roads found.
class Walk {
 public:
  explicit Walk(const ExplorerOptions& options)
      : options_(options),
        sections_(options.sections ? *options.sections : veltrana::SectionRegistry::story()),
        written_(options.written ? options.written : writtenInGame),
        saveDir_(saveFolder()),
        session_(gameOptions(saveDir_)),
        player_(gameOptions(saveDir_), playerOut_) {}

  ~Walk() {
    session_.stop();
    std::error_code ec;
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_, ec);
  }

  ExplorerReport run();

 private:
  // --- The game as the walk sees it
  Main* main() const { return dynamic_cast<Main*>(session_.root()); }
  GameScene* scene() const {
    Main* m = main();
    return m ? m->gameScene : nullptr;
  }
  std::optional<double> statOf(const std::string& path) const;
  bool shown(const std::string& path) const;
  rt::SharedObject* snapshotOf(int sctNo);
  bool command(const std::string& text);
  bool play(const frontend::Script& script, std::string& output);

  // --- Roads
  bool newGame();
  void playRoad();
  bool stepRoad();
  bool restart(const Fork& fork);
  bool endRoad(const std::string& how);
  bool fail(const std::string& what);

  bool entered();
  bool onEntered(const Section& section);
  bool repeated(int sctNo, const StoryState& stored);
  bool heardStderr();
  bool missingSection(int sctNo);
  bool waitingScreen() const;
  bool closePopups();
  bool settled() const;
  bool tapOrWait(const std::string& path);
  bool stalled();
  std::string onScreen() const;

  std::optional<Pick> decide(const std::string& decision, const std::vector<std::string>& options);
  bool enterBranch(int sctNo);
  void setBranchMeters(const Fork& fork, int sctNo);
  bool playRoom(const Section& section);
  std::optional<int> newMessage(GameScene& g);
  bool answer(GameScene& g, int heroine);
  bool choose(const Section& section);
  void tapNextOrStep();

  template <std::size_t N>
  struct Records {
    std::map<int, int>& counts;
    std::array<int, N> last{};
  };
  template <std::size_t N>
  bool endWith(const std::array<int, N>& now, Records<N>& records, int sctNo, int expected, const std::string& what);

  void finalChecks();
  void checkGallery();
  void compareListing(const std::map<int, int>& recorded, const std::set<int>& listed, const std::string& what,
                      std::string (*where)(int));

  const ExplorerOptions& options_;
  const veltrana::SectionRegistry& sections_;
  std::function<bool(int)> written_;
  std::string saveDir_;
  frontend::PlaySession session_;
  std::ostringstream playerOut_;
  frontend::Player player_;
  RoomRoads rooms_;
  StderrCapture stderr_;
  ExplorerReport report_;

  std::vector<Fork> forks_;
  std::set<std::string> seen_;
  std::set<std::string> roomRoadsPlayed_;
  std::set<int> timedOut_;
  std::set<int> timedRooms_;
  std::map<int, StoryState> saved_;  // the snapshot of each section as last written
  Records<veltrana::EndPro::BADEND_NUM> badEnds_{report_.badEnds, {}};
  Records<veltrana::EndPro::END_NUM> endings_{report_.endings, {}};

  // The road being played
  std::vector<std::string> trail_;
  // Each entry of the road so far, as section and state: entering one of them again only goes round a loop.
  std::set<std::string> visits_;
  // The meters a branch was entered with: the road after it is another story, met with its own decisions.
  std::string context_;
  std::deque<Pick> replay_;
  std::optional<Pick> forced_;
  std::vector<Pick> sectionPicks_;
  int entryStep_ = 0;
  std::weak_ptr<rt::DisplayObject> lastSection_;
  std::shared_ptr<Section> timedRoom_;
  int lastStep_ = -1;
  bool roomPlayed_ = false;
  std::array<bool, 2> messageDecided_{};
  long quietFrames_ = 0;
  std::string lastLook_;
};

std::optional<double> Walk::statOf(const std::string& path) const {
  std::string error;
  rt::DisplayObject* o = session_.resolve(path, error);
  return o ? o->inspect("stat") : std::nullopt;
}

rt::SharedObject* Walk::snapshotOf(int sctNo) {
  return session_.runtime().store().getLocal(std::string(Main::appName) + "sec" + std::to_string(sctNo));
}

bool Walk::shown(const std::string& path) const {
  std::string error;
  rt::DisplayObject* o = session_.resolve(path, error);
  return o && o->shownOnStage();
}

bool Walk::play(const frontend::Script& script, std::string& output) {
  playerOut_.str({});
  const bool ok = player_.play(session_, script);
  output = playerOut_.str();
  return ok;
}

bool Walk::command(const std::string& text) {
  std::string output;
  return play(parsed(text), output) || fail(output);
}

bool Walk::fail(const std::string& what) {
  report_.failures.push_back(trail_.empty() ? what : "road " + joined(trail_) + ": " + what);
  return false;
}

bool Walk::endRoad(const std::string& how) {
  if (!how.empty() && !trail_.empty()) trail_.back() += " " + how;
  return false;
}

// --- Roads

bool Walk::newGame() {
  return command(
      "start\n"
      "until frame title.demo_mc 260 within 400\n"
      "tap title.reset_btn\n"
      "until scene game within 20\n");
}

void Walk::playRoad() {
  quietFrames_ = 0;
  const auto start = session_.runtime().frameCount();
  while (stepRoad()) {
    // Something keeps changing and nothing ends: no road of the story is this long.
    if (session_.runtime().frameCount() - start > kRoadFrames) {
      fail("the road did not end within " + std::to_string(kRoadFrames) + " frames (" + onScreen() + ")");
      break;
    }
  }
  const Main* m = main();
  report_.roads.push_back({joined(trail_), m ? m->sequenceNo + 1 : 0});
}

// One look at the game and at most one thing done; false when the road is over.
bool Walk::stepRoad() {
  if (heardStderr()) return false;
  GameScene* g = scene();
  if (!g) return fail("no play screen");
  if (entered()) {
    if (main()->chapterNo > options_.lastChapter)
      return endRoad("(chapter " + std::to_string(main()->chapterNo) + " not explored)");
    if (!onEntered(*g->section)) return false;
  }
  if (waitingScreen()) return session_.step(), !stalled();
  const Section* s = g->section;
  if (!s) return fail("the play screen has no section (section " + std::to_string(main()->sectionNo) + ")");
  // Held until the room is left: its clock decides what follows in the same frame.
  if (s->isNazoSection() && s->timeLimitMilliSec > 0)
    timedRoom_ = std::static_pointer_cast<Section>(g->section->self());
  Main& m = *main();
  if (statOf("game.badEnd_pop").value_or(0) > 0)
    return endWith(m.badEndClearFlg, badEnds_, s->sctNo, veltrana::EndPro::getBadEndNo(s->sctNo), "bad end");
  if (statOf("game.end_pop").value_or(0) > 0)
    return endWith(m.endClearFlg, endings_, s->sctNo, s->getEndNo(), "ending");
  // Taken in without counting: the game records an end only as its popup opens.
  badEnds_.last = m.badEndClearFlg;
  endings_.last = m.endClearFlg;
  // A chapter end into a chapter whose first section has no class: the written story ends here.
  if (statOf("game.continue_pop").value_or(0) > 0 && !veltrana::SectionRegistry::story().exists(m.sectionNo))
    return missingSection(m.sectionNo);
  if (closePopups()) return !stalled();
  if (s->isNazoSection() && !roomPlayed_) return (settled() ? playRoom(*s) : (session_.step(), true)) && !stalled();
  // Every way round counts towards a stall: a pick that the game does not take must not go on for ever.
  if (auto heroine = newMessage(*g)) return answer(*g, *heroine) && !stalled();
  if (session_.probe()->query("choices", {}).value_or("0") != "0") return choose(*s) && !stalled();
  tapNextOrStep();
  return !stalled();
}

// The game's own words on stderr are faults; the one that says a road ran past the written story ends it.
bool Walk::heardStderr() {
  static const std::regex missing(R"(no section class Section(\d+))");
  const std::string said = stderr_.take();
  std::istringstream lines(said);
  std::string line;
  bool over = false;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (std::regex_search(line, m, missing))
      over = !missingSection(std::stoi(m[1])) || over;
    else
      fail("the game said on stderr: " + line);
  }
  return over;
}

// Once every section of the story is registered, nothing is still to come.
bool Walk::missingSection(int sctNo) {
  const bool whole = sections_.numbers().size() >= static_cast<std::size_t>(kStorySections);
  if (whole || written_(sctNo))
    return fail("the story moves to section " + std::to_string(sctNo) + ", which has no class");
  ++report_.leftStory;
  report_.notWritten.insert(sctNo);
  trail_.push_back(std::to_string(sctNo) + " (not written yet)");
  return false;
}

// Building, loading in or the day card: nothing to do but wait.
bool Walk::waitingScreen() const { return shown("game.loading") || statOf("game.dayStart_pop").value_or(0) > 0; }

bool Walk::closePopups() {
  // Only once they stand open: a popup that is fading is left to finish.
  for (const std::string popup : {"game.kaihi_pop", "game.tuto_pop"})
    if (statOf(popup).value_or(0) == 2 && shown(popup + ".close_btn")) return tapOrWait(popup + ".close_btn");
  if (statOf("game.itemGet_pop").value_or(0) == 2) return tapOrWait("game.itemGet_pop");
  if (statOf("game.continue_pop").value_or(0) == 2) return tapOrWait("game.continue_pop");
  GameScene* g = scene();
  if (g->phone_pop->_isActive() && g->phone_pop->checkAllReplied()) return tapOrWait("game.phone_btn");
  return false;
}

// Something else on top (a card fading out): the frame runs instead.
bool Walk::tapOrWait(const std::string& path) {
  std::string output;
  if (!play(parsed("tap " + path), output)) session_.step();
  return true;
}

// No popup of the play screen on its way in or out: a room road starts on the room itself.
bool Walk::settled() const {
  for (const char* popup : {"game.kaihi_pop", "game.tuto_pop", "game.itemGet_pop", "game.blackFade_pop"})
    if (statOf(popup).value_or(0) != 0) return false;
  return true;
}

// Nothing has changed for too long: no tap is offered and nothing runs on by itself.
bool Walk::stalled() {
  const GameScene* g = scene();
  const Section* s = g ? g->section : nullptr;
  std::ostringstream look;
  look << (main() ? main()->sequenceNo : -1) << "/" << s << "/" << (s ? s->nowPageNo : -1) << "/"
       << (s ? s->nowBgNo : -1) << "/" << (s ? s->popupStac.size() : 0) << "/"
       << session_.probe()->query("board", {}).value_or("") << "/"
       << session_.probe()->query("choices", {}).value_or("");
  if (look.str() != lastLook_) {
    lastLook_ = look.str();
    quietFrames_ = 0;
    return false;
  }
  const long limit = kStallFrames + (s ? s->timeLimitMilliSec * Main::FRAME_RATE / 1000 : 0);
  if (++quietFrames_ < limit) return false;
  return !fail("stalled in section " + std::to_string(s ? s->sctNo : -1) + " for " + std::to_string(limit) +
               " frames: no tap is offered and nothing goes on (" + onScreen() + ")");
}

// What stands open on the play screen, for a stall's message.
std::string Walk::onScreen() const {
  std::string out = "next: " + session_.probe()->nextPath().value_or("none") + "; open:";
  if (const GameScene* g = scene())
    for (const auto& child : g->children())
      if (child->visible && child->inspect("stat").value_or(0) > 0)
        out += " " + child->name + "(" + std::to_string(static_cast<int>(*child->inspect("stat"))) + ")";
  return out + "; board \"" + session_.probe()->query("board", {}).value_or("") + "\"";
}

// A new section object, or a new step on the one shown (a retry screen loads its section anew). A chapter end
// moves the step on with the old section still shown: not an entry.
bool Walk::entered() {
  const GameScene* g = scene();
  Section* s = g ? g->section : nullptr;
  if (!s) return false;
  const int step = main()->sequenceNo;
  const bool fresh = lastSection_.expired() || lastSection_.lock().get() != s;
  if (!fresh && (step == lastStep_ || s->sctNo != main()->sectionNo)) return false;
  lastSection_ = s->self();
  lastStep_ = step;
  return true;
}

// False when the road ends here, going round a loop.
bool Walk::onEntered(const Section& section) {
  if (timedRoom_ && timedRoom_.get() != &section) {
    timedRooms_.insert(timedRoom_->sctNo);
    if (timedRoom_->timeUpFlg == 1) timedOut_.insert(timedRoom_->sctNo);
  }
  timedRoom_.reset();
  // A restarted road must meet again, in its own section, the decision it was restarted for.
  if (forced_ || !replay_.empty())
    fail("the section was left before the fork's decision " + (forced_ ? forced_->decision : replay_.front().decision) +
         " came up");
  forced_.reset();
  replay_.clear();
  const int sctNo = section.sctNo;
  report_.reached.insert(sctNo);
  ++report_.steps;
  trail_.push_back(std::to_string(sctNo));
  sectionPicks_.clear();
  entryStep_ = main()->sequenceNo;
  roomPlayed_ = false;
  messageDecided_ = {};
  rt::SharedObject* snapshot = snapshotOf(sctNo);
  auto stored = snapshot ? StoryState::stored(*snapshot) : std::nullopt;
  if (!stored)
    fail("entering section " + std::to_string(sctNo) + " wrote no snapshot");
  else if (stored->section != sctNo)
    fail("the snapshot of section " + std::to_string(sctNo) + " holds section " + std::to_string(stored->section));
  else
    saved_[sctNo] = *stored;
  if (stored && repeated(sctNo, *stored)) return endRoad("(repeat)");
  if (!rooms_.meters(sctNo).empty()) enterBranch(sctNo);
  if (options_.onEnter) options_.onEnter(session_, sctNo);
  return true;
}

// The section entered once more on this road, saved as before and played on as before: every way on from here
// has been taken from the first entry, or is a fork of it.
bool Walk::repeated(int sctNo, const StoryState& stored) {
  const std::string visit =
      std::to_string(sctNo) + ": " + stored.text() + "; playing " + StoryState::inMemory(*main()).text();
  if (visits_.insert(visit).second) return false;
  ++report_.repeats;
  return true;
}

// The meters as the road brought them, then each pair of the section's meters file on a road of its own; the
// road after each pick meets its decisions anew.
bool Walk::enterBranch(int sctNo) {
  std::vector<std::string> options{"meters as played"};
  for (const auto& m : rooms_.meters(sctNo))
    options.push_back("meters " + std::to_string(m[0]) + "/" + std::to_string(m[1]));
  context_.clear();  // the branch's own decision, also when a fork after it restarts here
  const bool again = !replay_.empty();
  const auto p = decide(std::to_string(sctNo) + " meters", options);
  if (!p) return false;
  context_ = " after " + std::to_string(sctNo) + " " + p->option;
  // A fork of a later decision in the section comes back through the same pick: not a new entry.
  if (!again) report_.branches.push_back({joined(trail_), sctNo, Main::giwakuArray});
  return true;
}

// A fork that enters a branch with other meters first writes them into the section's snapshot, as a saved game
// would hold them; the retry then loads them.
void Walk::setBranchMeters(const Fork& fork, int sctNo) {
  const Pick& first = fork.replay.empty() ? fork.pick : fork.replay.front();
  int a = 0;
  int b = 0;
  if (!first.decision.starts_with(std::to_string(sctNo) + " meters") ||
      std::sscanf(first.option.c_str(), "meters %d/%d", &a, &b) != 2)
    return;
  rt::SharedObject* snapshot = snapshotOf(sctNo);
  snapshot->set("giwakuArray", std::vector<double>{static_cast<double>(a), static_cast<double>(b)});
  snapshot->flush();
  saved_[sctNo].meters = {a, b};
}

// --- Decisions

// The pick at a decision: the replayed one, the fork's own, or the first option, with a fork for each other
// option the first time the decision is met. nullopt when a restarted road meets another decision than it
// met before (the game did not play the same way twice).
std::optional<Pick> Walk::decide(const std::string& met, const std::vector<std::string>& options) {
  const std::string decision = met + context_;
  if (!replay_.empty()) {
    Pick p = replay_.front();
    replay_.pop_front();
    if (p.decision != decision)
      return fail("the replayed road met " + decision + " where it had met " + p.decision), std::nullopt;
    sectionPicks_.push_back(p);
    return p;
  }
  Pick p{decision, options.front()};
  if (forced_) {
    if (forced_->decision != decision)
      return fail("the fork for " + forced_->decision + " met " + decision + " first"), std::nullopt;
    p = *forced_;
    forced_.reset();
  } else if (seen_.insert(decision).second) {
    for (std::size_t i = options.size(); i-- > 1;)
      forks_.push_back({entryStep_, sectionPicks_, {decision, options[i]}, trail_, visits_, context_});
  }
  trail_.back() += " " + p.option;
  sectionPicks_.push_back(p);
  return p;
}

bool Walk::playRoom(const Section& section) {
  roomPlayed_ = true;
  const auto& roads = rooms_.of(section.sctNo);
  if (roads.empty()) return fail("room " + std::to_string(section.sctNo) + " has no recorded road");
  std::vector<std::string> names;
  for (const auto& r : roads) names.push_back("room " + r.name);
  const auto p = decide(std::to_string(section.sctNo) + " room", names);
  if (!p) return false;
  for (const auto& r : roads) {
    if ("room " + r.name != p->option) continue;
    roomRoadsPlayed_.insert(r.name);
    std::string output;
    if (!play(r.script, output)) return fail("room road " + r.name + " failed: " + output);
  }
  return true;
}

std::optional<int> Walk::newMessage(GameScene& g) {
  std::optional<int> found;
  for (int h = 1; h >= 0; --h) {
    if (g.phone_pop->checkReplied(h)) {
      messageDecided_[static_cast<std::size_t>(h)] = false;
    } else if (!messageDecided_[static_cast<std::size_t>(h)]) {
      found = h;
    }
  }
  return found;
}

bool Walk::answer(GameScene& g, int heroine) {
  messageDecided_[static_cast<std::size_t>(heroine)] = true;
  const Section& s = *g.section;
  const std::string where =
      std::to_string(s.sctNo) + " message " + std::to_string(heroine) + "@" + std::to_string(s.nowPageNo);
  const auto p = decide(where, {"unanswered", "reply 1", "reply 2", "reply 3"});
  if (!p) return false;
  if (p->option == "unanswered") return true;
  std::string output;
  if (!play(parsed(replyScript(heroine, p->option.back() - '0')), output)) return fail("the reply failed: " + output);
  return scene()->phone_pop->checkReplied(heroine) || fail("the reply was not taken");
}

bool Walk::choose(const Section& section) {
  const int n = std::stoi(session_.probe()->query("choices", {}).value_or("0"));
  std::vector<std::string> options;
  for (int k = 1; k <= n; ++k) options.push_back("choice " + std::to_string(k) + "/" + std::to_string(n));
  // An answer may hang on what he holds: each set of items held meets the choice anew.
  std::string held;
  for (int item : veltrana::ItemManager::getInstance().itemArray())
    if (item != 0) held += " " + std::to_string(item);
  const std::string where = std::to_string(section.sctNo) + " choice@" + std::to_string(section.nowPageNo);
  const auto p = decide(held.empty() ? where : where + " holding" + held, options);
  return p && command("choose " + p->option.substr(7, p->option.find('/') - 7));
}

// The board when it takes the tap, else the tap field, as a player goes on; otherwise time passes.
void Walk::tapNextOrStep() {
  const auto path = session_.probe()->nextPath();
  if (!path || !shown(*path)) {
    session_.step();
    return;
  }
  tapOrWait(*path);
}

// --- Ends

// The end reached is newly recorded now, or was on an earlier road, and nothing else was recorded with it.
template <std::size_t N>
bool Walk::endWith(const std::array<int, N>& now, Records<N>& records, int sctNo, int expected,
                   const std::string& what) {
  for (std::size_t i = 0; i < N; ++i) {
    if (now[i] != 1 || records.last[i] != 0) continue;
    ++records.counts[static_cast<int>(i)];
    if (static_cast<int>(i) != expected)
      fail("section " + std::to_string(sctNo) + " recorded " + what + " " + std::to_string(i));
  }
  records.last = now;
  if (expected < 0 || expected >= static_cast<int>(N))
    fail("section " + std::to_string(sctNo) + " ends in a " + what + " that the tables do not name");
  else if (now[static_cast<std::size_t>(expected)] != 1)
    fail(what + " " + std::to_string(expected) + " was reached and not recorded");
  return endRoad(what + " " + std::to_string(expected));
}

// --- Forks

// As the retry list does: the step becomes current and a new play screen loads its snapshot.
bool Walk::restart(const Fork& fork) {
  trail_ = fork.trail;
  visits_ = fork.visits;
  context_ = fork.context;
  timedRoom_.reset();
  Main* m = main();
  GameScene* old = scene();
  if (!m || !old) return fail("no play screen to restart from");
  const int sctNo = m->sequenceArray[static_cast<std::size_t>(fork.step)];
  m->sequenceNo = fork.step;
  // A screen still starting (a new chapter's day card) would start over the switch.
  for (long i = 0; i < kScreenFrames && waitingScreen(); ++i) session_.step();
  setBranchMeters(fork, sctNo);
  const std::weak_ptr<rt::DisplayObject> was = old->self();
  old->toGame();
  auto switched = [&] { return scene() && (was.expired() || scene() != old); };
  for (long i = 0; i < kScreenFrames && !switched(); ++i) session_.step();
  if (!switched())
    return fail("the retry into step " + std::to_string(fork.step) + " opened no new play screen (" + onScreen() + ")");
  const StoryState now = StoryState::inMemory(*m);
  const auto saved = saved_.find(sctNo);
  if (saved != saved_.end() && !(now == saved->second))
    fail("the retry into step " + std::to_string(fork.step) + " (section " + std::to_string(sctNo) +
         ") restarts in another state than saved: " + saved->second.differences(now));
  if (!scene()->section) return fail("the retry into step " + std::to_string(fork.step) + " shows no section");
  lastSection_ = scene()->section->self();
  lastStep_ = m->sequenceNo;
  replay_.assign(fork.replay.begin(), fork.replay.end());
  forced_ = fork.pick;
  sectionPicks_.clear();
  entryStep_ = fork.step;
  roomPlayed_ = false;
  messageDecided_ = {};
  return rooms_.meters(sctNo).empty() || enterBranch(sctNo);
}

void Walk::finalChecks() {
  for (int n : sections_.numbers()) {
    if (chapterOf(n) > options_.lastChapter) continue;
    if (!report_.reached.contains(n)) fail("section " + std::to_string(n) + " is registered and never reached");
    auto read = sections_.create(n, nullptr, nullptr);
    if (!read) continue;
    const int b = veltrana::EndPro::getBadEndNo(n);
    if (read->isBadEnd() && b < 0)
      fail("section " + std::to_string(n) + " carries the bad-end mark, but the bad-end table does not name it");
    if (read->isBadEnd() && b >= 0) {
      const int times = report_.badEnds[b];
      if (times != 1)
        fail("bad end " + std::to_string(b) + " (section " + std::to_string(n) + ") was recorded " +
             std::to_string(times) + " times");
    }
    if (read->isEnd()) {
      const int times = report_.endings[read->getEndNo()];
      if (times != 1)
        fail("ending " + std::to_string(read->getEndNo()) + " (section " + std::to_string(n) + ") was recorded " +
             std::to_string(times) + " times");
    }
  }
  for (int room : timedRooms_)
    if (!timedOut_.contains(room)) fail("no road lets the clock of room " + std::to_string(room) + " run out");
  // A road of a room the story has, that no road took: a room never entered as one, or a misnamed file.
  for (int room : rooms_.rooms()) {
    if (!sections_.exists(room) || chapterOf(room) > options_.lastChapter) continue;
    for (const auto& road : rooms_.of(room))
      if (!roomRoadsPlayed_.contains(road.name)) fail("room road " + road.name + " was never played");
  }
}

// The game started again on the save folder every road played on, as a player who cleared them all would see it.
void Walk::checkGallery() {
  if (options_.beforeGallery) options_.beforeGallery(session_);
  std::string error;
  Gallery gallery(session_,
                  [this](const std::string& text, std::string& output) { return play(parsed(text), output); });
  const auto listing = play(parsed("restart"), error) ? gallery.read(error) : std::nullopt;
  heardStderr();
  if (!listing) {
    fail("the gallery could not be read: " + error);
    return;
  }
  report_.gallery = *listing;
  for (const auto& f : listing->faults) fail(f);
  compareListing(report_.badEnds, listing->badEnds, "bad end",
                 [](int n) { return "section " + std::to_string(veltrana::EndPro::getBadEndSctNo(n)); });
  compareListing(report_.endings, listing->endings, "ending",
                 [](int n) { return "its run starts at " + std::to_string(veltrana::EndPro::getEndSctNo(n)); });
}

void Walk::compareListing(const std::map<int, int>& recorded, const std::set<int>& listed, const std::string& what,
                          std::string (*where)(int)) {
  std::set<int> ends = listed;
  for (const auto& [n, times] : recorded)
    if (times > 0) ends.insert(n);
  for (int n : ends) {
    const auto r = recorded.find(n);
    const bool wasRecorded = r != recorded.end() && r->second > 0;
    if (wasRecorded == listed.contains(n)) continue;
    const std::string end = what + " " + std::to_string(n) + " (" + where(n) + ")";
    fail(wasRecorded ? end + " was recorded and the gallery does not list it as cleared"
                     : end + " is listed as cleared in the gallery and no road recorded it");
  }
}

ExplorerReport Walk::run() {
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::string> errors;
  rooms_.load(options_.roomFolders.empty() ? std::vector<std::string>{VELTRANA_TEST_DIR "/scenarios/rooms"}
                                           : options_.roomFolders,
              errors);
  for (const auto& e : errors) report_.failures.push_back(e);
  if (saveDir_.empty()) {
    report_.failures.push_back("no save folder could be made");
    return report_;
  }
  if (newGame()) playRoad();
  while (!forks_.empty()) {
    const Fork fork = forks_.back();
    forks_.pop_back();
    if (restart(fork)) playRoad();
  }
  trail_.clear();
  // The gallery first: what the game says on stderr while it shows is heard, unmixed with the checks' own reading.
  checkGallery();
  finalChecks();
  report_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return report_;
}

}  // namespace

std::string ExplorerReport::summary() const {
  std::size_t bad = 0;
  for (const auto& [n, times] : badEnds) bad += times > 0;
  std::size_t ends = 0;
  for (const auto& [k, times] : endings) ends += times > 0;
  int longest = 0;
  for (const auto& road : roads) longest = std::max(longest, road.second);
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(1);
  s << "explorer: sections reached " << reached.size() << " of " << kStorySections << " (and " << notWritten.size()
    << " not written yet), bad ends " << bad << " of " << kStoryBadEnds << ", endings " << ends << " of "
    << kStoryEndings << ", roads played " << roads.size() << " (" << leftStory
    << " end where the story is not written yet, " << repeats << " at a repeat, longest " << longest
    << " steps), steps " << steps << ", gallery lists " << gallery.badEnds.size() << " bad ends and "
    << gallery.endings.size() << " endings as cleared, time " << seconds << " s, failures " << failures.size();
  return s.str();
}

ExplorerReport explore(const ExplorerOptions& options) { return Walk(options).run(); }

}  // namespace explorer
