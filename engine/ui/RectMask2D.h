#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Clips everything below this object to its rect, for drawing and for the pointer (scroll views).
class RectMask2D : public Behaviour {};

}  // namespace engine
