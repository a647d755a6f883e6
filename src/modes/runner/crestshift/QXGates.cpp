/*
 * Lets a gate show one look of its form and close together with its partner. Start picks the
 * display by GateType and a random child of it, and keeps both numbers for whoever enters.
 * Collided then switches off the triggers of both gates through the shared pair, so the creature
 * cannot take a second form from it.
 */
#include "src/modes/runner/crestshift/QXGates.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "src/modes/runner/crestshift/QXMainGate.h"

namespace Quakestride {

void QXGates::Start() {
  SelectedModelNo = static_cast<int>(GateType);
  if (SelectedModelNo >= static_cast<int>(EvolveModelSprites.size())) return;
  engine::GameObject& look = *EvolveModelSprites[static_cast<std::size_t>(SelectedModelNo)];
  look.SetActive(true);
  // Capped at three looks; with no children the choice stays 0 and the loop below has nothing to
  // switch.
  const int variants = std::min(3, look.transform().childCount());
  SelectedChildNo = variants > 0 ? engine::Process::Current().random().Range(0, variants) : 0;
  for (int i = 0; i < look.transform().childCount(); ++i)
    look.transform().children()[static_cast<std::size_t>(i)]->gameObject().SetActive(
        i == SelectedChildNo);
}

bool QXGates::PairTaken() const {
  if (isCollided) return true;
  if (!pair) return false;
  for (const QXGates* gate : {pair->Gate1.get(), pair->Gate2.get()})
    if (gate && gate->isCollided) return true;
  return false;
}

void QXGates::Collided() {
  isCollided = true;
  if (_collider) _collider->SetActive(false);
  if (_gateProperties) _gateProperties->SetActive(false);
  if (!pair) return;
  for (QXGates* gate : {pair->Gate1.get(), pair->Gate2.get()}) {
    if (!gate) continue;
    if (gate->_collider) gate->_collider->SetActive(false);
    // The panel of a gate that was not entered stays visible, although its trigger is off.
    if (gate->isCollided && gate->_gateProperties) gate->_gateProperties->SetActive(false);
  }
}

}  // namespace Quakestride
