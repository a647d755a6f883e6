/*
 * Fills an image by how much of the player's starting distance to the finish line has been
 * covered.
 */
#include "src/modes/runner/crestshift/screens/QXLevelProgressInGame.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "src/modes/runner/crestshift/QXGameManager.h"

namespace Quakestride {

float QXLevelProgressInGame::GetDistance() const {
  QXGameManager* manager = QXGameManager::Instance();
  engine::GameObject* player = manager ? manager->PlayerGameObject() : nullptr;
  if (!player || !manager->FinishLine) return 0;
  return (player->transform().position() - manager->FinishLine->transform().position()).magnitude();
}

void QXLevelProgressInGame::Start() {
  _fullDis = GetDistance();
}

void QXLevelProgressInGame::Update() {
  // Start leaves 0 here when the player or the finish line was not there yet, so the measurement
  // is retried until it succeeds.
  if (_fullDis <= 0) _fullDis = GetDistance();
  auto* image = gameObject().GetComponent<engine::Image>();
  if (!image || _fullDis <= 0) return;
  // The 2 added units keep a sliver filled at the start: with a full distance of 98, a distance of
  // 98 gives 0.02, 49 gives 0.51 and 0 gives 1.
  image->setFillAmount(engine::Mathf::InverseLerp(_fullDis + 2, 0, GetDistance()));
}

}  // namespace Quakestride
