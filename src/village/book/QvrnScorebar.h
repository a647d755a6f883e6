#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

// The village's resource bar on the home screen: the player's level, food, coins and bucks. The
// wallet and the user row refresh it after a change (WalletHooks::refreshLevelScoreBar).
class QvrnScorebar : public engine::Behaviour {
 public:
  // Where the home's bar sits: along the bottom edge, under the mini-game tiles.
  static constexpr engine::Vector2 kHomePosition{0, -922};

  engine::Handle<engine::Text> textXP, textFoods, textCoins, textBucks;
  engine::Handle<engine::GameObject> counters;
  // The home's bar shows only while the hub shows its play buttons.
  bool followHub = false;

  // The last bar made; null once it is gone.
  static QvrnScorebar* sharedManager();
  static engine::GameObject& Build(engine::Transform* parent, engine::Vector2 at);
  // The bar on the home's canvas, shown while the hub shows its play buttons.
  static void AddToHome(engine::Scene& scene);

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  // The level as a plain number; food, coins and bucks in the counters' short form.
  void UpdateScoreBar();
};
