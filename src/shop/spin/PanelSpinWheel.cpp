/*
 * Runs the prize wheel from tap to payout. Build makes the objects and fills the panel's handles,
 * and Start wires the buttons and the coin counter to them. Spin picks a piece, stores the
 * cool-down and credits the prize in one step, then Turn animates towards the piece already chosen
 * and Stopped reveals it. While spinning_ is set, the coin counter holds still and the panel can
 * be neither spun again nor closed. The cool-down lives in one PlayerPrefs key, which Update polls
 * to drive the countdown and the buttons.
 */
#include "src/shop/spin/PanelSpinWheel.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/db/PlayerStep.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/board/PanelClaimProduct.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/rewards/CreaturePreview.h"
#include "src/shop/rewards/RewardTweens.h"

namespace {

constexpr float kTurnSeconds = 3.5f;
constexpr int kFullTurns = 4;
// Distance from the hub to the middle of a piece. Half a piece is 85, so its outer edge lies at
// 375, just within half of the wheel's 760.
constexpr float kRadius = 290;
constexpr float kPi = 3.14159265f;
const engine::Color kPieceColor = engine::Color::FromRGBA8(30, 90, 160);
const engine::Color kPieceLit = engine::Color::FromRGBA8(250, 200, 40);
const engine::Color kBackdrop = engine::Color::FromRGBA8(8, 28, 56, 250);
constexpr engine::Vector2 kWheelAt{0, 150};
// The hub of the wheel, where a creature won shows.
constexpr engine::Vector2 kPreviewSize{300, 300};
// Square pieces: their captions stay horizontal, so a piece turned any way still holds its word.
constexpr engine::Vector2 kPieceSize{170, 170};

std::int64_t Now() {
  return engine::Process::Current().clock().NowUnix();
}

// A creature piece keeps the creature's id in amount, so printing the number would show 2817 as if
// it were coins.
std::string PieceCaption(const PrizeWheel::Piece& piece) {
  return piece.label == PrizeWheel::kCreatureLabel ? "Creature" : std::to_string(piece.amount);
}

}  // namespace

std::int64_t PanelSpinWheel::GetSpendTime() {
  if (!engine::PlayerPrefs::HasKey(kPreviousTimeKey)) return 0;
  const std::int64_t previous = engine::PlayerPrefs::GetInt(kPreviousTimeKey, 0);
  const std::int64_t now = Now();
  // A clock set back before the last spin counts no time at all.
  return previous > now ? 0 : now - previous;
}

bool PanelSpinWheel::IsSpinAvailable() {
  // The key is tested on its own because GetSpendTime also gives 0 when nothing is stored, which
  // would make a first spin wait the full hour. With 1000 stored, a spin is refused at 4599 (3599
  // s passed) and allowed at 4600.
  return !engine::PlayerPrefs::HasKey(kPreviousTimeKey) || GetSpendTime() >= kCoolDownSeconds;
}

std::int64_t PanelSpinWheel::RemainingSeconds() {
  if (IsSpinAvailable()) return 0;
  // GetSpendTime reads the clock again after the check above, so the hour may run out between the
  // two reads; the clamp then gives 0 instead of a negative wait.
  return std::clamp<std::int64_t>(kCoolDownSeconds - GetSpendTime(), 0, kCoolDownSeconds);
}

void PanelSpinWheel::UnlockFreeSpin() {
  // A missing key is what "ready" means here, so no separate flag has to be kept in step with it.
  engine::PlayerPrefs::DeleteKey(kPreviousTimeKey);
}

std::string PanelSpinWheel::FormatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  char text[32];
  // Hours are not wrapped at a day: 3599 gives 00:59:59 and 90061 gives 25:01:01.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

