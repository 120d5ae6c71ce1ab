#pragma once

#include <string>

#include "common/AdHouseView.h"

namespace veltrana {

class Appjisha;

// The web view part of the own-app wall: the app server's list of the maker's apps over the wall's inner
// area. Its page loads when the wall first opens, and again at an opening after a failure.
class AdAppJisha : public AdHouseView {
 public:
  AdAppJisha(Appjisha& oya2, std::string url);

  // Takes the rectangle of the wall's inner area; loads nothing.
  void _set();
  void _start();

  Appjisha& oya2;

 private:
  void reportComplete() override;
  void reportError() override;
};

}  // namespace veltrana
