/*
 * Offers a rewarded ad that evolves the creature for the run. Build creates the panel and decides
 * from the current level whether it starts visible. Accepting asks the services for an ad and
 * evolves the player from the ad's callback, while declining just hides the panel.
 */
#include "src/modes/runner/fishrun/screens/PlayerEvolve.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/fishrun/Collsion.h"
#include "src/modes/runner/fishrun/GameManager.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/RunnerCreature.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

engine::GameObject& PlayerEvolve::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Rect("playerEvolvePanel", parent, {0, 100}, {900, 420});
  ShellUi::AddImage(root, engine::Color::FromRGBA8(16, 52, 92, 235));
  auto& offer = root.AddComponent<PlayerEvolve>();
  engine::Text& title =
      ShellUi::Label("Title", &root.transform(), {0, 150}, {860, 80}, "TRY THE LAST EVOLUTION", 48);
  title.setColor(engine::Color::white());
  // Both icons share the selected creature's colour, so the growth shows in size alone: 110
  // against 190.
  const engine::Color color = RunnerCreature::ItemColor(ShopDataManager::GetSelectedItemId());
  ShellUi::AddImage(ShellUi::Rect("playerMinLevelIcon", &root.transform(), {-220, 30}, {110, 110}),
                    color);
  ShellUi::Label("Arrow", &root.transform(), {0, 30}, {200, 110}, ">>>", 70)
      .setColor(engine::Color::white());
  ShellUi::AddImage(ShellUi::Rect("playerMaxLevelIcon", &root.transform(), {220, 30}, {190, 190}),
                    color);
  engine::Button& tryIt = ShellUi::CaptionButton("btnTryIt", &root.transform(), {-200, -140},
                                                 {380, 110}, "TRY IT (AD)");
  tryIt.onClick.AddListener([h = offer.handle<PlayerEvolve>()] {
    if (h) h->TryItCallBack();
  });
  engine::Button& no = ShellUi::CaptionButton("btnNoThanks", &root.transform(), {200, -140},
                                              {380, 110}, "NO THANKS");
  no.onClick.AddListener([h = offer.handle<PlayerEvolve>()] {
    if (h) h->NoThanksCallBack();
  });
  // A current level of 0 leaves the offer hidden; 1 and above show it.
  root.SetActive(GameManager::GetCurrentLevel() >= kFromLevel);
  return root;
}

void PlayerEvolve::TryItCallBack() {
  if (asked_ || !RunnerContext::Current().HasServices()) return;
  // Set before the request so that repeated taps cannot start a second ad.
  asked_ = true;
  RunnerContext::Current().services().ShowRewarded(
      [h = handle<PlayerEvolve>()](bool rewarded) {
        if (!h) return;
        // Cleared whatever the outcome, so the offer can be tried again after an ad without a
        // reward.
        h->asked_ = false;
        if (!rewarded) return;
        // The player is looked up when the ad ends and not captured at the tap, since the shop can
        // spawn another creature. Each link is checked, as the manager, the player or its rules
        // may be absent.
        if (GameManager* m = GameManager::Instance())
          if (engine::GameObject* player = m->PlayerGameObject())
            if (auto* rules = player->GetComponent<Collsion>()) rules->InstantEvolve(kEvolveTo);
        h->gameObject().SetActive(false);
      },
      kAdPlacement);
}

void PlayerEvolve::NoThanksCallBack() {
  gameObject().SetActive(false);
}

}  // namespace Quakestride
