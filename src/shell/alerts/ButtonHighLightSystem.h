#pragma once

#include "engine/core/Behaviour.h"

// A behaviour that templates of alert buttons may carry; it has no fields and no effect.
class ButtonHighLightSystem : public engine::Behaviour {};
