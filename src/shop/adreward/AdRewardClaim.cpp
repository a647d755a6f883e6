/*
 * Shows a gift that is already in the wallet, in two timed steps. The opener sets ResourceType and
 * ResourceValue and calls Assign, which fills the texts, starts the animations and schedules
 * OnLanded. OnLanded writes the true wallet amount, closes the offer found through
 * AdRequestPanel::sharedInstance and schedules this panel's own removal. The wallet is only read
 * here, so running the animation can't pay twice.
 */
#include "src/shop/adreward/AdRewardClaim.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shop/adreward/AdRequestPanel.h"

namespace {

constexpr int kIcons = 8;
constexpr float kGlowSpeed = 10.0f;

}  // namespace

// Only lays out widgets and stores their handles; both amount texts stay empty until Assign runs.
engine::GameObject& AdRewardClaim::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("AdRewardClaim", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.7f});
  auto& claim = root.AddComponent<AdRewardClaim>();
  engine::GameObject& glow = ShellUi::Rect("imgGlow", &root.transform(), {0, 100}, {520, 520});
  ShellUi::AddImage(glow, engine::Color{1.0f, 0.9f, 0.4f, 0.35f});
  claim.imgGlow = glow.handle<engine::GameObject>();
  engine::GameObject& chest =
      ShellUi::Rect("imgResourceChest", &root.transform(), {0, 100}, {260, 220});
  ShellUi::AddImage(chest, engine::Color::FromRGBA8(150, 95, 40));
  engine::GameObject& from =
      ShellUi::Rect("imgResourceImage", &root.transform(), {0, 100}, {90, 90});
  ShellUi::AddImage(from, engine::Color::FromRGBA8(250, 210, 60));
  claim.imgResourceImage = engine::RectTransform::Of(from).handle<engine::RectTransform>();
  claim.txtResourcesAmount =
      ShellUi::Label("txtResourcesAmount", &root.transform(), {0, -140}, {800, 120}, "", 72)
          .handle<engine::Text>();
  engine::GameObject& owned =
      ShellUi::Rect("imageOwnedResources", &root.transform(), {-420, 860}, {60, 60});
  ShellUi::AddImage(owned, engine::Color::FromRGBA8(250, 210, 60));
  claim.imageOwnedResources = engine::RectTransform::Of(owned).handle<engine::RectTransform>();
  claim.txtCurrentResourcesAmount =
      ShellUi::Label("txtCurrentResourcesAmount", &root.transform(), {-260, 860}, {260, 70}, "", 44)
          .handle<engine::Text>();
  return root;
}

void AdRewardClaim::Assign() {
  // A second call would start another count-up and flight and schedule OnLanded again.
  if (assigned_) return;
  assigned_ = true;
  if (ResourceValue < 0) {
    spdlog::warn("[adreward] claim panel given a negative amount {}; showing 0", ResourceValue);
    ResourceValue = 0;
  }
  // The gift is already in the wallet: the count-up runs from the amount before it.
  const long long owned = ResourcesData::sharedManager().AmountOfResources(ResourceType);
  // With 120 owned and a gift of 20 the count starts at 100. If the wallet holds less than the
  // gift, say 5 against 20, it starts at 0 instead of -15.
  const int from = static_cast<int>(std::max<long long>(owned - ResourceValue, 0));
  if (auto* t = txtResourcesAmount.get()) t->setText("+" + std::to_string(ResourceValue) + "Coins");
  if (auto* t = txtCurrentResourcesAmount.get()) t->setText(StorePanel::GetStringFromValue(from));
  auto* fly = ResourceClaimAnimation::Instance();
  if (fly) {
    if (auto* g = imgGlow.get()) fly->SpinningAnimation(g->transform(), kGlowSpeed, 0.0f);
    if (auto* t = txtResourcesAmount.get())
      StartCoroutine(
          fly->DoShakeAnimation(t->gameObject().handle<engine::GameObject>(), 1.0f, 1.0f));
    // Runs for DestroyTimer seconds, the same delay as OnLanded below, so the count ends about
    // when the final amount is written.
    fly->IncrementText(txtCurrentResourcesAmount, from, ResourceValue, DestroyTimer);
    // The icons only show the gift; the flight credits nothing.
    fly->PlayResourceClaimAnimation(ResourceType, kIcons, imgResourceImage, imageOwnedResources,
                                    &transform(), nullptr, true, false);
  }
  // Placed outside the animation block so that the offer and this panel still close when no
  // ResourceClaimAnimation exists.
  engine::DOTween::DelayedCall(DestroyTimer, [self = handle<AdRewardClaim>()] {
    if (auto* p = self.get()) p->OnLanded();
  });
}

void AdRewardClaim::OnLanded() {
  if (landed_) return;
  landed_ = true;
  // Reads the wallet again, so the text ends on the real amount even if no count-up ran or the
  // wallet changed meanwhile.
  if (auto* t = txtCurrentResourcesAmount.get())
    t->setText(StorePanel::GetStringFromValue(
        ResourcesData::sharedManager().AmountOfResources(ResourceType)));
  // The offer may already be gone, for example when its own closing timer ran first.
  if (auto* offer = AdRequestPanel::sharedInstance()) offer->Close();
  // A second wait of the same length: with the default 2 s, the panel goes about 4 s after Assign.
  engine::DOTween::DelayedCall(DestroyTimer, [self = handle<AdRewardClaim>()] {
    if (auto* p = self.get()) engine::GameObject::Destroy(p->gameObject());
  });
}
