/*
 * Builds a log of recent story lines and lets the player scroll it. On opening, collect gathers
 * lines and speakers into two parallel arrays, assemble turns them into markup, and show fills the
 * text field and sizes the pointer. From then on the field's scroll position is the shared state:
 * the buttons and the drag set it, and its scroll event updates the edge markers and, outside a
 * drag, the pointer. Fading comes from FadePop, whose hooks start and stop the ad.
 */
#include "screens/LogPop.h"

#include <algorithm>

#include "core/GameShell.h"
#include "core/Main.h"
#include "core/Section.h"
#include "core/SerifBoard.h"
#include "runtime/Runtime.h"
#include "runtime/display/Event.h"
#include "runtime/library/SymbolRegistry.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextField.h"
#include "story/SectionRegistry.h"

namespace veltrana {

namespace {

constexpr const char* kButtons[] = {"close_btn", "up_btn", "down_btn"};
constexpr std::string_view kZerl = "瑟兰娜";
constexpr std::string_view kIma = "现女友";

// The inner text goes in as markup, unescaped, so plain text has to be escaped before it gets
// here, as assemble does with names.
std::string font(std::string_view color, std::string_view inner) {
  return "<font color=\"" + std::string(color) + "\">" + std::string(inner) + "</font>";
}

// Every occurrence of `word` in `text` wrapped in a font element of `color`.
std::string colourWord(std::string_view text, std::string_view word, std::string_view color) {
  std::string out;
  std::size_t from = 0;
  // The search resumes after each match, so the word must not be empty or the loop would never
  // advance.
  for (std::size_t at; (at = text.find(word, from)) != std::string_view::npos; from = at + word.size())
    out.append(text.substr(from, at - from)).append(font(color, word));
  out.append(text.substr(from));
  return out;
}

}  // namespace

void LogPop::registerClass(rt::SymbolRegistry& symbols) { symbols.add<LogPop>("LogPop"); }

LogPop::LogPop() : FadePop("LogPop", FADE_STEP), sections_(&SectionRegistry::story()) {}

void LogPop::_start(Owner& scene, Main& main, GameShell& shell) {
  scene_ = &scene;
  main_ = &main;
  shell_ = &shell;
  text_ = textPart("log_text");
  bar_ = part("scroll_bar");
  pointer_ = part("scroll_pointer");
  onTap("close_btn", this, &LogPop::_close_btn);
  onTap("up_btn", this, &LogPop::_up_btn);
  onTap("down_btn", this, &LogPop::_down_btn);
  if (pointer_) pointer_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &LogPop::_pointerDown);
  // Release is heard on the whole popup, because the finger can leave the small pointer during a
  // drag; rolling out of the popup ends the drag too.
  addEventListener(rt::MouseEvent::MOUSE_UP, this, &LogPop::_endDrag);
  addEventListener(rt::MouseEvent::ROLL_OUT, this, &LogPop::_endDrag);
  if (text_) text_->addEventListener(rt::Event::SCROLL, this, &LogPop::_scrolled);
  layOut(shell.stdY());
  park();
}

// The top parts move down on a taller screen, the bottom ones up; the text, the bar and the background grow.
void LogPop::layOut(double stdY) {
  for (const char* name : {"logo", "up_btn", "kakushi_up", "log_text", "scroll_bar", "haikei"})
    if (auto* p = part(name)) p->y += stdY;
  for (const char* name : {"close_btn", "down_btn", "kakushi_down"})
    if (auto* p = part(name)) p->y -= stdY;
  for (const char* name : {"waku2", "icon2"})
    if (auto* p = part(name)) p->y += stdY / 2;
  // These were also moved by stdY above, so taking off twice that moves their bottom edge by
  // -stdY, like the bottom parts. With stdY 20, a span of 100 to 700 becomes 120 to 680.
  for (const char* name : {"log_text", "scroll_bar", "haikei"})
    if (auto* p = part(name)) p->setHeight(p->height() - 2 * stdY);
}