engine::GameObject& PanelSpinWheel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelSpinWheel", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0});  // catches the taps meant for the home
  auto& panel = root.AddComponent<PanelSpinWheel>();
  engine::Transform* inside = &root.transform();
  panel.previewWindow = CreaturePreview::Backdrop(inside, kWheelAt, kPreviewSize, kBackdrop)
                            .handle<engine::GameObject>();
  ShellUi::Label("Title", inside, {0, 720}, {900, 110}, "SPIN WHEEL", 72)
      .setColor(engine::Color::white());
  engine::GameObject& wheel = ShellUi::Rect("Wheel", inside, kWheelAt, {760, 760});
  const auto& wheelPieces = PrizeWheel::HomeWheel();
  for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
    engine::GameObject& piece =
        ShellUi::Rect("Piece" + std::to_string(i), &wheel.transform(), {0, 0}, kPieceSize);
    panel.pieces.push_back(ShellUi::AddImage(piece, kPieceColor).handle<engine::Image>());
    // White on the blue piece; the creature's word sized to stay inside its piece.
    ShellUi::AddText(ShellUi::Fill("Text", &piece.transform()), PieceCaption(wheelPieces[i]),
                     wheelPieces[i].label == PrizeWheel::kCreatureLabel ? 30 : 44)
        .setColor(engine::Color::white());
  }
  // Has to come after the loop, since the spacing is worked out from pieces.size(): eight pieces
  // stand 45 degrees apart.
  panel.PlacePieces(0);
  // The pointer above the wheel marks the piece the wheel stops on.
  ShellUi::Label("Pointer", inside, {0, kWheelAt.y + kRadius + 110}, {120, 100}, "\u25BC", 80)
      .setColor(kPieceLit);
  // A child of the wheel, yet it stays upright during a spin: PlacePieces moves the pieces one by
  // one and never rotates the wheel object itself.
  panel.txtResult = ShellUi::Label("txtResult", &wheel.transform(), {0, 0}, {300, 120}, "", 48)
                        .handle<engine::Text>();
  engine::Button& spin = ShellUi::CaptionButton("btnSpin", inside, {0, -400}, {420, 140}, "Spin");
  panel.btnSpin = spin.handle<engine::Button>();
  if (auto* caption = spin.gameObject().transform().Find("Text"))
    panel.txtSpin = caption->gameObject().GetComponent<engine::Text>()->handle<engine::Text>();
  panel.txtTimer =
      ShellUi::Label("txtTimer", inside, {0, -530}, {600, 80}, "", 48).handle<engine::Text>();
  panel.btnAd = ShellUi::CaptionButton("btnAd", inside, {0, -660}, {520, 120}, "Watch ad: spin now")
                    .handle<engine::Button>();
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {420, 760}, {110, 110}, "X")
                       .handle<engine::Button>();
  engine::GameObject& coin = ShellUi::Rect("CoinTarget", inside, {-140, 860}, {64, 64});
  ShellUi::AddImage(coin, kPieceLit, "Images/ResourceBar/coins");
  panel.resValueText =
      ShellUi::Label("resValueText", inside, {40, 860}, {300, 70}, "", 44).handle<engine::Text>();
  if (auto* t = panel.txtResult.get()) t->setColor(engine::Color::white());
  if (auto* t = panel.txtTimer.get()) t->setColor(engine::Color::white());
  if (auto* t = panel.resValueText.get()) t->setColor(engine::Color::white());
  panel.coinTarget = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  return root;
}

void PanelSpinWheel::Start() {
  // The callbacks capture a handle, not this, because the ones kept by the buttons or by the
  // resource event may be called once the panel is gone.
  const auto self = handle<PanelSpinWheel>();
  if (auto* b = btnSpin.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Spin();
    });
  if (auto* b = btnAd.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->WatchAd();
    });
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  coinListener_ = ResourcesData::onUpdateResource().Subscribe([self] {
    if (auto* p = self.get()) p->UpdateCoins();
  });
  UpdateCoins();
  RefreshButtons();
}

void PanelSpinWheel::OnDestroy() {
  // The event does not belong to this panel, so the listener must be taken off here. The id is
  // still -1 if Start never ran, and then there is nothing to remove.
  if (coinListener_ > 0) ResourcesData::onUpdateResource().Unsubscribe(coinListener_);
}

void PanelSpinWheel::UpdateCoins() {
  // While the wheel turns the prize is not shown yet: the counter waits for the stop.
  if (spinning_) return;
  if (auto* t = resValueText.get())
    t->setText(std::to_string(ResourcesData::sharedManager().AmountOfResources(kCoins)));
}

void PanelSpinWheel::OnEnable() {
  HubServices::Current().LogEvent("SpinWheel_Open");
}

void PanelSpinWheel::Update() {
  if (auto* t = txtTimer.get())
    t->setText(spinning_ || IsSpinAvailable() ? "" : FormatCountdown(RemainingSeconds()));
  // Polled each frame, so neither the end of the cool-down nor an ad's unlock has to notify the
  // panel; the buttons follow on the next update.
  RefreshButtons();
}

