/*
 * Offers the player progress towards a creature, and the creature itself once the progress reaches
 * 100 percent. Awake clears the arena and the result screen from view; Start asks
 * ProductRewardProgress for an open offer and goes home at once if there is none. A watched ad
 * adds one step, which either leads home or turns the screen into the claim offer, and a claim
 * takes a second ad before the creature is created. Three flags keep taps, ad callbacks and
 * delayed routines apart: adRunning_ while an ad is out, claimed_ after the claim and leaving_
 * once the way home has begun. Every exit passes through GoHome.
 */
#include "src/modes/arena/brawl/screens/GetProductPanel.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/ProductData.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/BotManager.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/modes/arena/brawl/screens/PanelGameOver.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/sound/SoundManager.h"
#include "src/shop/rewards/CreaturePreview.h"

namespace Tidebrawl {

namespace {
std::string L(const std::string& key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}
void Show(const engine::Handle<engine::Button>& b, bool show) {
  if (auto* button = b.get()) button->gameObject().SetActive(show);
}
// Depends on the caption being a direct child named "Text". If it is missing, the handle comes
// back empty, which callers have to test before they set a text.
engine::Handle<engine::Text> CaptionOf(engine::Button& button) {
  engine::Transform* label = button.transform().Find("Text");
  auto* text = label ? label->gameObject().GetComponent<engine::Text>() : nullptr;
  return text ? text->handle<engine::Text>() : engine::Handle<engine::Text>{};
}
std::string Percent(int value) {
  return std::to_string(value) + "%";
}
}  // namespace

engine::GameObject& GetProductPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("GetProductPanel", parent);
  auto& panel = root.AddComponent<GetProductPanel>();
  engine::Transform* r = &root.transform();
  // The backdrop leaves a window open onto the creature's model, which stands behind the screens.
  panel.productWindow =
      CreaturePreview::Backdrop(r, kWindowCentre, kWindowSize, engine::Color::FromRGBA8(12, 30, 70))
          .handle<engine::GameObject>();
  panel.txtTitle =
      ShellUi::Label("txtTitle", r, {0, 700}, {900, 140}, "", 100).handle<engine::Text>();
  panel.txtTitle->setColor(engine::Color::FromRGBA8(255, 211, 0));
  engine::GameObject& bar = ShellUi::Rect("PercentageBar", r, {0, -100}, {800, 80});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(30, 30, 50)).setRaycastTarget(false);
  auto& fill = ShellUi::AddImage(ShellUi::Fill("Fill", &bar.transform()),
                                 engine::Color::FromRGBA8(90, 220, 90));
  // With the filled type, the fill amount from 0 to 1 is the share of the bar's width that shows,
  // so the code moves the bar without resizing it.
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0);
  fill.setRaycastTarget(false);
  panel.percentageBarHolder = bar.handle<engine::GameObject>();
  panel.imgPercentageBar = fill.handle<engine::Image>();
  panel.txtPrecentageInBar =
      ShellUi::Label("txtPrecentageInBar", &bar.transform(), {0, 0}, {300, 80}, "0%", 50)
          .handle<engine::Text>();
  panel.txtCongrats =
      ShellUi::Label("txtCongrats", r, {0, 150}, {900, 120}, "", 80).handle<engine::Text>();
  panel.txtCongrats->setColor(engine::Color::white());
  panel.txtCongrats->gameObject().SetActive(false);
  // The ad and claim buttons share one place, as do "Lose It" and "No thanks" below them. Only one
  // pair may be active at a time, and the claim pair starts hidden.
  engine::Button& ad = ShellUi::CaptionButton("AdButton", r, {0, -400}, {420, 150}, "+0%");
  panel.btnAd = ad.handle<engine::Button>();
  panel.txtPrecentageInButton = CaptionOf(ad);
  engine::Button& claim = ShellUi::CaptionButton("ClaimButton", r, {0, -400}, {420, 150}, "CLAIM");
  panel.btnClaim = claim.handle<engine::Button>();
  panel.txtClaim = CaptionOf(claim);
  panel.btnLoseit = ShellUi::CaptionButton("LoseItButton", r, {0, -600}, {320, 100}, "Lose It")
                        .handle<engine::Button>();
  panel.btnNothanks =
      ShellUi::CaptionButton("NoThanksButton", r, {0, -600}, {320, 100}, "No thanks")
          .handle<engine::Button>();
  claim.gameObject().SetActive(false);
  panel.btnLoseit->gameObject().SetActive(false);
  return root;
}

