#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shop/pass/PassItemsSO.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class PanelFreePass;

// One step row of the free pass: its star total, its free and VIP reward buttons and its fill.
// A tap hands the claim to the panel, which pays it through the pass model; the row only shows
// whether the step is reached and which sides are claimed.
class PassItem : public engine::Behaviour {
 public:
  using PassItemInfo = TideBrawl::UI::FreePass::Scripts::PassItemInfo;
  static constexpr float kRowHeight = 66;

  // Builds the row of `step` at height y under parent and initialises it for the panel.
  static PassItem& Build(engine::Transform* parent, float y, int index, const PassItemInfo& step,
                         PanelFreePass& panel);

  engine::Handle<engine::Button> vipClaimButton, freeClaimButton;
  // The row's background (the unlocked look once reached) and the fill of its own share of stars.
  engine::Handle<engine::Image> background, fill;
  engine::Handle<engine::Image> glow;  // blinks on a reached step with a reward left to claim
  engine::Handle<engine::Text> txtStars;

  // Binds the row to its step: its index in the ladder, its step and its panel.
  void Init(int index, const PassItemInfo& step, PanelFreePass& panel);
  // Shows the row for the player's stars and the claims of the season.
  void Refresh(int stars);
  int index() const { return index_; }
  const PassItemInfo& info() const { return info_; }

 private:
  int index_ = -1;
  PassItemInfo info_{};
};