void LogPop::dropListeners() {
  for (const char* b : kButtons) dropTaps(b);
  if (pointer_) pointer_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this);
  removeEventListener(rt::MouseEvent::MOUSE_UP, this);
  removeEventListener(rt::MouseEvent::ROLL_OUT, this);
  if (text_) text_->removeEventListener(rt::Event::SCROLL, this);
}

void LogPop::_open() {
  if (!beginOpen()) return;
  scrollPointerTapFlg = 0;
  logTextArray.clear();
  logCharaNameArray.clear();
  collect();
  assemble();
  show();
}

void LogPop::collect() {
  const int now = main_->sequenceNo;
  const int last = std::min(now, Main::SEQUENCE_NUM_MAX);
  // The current step is left out, as its pages come from the live section below. If SEQUENCE_NUM
  // were 3, step 10 would replay steps 7, 8 and 9; near the start the range begins at 0.
  for (int step = std::max(0, now - SEQUENCE_NUM); step < last; ++step) {
    const auto section = sections_->create(main_->sequenceArray[static_cast<std::size_t>(step)], main_, nullptr);
    if (section) appendPages(*section, section->pageVector.size());
  }
  const Section* current = scene_->currentSection();
  // nowPageNo counts from 0, so on page 2 three pages are logged, and at -1 none are. The clamp
  // keeps the count within the section's pages.
  if (current && !current->isNazoSection())
    appendPages(*current, static_cast<std::size_t>(std::clamp(current->nowPageNo + 1, 0, current->pageCount())));
}

void LogPop::appendPages(const Section& section, std::size_t pages) {
  const auto texts = section.getTextArray();
  const auto names = section.getSerifCharaArray();
  // Both arrays take the same number of entries, so one index always pairs a line with its
  // speaker. Neither source may hold fewer than pages entries.
  logTextArray.insert(logTextArray.end(), texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(pages));
  logCharaNameArray.insert(logCharaNameArray.end(), names.begin(), names.begin() + static_cast<std::ptrdiff_t>(pages));
}

// Speakers above their lines in brackets, narration in grey; a line's own font tags count as on the board.
void LogPop::assemble() {
  dispLogText.clear();
  for (std::size_t i = 0; i < logTextArray.size(); ++i) {
    if (logTextArray[i].empty()) continue;
    const std::string& name = logCharaNameArray[i];
    const std::string text = SerifBoard::markup(shownLine(name, logTextArray[i]));
    if (name.empty())
      dispLogText += font(FONT_COLOR_JI, text);
    else
      dispLogText += changeTextNameFont(rt::escapeMarkup(name)) + "\n" + text;
    dispLogText += "\n\n";
  }
}

std::string LogPop::shownLine(std::string_view name, std::string text) {
  // Only the first line break goes: "A\nB\nC" becomes "AB\nC".
  if (const auto br = text.find('\n'); br != std::string::npos) text.erase(br, 1);
  return name.empty() ? text : "「" + text + "」";
}

std::string LogPop::changeTextNameFont(std::string_view str) {
  // The second pass also searches the tags added by the first, so its word must not occur inside
  // them.
  return colourWord(colourWord(str, kZerl, FONT_COLOR_ZERL), kIma, FONT_COLOR_IMA);
}

// At least 1, because the callers divide by it. They check text_ before calling.
int LogPop::lineCount() const { return std::max(1, text_->numLines()); }