// Ready: Spin can be tapped and the ad button is hidden. Cooling down: the ad button shows and
// Spin is disabled. Turning: Spin is disabled, and the ad and close buttons are hidden.
void PanelSpinWheel::RefreshButtons() {
  const bool ready = IsSpinAvailable();
  if (auto* b = btnSpin.get()) b->setInteractable(ready && !spinning_);
  if (auto* b = btnAd.get()) b->gameObject().SetActive(!ready && !spinning_);
  if (auto* b = btnClose.get()) b->gameObject().SetActive(!spinning_);
}

bool PanelSpinWheel::Spin() {
  if (spinning_ || !IsSpinAvailable()) return false;
  const auto& wheel = PrizeWheel::HomeWheel();
  // The result is fixed here; the animation is only given the index to stop on.
  const int index = PrizeWheel::Pick(wheel, engine::Process::Current().random());
  // Turning already: the counter keeps what it showed while the prize is credited.
  spinning_ = true;
  // The cool-down, the star and the prize are kept together before the wheel turns.
  std::optional<Result> won;
  const bool kept = db::PlayerStep::Run("the spin was not saved in", [&] {
    engine::PlayerPrefs::SetInt(kPreviousTimeKey, static_cast<int>(Now()));
    PanelFreePass::AddStars(1);
    won = Grant(wheel[index], index);
    return won.has_value();
  });
  // Nothing was won, so no wheel turns and lastResult_ keeps the previous spin. Without clearing
  // spinning_, every later Spin would be refused and the close button would stay hidden.
  if (!kept) {
    spinning_ = false;
    return false;
  }
  lastResult_ = *won;
  if (lastResult_.productId != 0)
    spdlog::info("[spin] creature {} won", lastResult_.productId);
  else
    spdlog::info("[spin] {} coins won", lastResult_.coins);
  if (auto* t = txtSpin.get()) t->setText("Spinning");
  if (auto* t = txtResult.get()) t->setText("");
  RefreshButtons();
  Turn(index);
  return true;
}

std::optional<PanelSpinWheel::Result> PanelSpinWheel::Grant(const PrizeWheel::Piece& piece,
                                                            int index) {
  Result result;
  result.piece = index;
  if (piece.label == PrizeWheel::kCreatureLabel) {
    const auto info = DBProductInfo::FindProductInfo(piece.amount);
    // The checks run in this order so that the creature is only acquired when it is known and not
    // yet owned. If any of the three fails, the piece pays kOwnedCreatureCoins instead, so landing
    // on it is never worth nothing.
    if (info && !ProductData::IsMyProduct(piece.amount) &&
        ProductData::BuyProductFinal(info, true)) {
      result.productId = piece.amount;
      return result;
    }
    result.coins = kOwnedCreatureCoins;
  } else {
    result.coins = std::max(piece.amount, 0);
  }
  // An empty result makes the step in Spin return false, so the wheel does not turn for coins that
  // were not added.
  if (!ResourcesData::sharedManager().AddResource(kCoins, result.coins, true)) return std::nullopt;
  return result;
}

float PanelSpinWheel::StopAngle(float from, int index, int count) {
  // Avoids dividing by zero when there are no pieces: the wheel stays where it is.
  if (count <= 0) return from;
  const float piece = 360.0f * static_cast<float>(index) / static_cast<float>(count);
  // The way still to go to the piece, brought into 0 to 360. fmod keeps the sign of its input,
  // hence the added 360 and the second fmod. From 1710 to piece 1 of 8 (45 degrees): -1665 becomes
  // -225, then 135. The stop is 1710 + 1440 + 135 = 3285, which is 45 degrees past nine full
  // turns.
  const float ahead = std::fmod(std::fmod(piece - from, 360.0f) + 360.0f, 360.0f);
  return from + 360.0f * kFullTurns + ahead;
}

