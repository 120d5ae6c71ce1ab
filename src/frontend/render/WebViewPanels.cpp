/*
 * Builds plain art items that stand in for web views. webViewPanels drops the views that cannot be
 * seen and keeps the others in the order of the list, while webViewPanel takes box and caption
 * from one view.
 */
#include "frontend/render/WebViewPanels.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/net/WebViews.h"

namespace frontend {

namespace {

constexpr rt::Color kPanelFill = 0xF2F2F2;
constexpr rt::Color kPanelLine = 0x808080;
constexpr rt::Color kPanelText = 0x333333;
constexpr double kPanelTextSize = 20;
constexpr double kPanelTextShare = 0.6;  // of the panel's height, for low banners

}  // namespace

rt::ArtItem webViewPanel(const rt::WebView& view) {
  rt::ArtItem panel;
  panel.rect = view.viewPort();
  panel.fill = kPanelFill;
  panel.line = kPanelLine;
  panel.caption = view.title();
  panel.captionColor = kPanelText;
  // A banner 20 high gets a caption of 12; from a height of about 33.3 the full 20 applies.
  panel.captionSize = std::min(kPanelTextSize, panel.rect.height * kPanelTextShare);
  return panel;
}

std::vector<rt::ArtItem> webViewPanels(const rt::WebViews& views) {
  const rt::Rect stage{0, 0, rt::Stage::WIDTH, rt::Stage::HEIGHT};
  std::vector<rt::ArtItem> panels;
  for (const auto& view : views.views()) {
    const rt::Rect& port = view->viewPort();
    // Touching an edge is not enough: a port whose right side is at 0 is skipped.
    if (port.empty() || port.right() <= stage.x || port.x >= stage.right() || port.bottom() <= stage.y ||
        port.y >= stage.bottom())
      continue;
    panels.push_back(webViewPanel(*view));
  }
  return panels;
}

}  // namespace frontend