// Opens on the newest lines; the pointer is as long as the share of the text in view.
void LogPop::show() {
  if (!text_ || !bar_ || !pointer_) return;
  text_->setHtmlText(dispLogText);
  SCROLL_BAR_HEIGHT = bar_->height();
  // The bottom line number equals the number of lines in view only while the field is at its top,
  // so it is read before the jump to the end.
  TEXT_FIELD_LINES = text_->bottomScrollV();
  text_->setScrollV(text_->maxScrollV());
  // With 20 of 80 lines in view and a bar of 400, the pointer is 100 long and has 300 left to
  // travel.
  pointer_->setHeight(static_cast<double>(TEXT_FIELD_LINES) / lineCount() * SCROLL_BAR_HEIGHT);
  scrollMoveMax = SCROLL_BAR_HEIGHT - pointer_->height();
  placePointer();
  setMarkers();
}

void LogPop::placePointer() {
  if (!text_ || !bar_ || !pointer_) return;
  // The lines above the view set the offset: in that same example the last scroll position is 61,
  // and 60 / 80 * 400 = 300 puts the pointer at the foot of the bar.
  pointer_->y = bar_->y + static_cast<double>(text_->scrollV() - 1) / lineCount() * SCROLL_BAR_HEIGHT;
}

void LogPop::setMarkers() {
  if (!text_) return;
  setShown("kakushi_up", text_->scrollV() != 1);
  setShown("kakushi_down", text_->scrollV() < text_->maxScrollV());
}

void LogPop::play_loop() {
  if (stat == 2 && scrollPointerTapFlg == 1) dragPointer();
  FadePop::play_loop();
}

double LogPop::fingerY() const { return globalToLocal(rt::Runtime::current().input().pointer()).y; }

// The pointer follows the finger within the bar and the text follows the pointer; a text that fits stays put.
void LogPop::dragPointer() {
  if (!text_ || !bar_ || !pointer_) return;
  const double y = fingerY();
  const double top = bar_->y;
  // Moves by the finger's travel since the last frame, so the pointer keeps the spot where it was
  // grabbed instead of jumping to the finger.
  pointer_->y = std::clamp(pointer_->y + (y - preY), top, top + SCROLL_BAR_HEIGHT - pointer_->height());
  preY = y;
  // Also keeps the division below from meeting a zero travel when the pointer fills the bar.
  if (scrollMoveMax <= 0) return;
  const double share = (pointer_->y - top) / scrollMoveMax;
  // Scroll positions start at 1, so a share of 0 is raised to 1. With a maximum of 61, a share of
  // 0.5 truncates to 30 and a full share reaches 61.
  text_->setScrollV(std::max(1, static_cast<int>(share * text_->maxScrollV())));
}

void LogPop::_pointerDown(rt::MouseEvent& e) {
  scrollPointerTapFlg = 1;
  preY = globalToLocal({e.stageX, e.stageY}).y;
}

void LogPop::_endDrag() { scrollPointerTapFlg = 0; }

void LogPop::_up_btn() {
  if (!text_) return;
  text_->setScrollV(text_->scrollV() - 1);
  placePointer();
}

void LogPop::_down_btn() {
  if (!text_) return;
  text_->setScrollV(text_->scrollV() + 1);
  placePointer();
}

void LogPop::_scrolled() {
  setMarkers();
  // During a drag the pointer leads the text; placing it from here would snap it to whole lines
  // under the finger.
  if (scrollPointerTapFlg == 0) placePointer();
}

void LogPop::_close_btn() {
  // Taps during either fade are ignored, so a close is requested only from the fully open state.
  if (stat != 2) return;
  Main::clickSound.play(Main::clickSoundTransform);
  if (auto* b = clipPart("close_btn")) b->gotoAndPlay("TAP");
  scene_->closeLogPop();
}

void LogPop::fullyOpened() {
  if (auto* icon = part("icon2"))
    shell_->setAd(GameShell::AD_ICON2, icon->x, icon->y, icon->width(), icon->height(), ICON_RELOAD_SEC);
  shell_->startAd(GameShell::AD_ICON2);
}

void LogPop::closing() {
  // _remove reaches this as well, possibly before _start has set the shell.
  if (shell_) shell_->stopAd(GameShell::AD_ICON2);
}

}  // namespace veltrana
