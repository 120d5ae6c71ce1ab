#pragma once

#include <string>
#include <string_view>

#include "common/AdHouseView.h"

namespace veltrana {

class Zengamen;

// The web view part of the own full-screen ad: the maker's own advertisement, 480 by 400. Its page loads
// as soon as it is placed.
class AdZengamen : public AdHouseView {
 public:
  static constexpr int WIDTH = 480;
  static constexpr int HEIGHT = 400;

  AdZengamen(Zengamen& oya2, std::string_view host, int appID, std::string_view vNo);

  // Places the page at (x, y) and loads it unless it has loaded.
  void _set(int x, int y);
  // Shows the loaded page at once; a load in progress shows it when it completes.
  void _start();

  Zengamen& oya2;

 private:
  void reportComplete() override;
  void reportError() override;
};

}  // namespace veltrana