void GetProductPanel::Awake() {
  // The arena view goes: the UI camera comes back over the map, the bots and the player.
  HideResultBelow();
  auto* manager = Tidebrawl::GameManager::Instance();
  // Without a manager there is no arena view to switch, so only the result screen is hidden.
  if (!manager) return;
  if (manager->uiCamera) manager->uiCamera->SetActive(true);
  if (manager->gameCamera) manager->gameCamera->SetActive(false);
  if (manager->underWaterMap) manager->underWaterMap->SetActive(false);
  if (manager->botManager) manager->botManager->gameObject().SetActive(false);
  if (manager->playerClone) manager->playerClone->SetActive(false);
}

void GetProductPanel::LoadProduct(int productId) {
  if (auto* window = productWindow.get()) CreaturePreview::Show(*window, productId);
}

void GetProductPanel::HideResultBelow() {
  // The result screen under this panel would show through the model's window.
  auto* result = PanelGameOver::ShareManager();
  if (!result) return;
  auto* group = result->gameObject().GetComponent<engine::CanvasGroup>();
  // A group hides the whole result screen at once and leaves its objects active. Alpha alone would
  // not be enough: an invisible screen would still take taps, so raycasts are turned off as well.
  if (!group) group = &result->gameObject().AddComponent<engine::CanvasGroup>();
  group->setAlpha(0);
  group->setBlocksRaycasts(false);
}

void GetProductPanel::Start() {
  // Comes first because it may find no offer and start the way home. leaving_ is then set, and the
  // texts, listeners and title drop are skipped.
  AssignMyValues();
  if (leaving_) return;
  if (auto* t = txtTitle.get()) t->setText(L("Rewards"));
  if (auto* t = txtCongrats.get()) t->setText(L("Congratulations"));
  if (auto* t = txtClaim.get()) t->setText(L("CLAIM"));
  if (auto* b = btnNothanks.get()) {
    b->onClick.AddListener([this] { NoThanksButtonCallback(); });
    if (auto caption = CaptionOf(*b)) caption->setText(L("No thanks"));
  }
  if (auto* b = btnLoseit.get())
    if (auto caption = CaptionOf(*b)) caption->setText(L("Lose It"));
  if (auto* b = btnAd.get()) b->onClick.AddListener([this] { AdButtonCallback(); });
  if (auto* b = btnClaim.get()) b->onClick.AddListener([this] { ClaimButtonCallback(); });
  if (auto* b = btnLoseit.get()) b->onClick.AddListener([this] { LoseItButtonCallback(); });
  StartCoroutine(DropTitle());
}

// Moves the title in a straight line from the top edge of the reference screen to the place Build
// gave it, which is read before the first move. Halfway through, at 0.25 s, the title is halfway
// down.
engine::Routine GetProductPanel::DropTitle() {
  auto* title = txtTitle.get();
  if (!title) co_return;
  auto& rect = engine::RectTransform::Of(title->gameObject());
  const engine::Vector2 place = rect.anchoredPosition();
  const engine::Vector2 top{place.x, kReferenceHeight / 2};
  constexpr float kSeconds = 0.5f;
  for (float t = 0; t < kSeconds; t += engine::Process::Current().clock().deltaTime()) {
    // The rect reference is only good while the title exists, and the title may be destroyed
    // between two frames, so the handle is tested before each use.
    if (!txtTitle) co_return;
    const float k = t / kSeconds;
    rect.setAnchoredPosition({place.x, top.y + (place.y - top.y) * k});
    co_await engine::NextFrame();
  }
  // The loop ends before k reaches 1, so the last step sets the exact place.
  if (txtTitle) rect.setAnchoredPosition(place);
}

