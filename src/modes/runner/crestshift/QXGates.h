#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/modes/runner/crestshift/QXEType.h"

namespace Quakestride {

class QXMainGate;

// One form gate of a pair: it shows the form it gives (one of three looks, drawn at start) and,
// entered, hands that very look to the creature. Entering one gate of a pair closes both.
class QXGates : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::GameObject>> EvolveModelSprites;
  engine::Handle<engine::GameObject> _gateProperties, _collider;
  engine::Handle<QXMainGate> pair;
  QXEType GateType = QXEType::Default;
  QXERoadType RoadType = QXERoadType::other;
  int SelectedModelNo = 0;
  int SelectedChildNo = 0;
  bool isCollided = false;

  void Start() override;
  void Collided();
  // Whether this gate or the other of its pair has been entered.
  bool PairTaken() const;
  engine::GameObject* gateProperties() const { return _gateProperties.get(); }
  engine::GameObject* Collider() const { return _collider.get(); }
};

}  // namespace Quakestride
