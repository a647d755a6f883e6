#pragma once

#include "engine/core/Behaviour.h"

// A marker placed on objects by the scene data; it does nothing by itself.
class TransformChange : public engine::Behaviour {};