// Grows the button from nothing to its own size in 0.5 s, then pulses it with a period of one
// second for as long as it is active. Hiding the button is the way to stop the pulse.
engine::Routine GetProductPanel::TweenButton(engine::Handle<engine::Button> button) {
  if (!button) co_return;
  const engine::Vector3 scale = button->transform().localScale();
  // The inner routine captures by reference. That holds because this routine awaits each call, so
  // its own frame with button and scale outlives the inner one.
  auto scaleTo = [&](float from, float to, float seconds) -> engine::Routine {
    for (float t = 0; t < seconds; t += engine::Process::Current().clock().deltaTime()) {
      auto* b = button.get();
      if (!b) co_return;
      const float s = from + (to - from) * (t / seconds);
      // The factor multiplies the scale the button had at the start, so a button not built at
      // scale 1 keeps its proportions.
      b->transform().setLocalScale({scale.x * s, scale.y * s, scale.z});
      co_await engine::NextFrame();
    }
  };
  co_await scaleTo(0.0f, 1.0f, 0.5f);
  while (button && button->gameObject().activeInHierarchy()) {
    co_await scaleTo(1.0f, 1.0f - kPulse, 0.5f);
    co_await scaleTo(1.0f - kPulse, 1.0f, 0.5f);
  }
  // Gives the button its own size back, so it is not left at a pulse size when it is shown again.
  if (auto* b = button.get()) b->transform().setLocalScale(scale);
}

void GetProductPanel::Celebrate() {
  engine::GameObject& burst = ShellUi::Rect("Celebration", &transform(), {0, 150}, {10, 10});
  const engine::Color colours[] = {
      engine::Color::FromRGBA8(255, 211, 0), engine::Color::FromRGBA8(255, 80, 160),
      engine::Color::FromRGBA8(90, 220, 90), engine::Color::FromRGBA8(80, 170, 255)};
  auto& random = engine::Process::Current().random();
  std::vector<engine::Vector2> goals;
  for (int i = 0; i < kCelebrationBits; ++i) {
    engine::GameObject& bit =
        ShellUi::Rect("Bit" + std::to_string(i), &burst.transform(), {0, 0}, {26, 26});
    ShellUi::AddImage(bit, colours[i % 4]).setRaycastTarget(false);
    // A full turn in radians, so the bits fly in all directions, each to its own distance between
    // 250 and 480 units.
    const float angle = random.Range(0.0f, 6.2832f);
    const float reach = random.Range(250.0f, 480.0f);
    goals.push_back({std::cos(angle) * reach, std::sin(angle) * reach});
  }
  // The goals are moved into the routine because it runs on for many frames after this method has
  // returned. Goal i belongs to child i, so bits and goals must be added in the same order.
  StartCoroutine(SpreadBits(burst.handle<engine::GameObject>(), std::move(goals)));
}

engine::Routine GetProductPanel::SpreadBits(engine::Handle<engine::GameObject> burst,
                                            std::vector<engine::Vector2> goals) {
  constexpr float kSeconds = 1.2f;
  for (float t = 0; t <= kSeconds; t += engine::Process::Current().clock().deltaTime()) {
    if (!burst) co_return;
    // Fast at first, then slowing: at half time, 0.6 s, the bits have covered 0.75 of their way.
    const float k = 1.0f - (1.0f - t / kSeconds) * (1.0f - t / kSeconds);  // easing out
    const auto& bits = burst->transform().children();
    // Bounded by both lists, so a bit without a goal stays where it is.
    for (std::size_t i = 0; i < bits.size() && i < goals.size(); ++i)
      engine::RectTransform::Of(bits[i]->gameObject()).setAnchoredPosition(goals[i] * k);
    co_await engine::NextFrame();
  }
}

