#pragma once

#include "engine/core/Component.h"

// The settings of a stretched beam effect (a laser's particle stream): the size of its particles
// and how far the stream is stretched along its length.
class ParticleBeam : public engine::Component {
 public:
  float startSize = 1;
  float lengthScale = 1;
};
