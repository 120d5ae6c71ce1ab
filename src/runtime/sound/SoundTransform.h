#pragma once

namespace rt {

// Volume and pan of one play. Volumes above 1 amplify (with clipping); pan is kept but not mixed.
struct SoundTransform {
  double volume = 1;
  double pan = 0;
};

}  // namespace rt
