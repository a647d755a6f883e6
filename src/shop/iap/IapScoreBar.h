#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace IAP {

// The shop's coin and bucks counter, and where bought coins and bucks fly to.
class IapScoreBar : public engine::Behaviour {
 public:
  static IapScoreBar& Build(engine::Transform* parent);

  engine::Handle<engine::Text> textCoins, textBucks;
  engine::Handle<engine::RectTransform> coinImageRect, bucksImageRect;

  void Start() override;
  void OnDestroy() override;
  // The held coins (K/M/B) and bucks.
  void UpdateScoreBar();
  // Shows an amount already credited: `icons` icons fly from `from` to this bar's icon of the
  // resource (1 coins, 3 bucks) while its text counts up from `before`.
  void ShowCredited(int resid, int before, int amount, engine::Handle<engine::RectTransform> from,
                    int icons);

 private:
  int subscription_ = 0;
};

}  // namespace IAP
