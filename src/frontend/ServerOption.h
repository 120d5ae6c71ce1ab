#pragma once

#include <string>

namespace frontend {

// Checks the value of a server option (--app-server, --push-server) of either program; false with `error`
// naming the option and showing the value with anything unprintable escaped.
bool checkServerOption(const std::string& option, const std::string& value, std::string& error);

}  // namespace frontend