void GetProductPanel::AssignMyValues() {
  const ProductRewardProgress::Offer offer = ProductRewardProgress::Open();
  // Nothing to unlock: the panel leaves before a model, a sound or a button is set up.
  if (!offer.found) {
    GoHome();
    return;
  }
  isFoundForGiving = true;
  productID = offer.productId;
  LoadProduct(productID);
  previousValue = offer.previousValue;
  valueToAdd = offer.valueToAdd;
  SoundManager::PlayShared(&SoundManager::rewardProgress);
  FillImage(previousValue, previousValue + valueToAdd);
  // Progress is already complete, so no further step is offered and the claim buttons appear
  // straight away.
  if (offer.claimable) {
    ShowClaimOffer();
    return;
  }
  if (auto* t = txtPrecentageInButton.get()) t->setText("+" + Percent(valueToAdd));
  StartCoroutine(TweenButton(btnAd));
  // The way out shows up three seconds after the ad button.
  StartCoroutine(ShowLater(btnNothanks, 3.0f));
}

// Reached from an offer that is claimable on opening and from an ad that completes the progress,
// so it hides the ad pair itself and does not rely on the caller.
void GetProductPanel::ShowClaimOffer() {
  Show(btnAd, false);
  Show(btnNothanks, false);
  // The button must be active before its tween starts, as the pulse loop ends on an inactive
  // button.
  Show(btnClaim, true);
  StartCoroutine(TweenButton(btnClaim));
  StartCoroutine(ShowLater(btnLoseit, 3.0f));
}

void GetProductPanel::AdButtonCallback() {
  if (adRunning_ || leaving_) return;
  // Set before the request, because the callback is accepted only while this flag is up and might
  // come back within the call.
  adRunning_ = true;
  ArenaContext::Current().services().ShowRewarded(
      [self = handle<GetProductPanel>()](bool ok) {
        if (auto* p = self.get()) p->OnAdCompleteForBonus(ok);
      },
      kAdPlacement);
}

void GetProductPanel::OnAdCompleteForBonus(bool isCompleted) {
  // Lets one callback through for each request. A second report for the same ad finds the flag
  // down and cannot add another step.
  if (!adRunning_) return;
  adRunning_ = false;
  if (!isCompleted) return;  // the panel stays with its buttons
  SoundManager::PlayShared(&SoundManager::rewardProgress);
  Show(btnAd, false);
  Show(btnNothanks, false);
  // Read before the step is added, so the bar starts at the stored progress and runs to the new
  // one. A new value of 60 leads home after 1.5 s; 100 opens the claim offer.
  previousValue = ProductRewardProgress::Progress(productID);
  const int value = ProductRewardProgress::AddStep(productID, valueToAdd);
  FillImage(previousValue, value);
  if (value < 100) {
    StartCoroutine(Later(1.5f));
    return;
  }
  ShowClaimOffer();
}

void GetProductPanel::ClaimButtonCallback() {
  // claimed_ is tested too, so a creature cannot be claimed twice from one panel.
  if (adRunning_ || claimed_ || leaving_) return;
  adRunning_ = true;
  // The video-ad sequence: a provider's video when one is ready, else the cross-promotion video.
  ArenaContext::Current().services().ShowVideoAdOrCrossPromoVideo(
      [self = handle<GetProductPanel>()](bool ok) {
        if (auto* p = self.get()) p->OnAdCompleteForClaim(ok);
      });
}

void GetProductPanel::OnAdCompleteForClaim(bool isCompleted) {
  if (!adRunning_) return;
  adRunning_ = false;
  // A failed or skipped video leaves the claim buttons in place, and the player can tap again.
  if (!isCompleted || claimed_) return;
  claimed_ = true;
  SoundManager::PlayShared(&SoundManager::rewardProgressDone);
  Show(btnClaim, false);
  Show(btnLoseit, false);
  if (auto* g = percentageBarHolder.get()) g->SetActive(false);
  // The flag first: a run cut short after the creature is made never offers it again.
  ProductRewardProgress::Claim(productID);
  if (!ProductData::CreateProductInDatabase(productID, false, 1, ""))
    spdlog::warn("[brawl] unlock reward: creature {} could not be created", productID);
  if (auto* t = txtCongrats.get()) t->gameObject().SetActive(true);
  Celebrate();
  // Leaves three seconds for the congratulation and the burst, whose bits spread for 1.2 s, before
  // the way home.
  StartCoroutine(Later(3.0f));
}

