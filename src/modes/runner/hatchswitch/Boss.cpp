/*
 * Counts the walls the boss breaks and keeps the resulting reward up to date, with a camera shake
 * and a punch sound for each wall counted.
 */
#include "src/modes/runner/hatchswitch/Boss.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/runner/hatchswitch/SM.h"
#include "src/modes/runner/hatchswitch/Wall.h"
#include "src/modes/runner/hatchswitch/screens/UI.h"

namespace Beatlaw {

void Boss::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Wall")) return;
  auto* wall = other.gameObject().GetComponent<Wall>();
  // A wall counts once, and none after the reward is fixed on the result screen.
  if (!wall || wall->broken()) return;
  UI* ui = UI::Instance();
  if (ui && ui->rewardFixed()) return;
  if (engine::Camera* camera = engine::Camera::main())
    engine::DOShakePosition(camera->transform(), 0.5f, 0.15f, 10, 90, true);
  ++TileCount;
  // Recomputed from the running count instead of added up: with 10 gems, the third wall gives 30.
  // Without a UI it is 0.
  multiply = (ui ? ui->gems() : 0) * TileCount;
  SM::Play(&SM::Punch);
  wall->EnableRb();
}

}  // namespace Beatlaw
