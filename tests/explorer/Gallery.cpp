#include "explorer/Gallery.h"

#include "core/EndPro.h"
#include "frontend/headless/PlaySession.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "screens/DataPop.h"

namespace explorer {

namespace {

// Stacked as the title opens them, the top one first, each with the button that closes it.
constexpr const char* kTitlePopups[][2] = {
    {"title.tuto_pop2", "close_btn"}, {"title.review_pop", "no_btn"}, {"title.tuto_pop3", "close_btn"}};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

bool Gallery::shown(const std::string& path) const {
  std::string error;
  rt::DisplayObject* o = session_.resolve(path, error);
  return o && o->shownOnStage();
}

veltrana::DataPop* Gallery::dataPop() const {
  std::string error;
  return dynamic_cast<veltrana::DataPop*>(session_.resolve("title.data_pop", error));
}

// The gallery's notice, the review question and the endings' notice, each once, as the first clears bring them.
bool Gallery::closeTitlePopups(std::string& error) {
  for (const auto& [popup, button] : kTitlePopups) {
    std::string unused;
    rt::DisplayObject* o = session_.resolve(popup, unused);
    if (!o || o->inspect("stat").value_or(0) == 0) continue;
    const std::string tap = std::string(popup) + "." + button;
    if (!play_("until visible " + tap + " within 60\ntap " + tap + "\nuntil not visible " + popup + " within 60",
               error))
      return false;
  }
  return true;
}

std::optional<GalleryListing> Gallery::read(std::string& error) {
  // The menu and the one-time popups are all out by the demo's last frame.
  if (!play_("until frame title.demo_mc 260 within 400", error) || !closeTitlePopups(error))
    return std::nullopt;
  GalleryListing listing;
  if (!shown("title.ending_btn")) return listing;
  if (!play_("tap title.ending_btn\nuntil stat title.data_pop 2 within 60", error)) return std::nullopt;
  veltrana::DataPop* gallery = dataPop();
  if (!gallery) return error = "the title has no gallery", std::nullopt;
  constexpr int kPages = (veltrana::EndPro::BADEND_NUM + veltrana::DataPop::PAGE_ICON_NUM - 1) /
                         veltrana::DataPop::PAGE_ICON_NUM;
  for (int page = 0; page < kPages; ++page) {
    readPage(gallery->badPageNo * veltrana::DataPop::PAGE_ICON_NUM, veltrana::EndPro::BADEND_NUM, "bad end",
             listing.badEnds, listing);
    if (page + 1 < kPages && !play_("tap title.data_pop.next_btn", error)) return std::nullopt;
  }
  if (!play_("tap title.data_pop.top_bar.multi_tab", error)) return std::nullopt;
  readPage(gallery->pageNo * veltrana::DataPop::PAGE_ICON_NUM, veltrana::EndPro::END_NUM, "ending", listing.endings,
           listing);
  return listing;
}

// The page's icons from end `first` on: a cleared one shows its own picture and number, a locked one neither.
void Gallery::readPage(int first, int count, const std::string& what, std::set<int>& cleared,
                       GalleryListing& listing) {
  for (int i = 0; i < veltrana::DataPop::PAGE_ICON_NUM && first + i < count; ++i) {
    const int n = first + i;
    const std::string icon = "title.data_pop.end" + std::to_string(i);
    std::string error;
    const auto* picture = dynamic_cast<rt::MovieClip*>(session_.resolve(icon + "._in", error));
    const auto* number = dynamic_cast<rt::TextField*>(session_.resolve(icon + ".endNo_text", error));
    if (!shown(icon) || !picture || !number) continue;
    const int frame = picture->currentFrame();
    if (frame == n + 2 && number->text() == twoDigits(n + 1))
      cleared.insert(n);
    else if (frame != 1 || !number->text().empty())
      listing.faults.push_back("the gallery's icon of " + what + " " + std::to_string(n) + " shows picture " +
                               std::to_string(frame) + " and number \"" + number->text() + "\"");
  }
}

}  // namespace explorer
