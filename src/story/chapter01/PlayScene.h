#pragma once

#include "core/GameScene.h"
#include "core/PlayScreen.h"

namespace veltrana {

// The play screen behind a section, for the cards and item popups that only rooms ask for; nullptr when the
// section runs on another screen (or none).
inline GameScene* playScene(PlayScreen* screen) { return dynamic_cast<GameScene*>(screen); }

}  // namespace veltrana