void GetProductPanel::LoseItButtonCallback() {
  if (adRunning_ || claimed_ || leaving_) return;
  // The refusal is recorded before leaving. It is a final choice, unlike "No thanks", which goes
  // home without changing the progress.
  ProductRewardProgress::GiveUp(productID);
  ArenaContext::Current().services().LogAnalyticsEvent("GameEndNextBtnClicked");
  GoHome();
}

// Also the end of Later, and so the normal exit after a claim. For that reason it tests adRunning_
// but not claimed_, which would hold the panel open after the celebration.
void GetProductPanel::NoThanksButtonCallback() {
  if (adRunning_) return;
  GoHome();
}

void GetProductPanel::GoHome() {
  // A tap and a delayed exit can both arrive here. The first sets leaving_, and the second neither
  // plays the sound nor requests the home scene again.
  if (leaving_) return;
  leaving_ = true;
  SoundManager::PlayShared(&SoundManager::TapButton);
  ArenaContext::Current().services().GoHome();
}

void GetProductPanel::FillImage(int from, int to) {
  // The bar fills from `from` to `to` over 1 s while its text counts up one percent a step.
  if (auto* img = imgPercentageBar.get()) {
    // An ad can finish while the opening fill is still running. The old tween goes first, or both
    // would write the fill amount.
    engine::DOTween::Kill(*img);
    // Percent to share: 40 becomes a fill amount of 0.4.
    img->setFillAmount(static_cast<float>(from) / 100.0f);
    const auto bar = imgPercentageBar;
    engine::DOFloat(
        *img, [bar] { return bar ? bar->fillAmount() : 0.0f; },
        [bar](float v) {
          if (auto* i = bar.get()) i->setFillAmount(v);
        },
        static_cast<float>(to) / 100.0f, kFillSeconds)
        .SetEase(engine::Ease::Linear);
  }
  // The same for the text: without the stop, two counts would write different numbers in turn.
  if (countId_) StopCoroutine(countId_);
  countId_ = StartCoroutine(CountRoutine(from, to));
}

engine::Routine GetProductPanel::CountRoutine(int from, int to) {
  // One percent every 0.5 / step seconds, by the time gone (a frame may pass several).
  const float each = 0.5f / static_cast<float>(std::max(to - from, 1));
  // From 40 to 60 a percent takes 0.5 / 20 = 0.025 s, so a frame of 0.1 s moves the text on by
  // four. The count is done after about half a second whatever the distance, ahead of the bar.
  // With no distance the divisor is held at 1 and the routine ends after writing the text once.
  float elapsed = 0.0f;
  for (int shown = from;;) {
    if (auto* t = txtPrecentageInBar.get()) t->setText(Percent(shown));
    if (shown >= to) co_return;
    co_await engine::NextFrame();
    elapsed += engine::Process::Current().clock().deltaTime();
    // The small addend keeps a quotient that rounding left just under a whole number from losing a
    // percent, and the minimum stops a long frame from running past the target.
    shown = std::min(to, from + static_cast<int>(elapsed / each + 1e-4f));
  }
}

// Hides the button itself before the wait, so callers need not do it.
engine::Routine GetProductPanel::ShowLater(engine::Handle<engine::Button> button, float seconds) {
  if (auto* b = button.get()) b->gameObject().SetActive(false);
  co_await engine::WaitForSeconds(seconds);
  // The state may have changed during the wait: after a claim or on the way home the button must
  // stay hidden.
  if (leaving_ || claimed_) co_return;
  if (auto* b = button.get()) b->gameObject().SetActive(true);
}

engine::Routine GetProductPanel::Later(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Takes the same exit as the button, so it does nothing while an ad is running.
  NoThanksButtonCallback();
}

}  // namespace Tidebrawl
