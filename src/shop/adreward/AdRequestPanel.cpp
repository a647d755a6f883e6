/*
 * Builds the offer panel and runs it through the states Offer, Ad, Collect and Collecting. Build
 * creates the widgets and stores handles to them, and Start wires the buttons and fills the texts.
 * OnGet, OnAdAnswered and OnCollect check state_ before acting, so a repeated press or answer is
 * ignored, and ShowState then matches the widgets to the new state. The wallet is credited in
 * OnAdAnswered; OnCollect only animates and schedules the close. Callbacks that may run later hold
 * a handle and do nothing once the panel is gone.
 */
#include "src/shop/adreward/AdRequestPanel.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteIcons.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/adreward/AdRewardClaim.h"

namespace {

// Counted from the Claim press, not from the end of the video.
constexpr float kCloseAfterFlySeconds = 2.0f;
constexpr float kCountUpSeconds = 2.0f;

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

}  // namespace

// Reads the scene slot that Awake fills and OnDestroy clears; AdRewardClaim uses it to find the
// offer it must close.
AdRequestPanel* AdRequestPanel::sharedInstance() {
  return core::SceneInstance<AdRequestPanel>::Get();
}

// Returns the root with the component's handles already set. The two amount texts start empty
// because Start fills them from ResourceValue and the wallet.
engine::GameObject& AdRequestPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("AdRequestPanel", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.7f});
  auto& panel = root.AddComponent<AdRequestPanel>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {860, 900});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  engine::Transform* inside = &box.transform();
  const auto white = [](engine::Text& text) -> engine::Text& {
    text.setColor(engine::Color::white());
    return text;
  };
  panel.txtTitle = white(ShellUi::Label("txtTitle", inside, {0, 360}, {760, 100},
                                        Localized("Not enough coin!"), 56))
                       .handle<engine::Text>();
  // The player's coins, with the way to the coin shop.
  engine::GameObject& owned = ShellUi::Rect("Owned", inside, {0, 250}, {420, 90});
  ShellUi::AddImage(owned, engine::Color::FromRGBA8(8, 40, 76));
  ShellUi::AddImage(ShellUi::Rect("imgCoin", &owned.transform(), {-160, 0}, {70, 70}),
                    engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.textCurrentResourceAmount =
      white(ShellUi::Label("textCurrentResourceAmount", &owned.transform(), {0, 0}, {220, 80}, "",
                           46))
          .handle<engine::Text>();
  panel.btnPlus = ShellUi::CaptionButton("btnPlus", &owned.transform(), {165, 0}, {80, 80}, "+")
                      .handle<engine::Button>();
  engine::Text& free =
      ShellUi::Label("freeCoinsText", inside, {0, 140}, {760, 80}, Localized("Free Coins"), 48);
  free.setColor(engine::Color::FromRGBA8(255, 211, 0));
  panel.textPromt = white(ShellUi::Label("textPromt", inside, {0, 60}, {780, 80},
                                         Localized("Watch a short video to get free Coins"), 34))
                        .handle<engine::Text>();
  engine::GameObject& coin = ShellUi::Rect("CoinImage", inside, {-110, -50}, {90, 90});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins)
      .setRaycastTarget(false);
  panel.txtAmount = white(ShellUi::Label("txtAmount", inside, {50, -50}, {260, 120}, "", 72))
                        .handle<engine::Text>();
  panel.btnGet = ShellUi::CaptionButton("btnGet", inside, {0, -220}, {480, 130}, Localized("GET"))
                     .handle<engine::Button>();
  white(ShellUi::Label("txtByAd", inside, {0, -320}, {600, 60}, Localized("By Watching Ad"), 34));
  // Sits in the same place as btnGet; ShowState keeps at most one of the two active.
  panel.btnCollect =
      ShellUi::CaptionButton("btnCollect", inside, {0, -220}, {480, 130}, Localized("Claim"))
          .handle<engine::Button>();
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {370, 390}, {100, 100}, "X")
                       .handle<engine::Button>();
  // The coins fly into the player's counter.
  panel.coinTarget = engine::RectTransform::Of(owned).handle<engine::RectTransform>();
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
      SoundManager::PlayShared(&SoundManager::TapButton);
      if (auto* p = self.get()) p->Close();
    });
  if (auto* b = btnPlus.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->PlusBtnCallBack();
    });
  AssignValues();
  ShowOwned();
  ShowState();
}

void AdRequestPanel::ShowOwned() {
  if (auto* t = textCurrentResourceAmount.get())
    t->setText(StorePanel::GetStringFromValue(
        ResourcesData::sharedManager().AmountOfResources(RewardType)));
}

void AdRequestPanel::PlusBtnCallBack() {
  if (state_ != State::Offer) return;  // a paid gift is collected first
  SoundManager::PlayShared(&SoundManager::TapButton);
  // The shop is requested before this panel closes; without a UIManager the offer just closes.
  if (auto* manager = UIManager::sharedManager()) manager->LoadStorePanel(PanelId(Panel::IAP));
  Close();
}

void AdRequestPanel::OnDestroy() {
  // Clears the slot only while it still holds this panel, so a newer offer that has taken it stays
  // registered.
  if (sharedInstance() == this) core::SceneInstance<AdRequestPanel>::Clear(*this);
}

