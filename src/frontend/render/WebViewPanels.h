#pragma once

#include <vector>

#include "runtime/display/Art.h"

namespace rt {
class WebView;
class WebViews;
}  // namespace rt

namespace frontend {

// A page stands in as a panel with its title: the page it shows, kept while the next one loads. An address is
// never its content, and a view with no page yet shows an empty panel.
rt::ArtItem webViewPanel(const rt::WebView& view);
// The panels that show over the stage, in drawing order.
std::vector<rt::ArtItem> webViewPanels(const rt::WebViews& views);

}  // namespace frontend
