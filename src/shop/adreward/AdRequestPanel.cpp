#include "src/shop/adreward/AdRequestPanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/adreward/AdRewardClaim.h"

namespace {

constexpr float kCloseAfterFlySeconds = 2.0f;

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

}  // namespace

AdRequestPanel* AdRequestPanel::sharedInstance() {
  return core::SceneInstance<AdRequestPanel>::Get();
}

engine::GameObject& AdRequestPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("AdRequestPanel", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.7f});
  auto& panel = root.AddComponent<AdRequestPanel>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {860, 800});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  engine::Transform* inside = &box.transform();
  panel.txtTitle =
      ShellUi::Label("txtTitle", inside, {0, 300}, {800, 100}, Localized("Not enough coin!"), 56)
          .handle<engine::Text>();
  ShellUi::Label("txtInfo", inside, {0, 180}, {800, 100},
                 Localized("Watch a short video to get free Coins"), 38);
  panel.txtAmount =
      ShellUi::Label("txtAmount", inside, {0, 50}, {800, 120}, "", 72).handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("CoinImage", inside, {0, -60}, {90, 90});
  ShellUi::AddImage(coin, engine::Color::FromRGBA8(250, 210, 60));
  panel.btnGet = ShellUi::CaptionButton("btnGet", inside, {0, -220}, {480, 130}, Localized("GET"))
                     .handle<engine::Button>();
  ShellUi::Label("txtByAd", inside, {0, -320}, {600, 60}, Localized("By Watching Ad"), 34);
  panel.btnCollect = ShellUi::CaptionButton("btnCollect", inside, {0, -220}, {480, 130},
                                            Localized("Collect coins"))
                         .handle<engine::Button>();
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {370, 340}, {100, 100}, "X")
                       .handle<engine::Button>();
  engine::GameObject& target =
      ShellUi::Rect("CoinTarget", &root.transform(), {-420, 860}, {60, 60});
  panel.coinTarget = engine::RectTransform::Of(target).handle<engine::RectTransform>();
  return root;
}

void AdRequestPanel::Awake() {
  core::SceneInstance<AdRequestPanel>::Set(*this);
}

void AdRequestPanel::Start() {
  const auto self = handle<AdRequestPanel>();
  if (auto* b = btnGet.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnGet();
    });
  if (auto* b = btnCollect.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->OnCollect();
    });
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  AssignValues();
  ShowState();
}

void AdRequestPanel::OnDestroy() {
  if (sharedInstance() == this) core::SceneInstance<AdRequestPanel>::Clear(*this);
}

void AdRequestPanel::AssignValues() {
  ResourceValue = std::max(ResourceValue, 0);
  AmountValue = ResourceValue;
  if (auto* t = txtAmount.get()) t->setText("+" + std::to_string(AmountValue));
}

void AdRequestPanel::ShowState() {
  if (auto* b = btnGet.get()) b->gameObject().SetActive(state_ == State::Offer);
  if (auto* b = btnCollect.get()) b->gameObject().SetActive(state_ == State::Collect);
  if (auto* b = btnClose.get()) b->gameObject().SetActive(state_ == State::Offer);
}

void AdRequestPanel::OnGet() {
  if (state_ != State::Offer) return;
  state_ = State::Ad;
  ShowState();
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<AdRequestPanel>()](bool rewarded) {
        if (auto* p = self.get()) p->OnAdAnswered(rewarded);
      },
      kAdPlacement);
}

void AdRequestPanel::OnAdAnswered(bool rewarded) {
  if (state_ != State::Ad) return;
  if (!rewarded) {
    Close();
    return;
  }
  // Paid when the video has been watched; what follows only shows it.
  if (!paid_ && ResourcesData::sharedManager().AddResource(RewardType, ResourceValue, true)) {
    paid_ = true;
    spdlog::info("[adreward] {} of resource {} for a watched video", ResourceValue, RewardType);
  }
  state_ = State::Collect;
  ShowState();
  // The home scene collects on this panel; elsewhere the claim panel shows the gift.
  if (!SoundManager::SharedManager()) OpenClaimPanel();
}

void AdRequestPanel::OpenClaimPanel() {
  engine::Transform* parent = transform().parent();
  if (auto* ui = UIManager::sharedManager(); ui && ui->Canvas) parent = &ui->Canvas->transform();
  engine::GameObject* panel =
      PanelRegistry::Current().Instantiate(PanelId(Panel::RewardClaim), parent);
  auto* claim = panel ? panel->GetComponent<AdRewardClaim>() : nullptr;
  if (!claim) {
    spdlog::warn("[adreward] no claim panel {}; the gift is collected on the offer",
                 PanelId(Panel::RewardClaim));
    return;
  }
  claim->ResourceType = RewardType;
  claim->ResourceValue = ResourceValue;
  claim->Assign();
}

void AdRequestPanel::OnCollect() {
  if (state_ != State::Collect) return;
  state_ = State::Collecting;
  ShowState();
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && txtAmount) {
    fly->PlayResourceClaimAnimation(
        ResourceClaimAnimation::kCoins, 8,
        engine::RectTransform::Of(txtAmount->gameObject()).handle<engine::RectTransform>(),
        coinTarget, &transform(), nullptr, true, false);
  }
  engine::DOTween::DelayedCall(kCloseAfterFlySeconds, [self = handle<AdRequestPanel>()] {
    if (auto* p = self.get()) p->Close();
  });
}

void AdRequestPanel::Close() {
  engine::GameObject::Destroy(gameObject());
}