void AdRequestPanel::AssignValues() {
  // Raises a negative amount to 0 before it is shown or paid, so -5 reads "+0" and the later
  // payment uses the same 0.
  ResourceValue = std::max(ResourceValue, 0);
  AmountValue = ResourceValue;
  if (auto* t = txtAmount.get()) t->setText("+" + std::to_string(AmountValue));
}

// Derives the widgets from state_ alone, so call it after each state change. In Ad, GET, Claim and
// close are all hidden and "+" is disabled, which keeps the player on the panel until the answer
// comes. Collecting hides the same buttons while the coins fly.
void AdRequestPanel::ShowState() {
  if (auto* b = btnGet.get()) b->gameObject().SetActive(state_ == State::Offer);
  if (auto* b = btnCollect.get()) b->gameObject().SetActive(state_ == State::Collect);
  if (auto* b = btnClose.get()) b->gameObject().SetActive(state_ == State::Offer);
  if (auto* b = btnPlus.get()) b->setInteractable(state_ == State::Offer);
  const bool collecting = state_ == State::Collect || state_ == State::Collecting;
  if (auto* t = textPromt.get()) t->gameObject().SetActive(!collecting);
  if (auto* t = txtTitle.get())
    t->setText(Localized(collecting ? "Collect coins" : "Not enough coin!"));
}

void AdRequestPanel::OnGet() {
  if (state_ != State::Offer) return;
  // Set before the request, because OnAdAnswered accepts an answer only in Ad and would drop one
  // that arrived during the call itself.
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
  const long long before = ResourcesData::sharedManager().AmountOfResources(RewardType);
  // paid_ is set only when the wallet accepts the amount, and it bars a second credit from this
  // panel.
  if (!paid_ && ResourcesData::sharedManager().AddResource(RewardType, ResourceValue, true)) {
    paid_ = true;
    spdlog::info("[adreward] {} of resource {} for a watched video", ResourceValue, RewardType);
  }
  state_ = State::Collect;
  ShowState();
  // The gift counts up into the player's amount, to what the wallet holds now.
  const long long after = ResourcesData::sharedManager().AmountOfResources(RewardType);
  // Counts up only if the wallet rose and its new total is below 10000. Going from 100 to 120
  // counts up by 20 from 100; going from 9990 to 10010 writes the new total at once, as does a
  // scene without the animation object.
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && after > before && after < 10000)
    fly->IncrementText(textCurrentResourceAmount, static_cast<int>(before),
                       static_cast<int>(after - before), kCountUpSeconds);
  else
    ShowOwned();
  // The home scene collects on this panel; elsewhere the claim panel shows the gift.
  if (!SoundManager::SharedManager()) OpenClaimPanel();
}

void AdRequestPanel::OpenClaimPanel() {
  engine::Transform* parent = transform().parent();
  // Prefers the UI canvas as parent and falls back to this panel's own parent when there is no
  // manager or canvas.
  if (auto* ui = UIManager::sharedManager(); ui && ui->Canvas) parent = &ui->Canvas->transform();
  engine::GameObject* panel =
      PanelRegistry::Current().Instantiate(PanelId(Panel::RewardClaim), parent);
  auto* claim = panel ? panel->GetComponent<AdRewardClaim>() : nullptr;
  // Leaving here keeps the state at Collect, so the Claim button stays active and the player can
  // still finish on this panel.
  if (!claim) {
    spdlog::warn("[adreward] no claim panel {}; the gift is collected on the offer",
                 PanelId(Panel::RewardClaim));
    return;
  }
  // Both values must be set before Assign, which reads them at once and ignores later calls.
  claim->ResourceType = RewardType;
  claim->ResourceValue = ResourceValue;
  claim->Assign();
}

void AdRequestPanel::OnCollect() {
  if (state_ != State::Collect) return;
  // Leaving Collect first makes a second press fail the check above, so the sound, flight and
  // closing timer start once.
  state_ = State::Collecting;
  ShowState();
  SoundManager::PlayShared(&SoundManager::CoinFlyFX);
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && textCurrentResourceAmount)
    StartCoroutine(fly->DoShakeAnimation(
        textCurrentResourceAmount->gameObject().handle<engine::GameObject>(), 1.0f, 0.2f));
  // The icons fly from the gift amount to the owned-coins box. This is display only, since the
  // wallet was credited when the video ended.
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && txtAmount) {
    fly->PlayResourceClaimAnimation(
        ResourceClaimAnimation::kCoins, 8,
        engine::RectTransform::Of(txtAmount->gameObject()).handle<engine::RectTransform>(),
        coinTarget, &transform(), nullptr, true, false);
  }
  // Scheduled outside the animation checks, so the panel closes even when nothing can fly. The
  // claim panel may have closed it earlier, in which case the handle is empty.
  engine::DOTween::DelayedCall(kCloseAfterFlySeconds, [self = handle<AdRequestPanel>()] {
    if (auto* p = self.get()) p->Close();
  });
}

void AdRequestPanel::Close() {
  engine::GameObject::Destroy(gameObject());
}
