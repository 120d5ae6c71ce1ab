/*
 * Fills a Section from its story constructor. Creating the kit on a puzzle section first binds the
 * clip's view children and their tap areas into the section's tables; the later calls look views
 * and areas up there, so the type must be set before. Novel sections get their pages appended one
 * at a time. A lookup that finds nothing is reported through sayOnce.
 */
#include "core/SectionKit.h"

#include <charconv>
#include <iostream>
#include <set>
#include <string_view>
#include <vector>

#include "core/Bg.h"
#include "core/Room.h"

namespace veltrana {

namespace {

// A section is built many times (the retry list builds every row's); a slip is said only the first time.
void sayOnce(const Section& section, const std::string& what) {
  // Static, so it lasts for the whole run and is shared by all sections; the section number in the
  // line keeps their slips apart.
  static std::set<std::string> said;
  const std::string line = "Section" + std::to_string(section.sctNo) + ": " + what;
  if (said.insert(line).second) std::cerr << line << '\n';
}

// The number of a view child "bg<number>", or -1.
int viewNumber(std::string_view name) {
  if (name.size() < 3 || name.substr(0, 2) != "bg") return -1;
  int n = -1;
  const char* first = name.data() + 2;
  const char* last = name.data() + name.size();
  auto [end, error] = std::from_chars(first, last, n);
  // The whole rest of the name must be the number: "bg100" gives 100, while "bg12a" and "bg5000"
  // give -1.
  return error == std::errc() && end == last && n < Section::BG_MAX ? n : -1;
}

}  // namespace

SectionKit::SectionKit(Section& section) : section_(section) {
  if (section_.isNazoSection()) bindViews();
}

void SectionKit::bindViews() {
  for (const auto& child : section_.children()) {
    const int n = viewNumber(child->name);
    if (n < 0) continue;
    auto* view = dynamic_cast<Bg*>(child.get());
    if (!view) {
      sayOnce(section_, child->name + " is no view (its symbol is not registered as one)");
      continue;
    }
    view->setBgNo(n);
    section_.bgVector[static_cast<std::size_t>(n)] = view;
    bindTaps(n, *view);
  }
}

void SectionKit::bindTaps(int bgNo, const Bg& view) {
  if (!view.room) return;
  auto& taps = section_.tapArray;
  for (int j = 0; j < Room::TAP_NUM; ++j) {
    rt::DisplayObject* area = view.room->tap(j);
    if (!area) continue;
    // Tap area 2 of view 100 lands at index 102. If two views reach the same index, the one bound
    // later takes it.
    const auto index = static_cast<std::size_t>(bgNo + j);
    // Grows on demand, with nullptr in the gaps, which getTap hands on as no area.
    if (taps.size() <= index) taps.resize(index + 1, nullptr);
    taps[index] = area;
  }
}

SectionKit& SectionKit::badEnd(std::string hint) {
  section_.badEndFlg = 1;
  section_.badEndHint = std::move(hint);
  return *this;
}

SectionKit& SectionKit::ending(int endNo) {
  section_.endFlg = 1;
  section_.endNo = endNo;
  return *this;
}

SectionKit& SectionKit::chapterEnd() {
  section_.chapEndFlg = 1;
  return *this;
}

PageLine SectionKit::page() {
  auto& pages = section_.pageVector;
  // The size is read before the page is added, so pages are numbered from 0 and the number equals
  // the index.
  pages.emplace_back(static_cast<int>(pages.size()));
  return PageLine(pages, pages.size() - 1);
}

ViewLine SectionKit::view(int bgNo) {
  Bg* v = section_.getBg(bgNo);
  if (!v) sayOnce(section_, "no view bg" + std::to_string(bgNo));
  return ViewLine(v);
}

ViewLine SectionKit::popup(int bgNo) {
  ViewLine line = view(bgNo);
  if (line.view()) line.view()->typeNo = Bg::TYPE_POPUP;
  return line;
}

SectionKit& SectionKit::ring(std::initializer_list<int> bgNos) {
  const std::vector<int> order(bgNos);
  const std::size_t count = order.size();
  // For {0, 100, 200, 300}, view 0 gets right 100 and left 300. Adding count before taking 1 off
  // keeps the unsigned index from wrapping below zero.
  for (std::size_t i = 0; i < count; ++i)
    view(order[i]).right(order[(i + 1) % count]).left(order[(i + count - 1) % count]);
  return *this;
}

SectionKit& SectionKit::link(int from, int to) {
  view(from).right(to);
  view(to).left(from);
  return *this;
}

SectionKit& SectionKit::title(std::string sctTitle) {
  section_.sctTitle = std::move(sctTitle);
  return *this;
}

SectionKit& SectionKit::timeLimit(int milliSec, int giwakuChara, int giwakuPointMax) {
  section_.timeLimitMilliSec = milliSec;
  section_.giwakuChara = giwakuChara;
  section_.giwakuPointMax = giwakuPointMax;
  return *this;
}

SectionKit& SectionKit::onTap(int index, std::function<void()> handler) {
  // Relies on the areas bound in the constructor; an index without one adds no handler.
  if (!section_.getTap(index))
    sayOnce(section_, "no tap area " + std::to_string(index));
  else
    section_.addTapHandler(index, std::move(handler));
  return *this;
}

}  // namespace veltrana
