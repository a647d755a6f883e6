#pragma once

#include "engine/core/Behaviour.h"

namespace Tovrik {

// Turns a button into "restore purchases": a press asks the store to restore earlier purchases,
// which then arrive as ordinary purchase outcomes.
class IAPRestorePurchase : public engine::Behaviour {
 public:
  void Awake() override;
  void ButtonPressed();
};

}  // namespace Tovrik