void PanelSpinWheel::PlacePieces(float turnDegrees) {
  // Kept on every animation step, so the next spin starts from where the wheel stands. It is not
  // reduced to one turn and grows from spin to spin.
  turn_ = turnDegrees;
  const int count = static_cast<int>(pieces.size());
  for (int i = 0; i < count; ++i) {
    auto* image = pieces[i].get();
    // A piece that is gone is skipped but still counted, so the others keep their places.
    if (!image) continue;
    // Clockwise from the pointer at the top; the wheel turns the pieces anticlockwise past it.
    const float degrees = 360.0f * static_cast<float>(i) / static_cast<float>(count) - turnDegrees;
    const float radians = degrees * kPi / 180.0f;
    auto& rect = engine::RectTransform::Of(image->gameObject());
    // Sine for x and cosine for y put 0 degrees at the top, under the pointer. Piece 2 of 8 on an
    // unturned wheel is at 90 degrees, so it stands at (290, 0), to the right; once the wheel has
    // turned by 90 it is at (0, 290).
    rect.setAnchoredPosition({kRadius * std::sin(radians), kRadius * std::cos(radians)});
    image->gameObject().transform().setLocalEulerAngles({0, 0, -degrees});
  }
}

void PanelSpinWheel::Turn(int index) {
  for (auto& piece : pieces)
    if (auto* image = piece.get()) image->setColor(kPieceColor);
  const float to = StopAngle(turn_, index, static_cast<int>(pieces.size()));
  const auto self = handle<PanelSpinWheel>();
  // The tween runs over the angle, not over a transform: each step lays all the pieces out anew,
  // fast at first and slowing towards the stop.
  engine::DOValue(turn_, to, kTurnSeconds,
                  [self](float at) {
                    if (auto* p = self.get()) p->PlacePieces(at);
                  })
      .SetEase(engine::Ease::OutQuart)
      .SetTarget(gameObject())
      .OnComplete([self, index] {
        if (auto* p = self.get()) p->Stopped(index);
      });
}

void PanelSpinWheel::Stopped(int index) {
  // Must be cleared before the calls below: UpdateCoins returns early while it is set, and
  // RefreshButtons would leave the panel locked.
  spinning_ = false;
  if (index >= 0 && index < static_cast<int>(pieces.size()))
    if (auto* image = pieces[index].get()) image->setColor(kPieceLit);
  if (auto* t = txtSpin.get()) t->setText("Spin");
  UpdateCoins();
  ShowResult();
  RefreshButtons();
}

void PanelSpinWheel::ShowResult() {
  if (auto* t = txtResult.get())
    t->setText(lastResult_.productId != 0 ? "New creature!"
                                          : "+" + std::to_string(lastResult_.coins) + " coins");
  if (lastResult_.productId != 0) {
    ShowClaim(lastResult_.productId);
    return;
  }
  if (lastResult_.coins <= 0) return;
  RewardTweens::Burst(&transform(), kWheelAt, 140, 0, 3, 0.35f, 0.7f, 0.2f);
  // Only a show, since the coins were credited when the spin began. Without an animation instance
  // the player still gets the text and the burst, and the cap limits what is passed to the
  // animation, not what was paid.
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && txtResult) {
    fly->PlayResourceClaimAnimation(
        kCoins, std::min(lastResult_.coins, ResourceClaimAnimation::kMaxIconIndex),
        engine::RectTransform::Of(txtResult->gameObject()).handle<engine::RectTransform>(),
        coinTarget, &transform(), nullptr, false, false);
  }
}

void PanelSpinWheel::ShowClaim(int productId) {
  if (auto* window = previewWindow.get()) CreaturePreview::Show(*window, productId);
  // Built at the same place and size as the preview window, so the pop-up is laid out around the
  // creature standing there.
  engine::GameObject& popUp =
      PanelClaimProduct::Build(&transform(), productId, kWheelAt, kPreviewSize);
  // The creature is already the player's; Claim closes the whole wheel.
  popUp.GetComponent<PanelClaimProduct>()->onClaim = [self = handle<PanelSpinWheel>()] {
    if (auto* p = self.get()) engine::GameObject::Destroy(p->gameObject());
  };
}

void PanelSpinWheel::WatchAd() {
  if (adPending_ || spinning_ || IsSpinAvailable()) return;
  // Blocks a second tap from asking for another video until the first one reports back, rewarded
  // or not.
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelSpinWheel>()](bool rewarded) {
        // Done before and apart from the panel check, so a video watched to its reward still
        // readies the spin when the panel has gone in the meantime.
        if (rewarded) UnlockFreeSpin();
        if (auto* p = self.get()) p->adPending_ = false;
      },
      kAdPlacement);
}

void PanelSpinWheel::Close() {
  // The button is hidden during a turn, but Close is public and can be called directly, so it
  // checks for itself.
  if (spinning_) return;
  engine::GameObject::Destroy(gameObject());
}
