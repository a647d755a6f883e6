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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/ProductData.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/pass/PanelFreePass.h"

namespace {

constexpr float kTurnSeconds = 3.0f;
constexpr float kRadius = 300;
const engine::Color kPieceColor = engine::Color::FromRGBA8(30, 90, 160);
const engine::Color kPieceLit = engine::Color::FromRGBA8(250, 200, 40);

std::int64_t Now() {
  return engine::Process::Current().clock().NowUnix();
}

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
  return !engine::PlayerPrefs::HasKey(kPreviousTimeKey) || GetSpendTime() >= kCoolDownSeconds;
}

std::int64_t PanelSpinWheel::RemainingSeconds() {
  if (IsSpinAvailable()) return 0;
  return std::clamp<std::int64_t>(kCoolDownSeconds - GetSpendTime(), 0, kCoolDownSeconds);
}

void PanelSpinWheel::UnlockFreeSpin() {
  engine::PlayerPrefs::DeleteKey(kPreviousTimeKey);
}

std::string PanelSpinWheel::FormatCountdown(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

engine::GameObject& PanelSpinWheel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelSpinWheel", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 250));
  auto& panel = root.AddComponent<PanelSpinWheel>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 720}, {900, 110}, "SPIN WHEEL", 72)
      .setColor(engine::Color::white());
  engine::GameObject& wheel = ShellUi::Rect("Wheel", inside, {0, 150}, {760, 760});
  ShellUi::AddImage(wheel, engine::Color::FromRGBA8(12, 40, 80));
  const auto& wheelPieces = PrizeWheel::HomeWheel();
  for (std::size_t i = 0; i < wheelPieces.size(); ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(wheelPieces.size());
    engine::GameObject& piece =
        ShellUi::Rect("Piece" + std::to_string(i), &wheel.transform(),
                      {kRadius * std::sin(angle), kRadius * std::cos(angle)}, {180, 120});
    panel.pieces.push_back(ShellUi::AddImage(piece, kPieceColor).handle<engine::Image>());
    ShellUi::AddText(ShellUi::Fill("Text", &piece.transform()), PieceCaption(wheelPieces[i]), 40);
  }
  panel.txtResult = ShellUi::Label("txtResult", &wheel.transform(), {0, 0}, {360, 120}, "", 48)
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
  engine::GameObject& coin = ShellUi::Rect("CoinTarget", inside, {-420, 860}, {60, 60});
  panel.coinTarget = engine::RectTransform::Of(coin).handle<engine::RectTransform>();
  return root;
}

void PanelSpinWheel::Start() {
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
  RefreshButtons();
}

void PanelSpinWheel::OnEnable() {
  HubServices::Current().LogEvent("SpinWheel_Open");
}

void PanelSpinWheel::Update() {
  if (auto* t = txtTimer.get())
    t->setText(spinning_ || IsSpinAvailable() ? "" : FormatCountdown(RemainingSeconds()));
  RefreshButtons();
}

void PanelSpinWheel::RefreshButtons() {
  const bool ready = IsSpinAvailable();
  if (auto* b = btnSpin.get()) b->setInteractable(ready && !spinning_);
  if (auto* b = btnAd.get()) b->gameObject().SetActive(!ready && !spinning_);
  if (auto* b = btnClose.get()) b->gameObject().SetActive(!spinning_);
}

bool PanelSpinWheel::Spin() {
  if (spinning_ || !IsSpinAvailable()) return false;
  spinning_ = true;
  // The cool-down, the star and the prize are kept before the wheel turns.
  engine::PlayerPrefs::SetInt(kPreviousTimeKey, static_cast<int>(Now()));
  PanelFreePass::AddStars(1);
  const auto& wheel = PrizeWheel::HomeWheel();
  const int index = PrizeWheel::Pick(wheel, engine::Process::Current().random());
  lastResult_ = Grant(wheel[index], index);
  if (auto* t = txtSpin.get()) t->setText("Spinning");
  if (auto* t = txtResult.get()) t->setText("");
  RefreshButtons();
  StartCoroutine(Turn(index));
  return true;
}

PanelSpinWheel::Result PanelSpinWheel::Grant(const PrizeWheel::Piece& piece, int index) {
  Result result;
  result.piece = index;
  if (piece.label == PrizeWheel::kCreatureLabel) {
    const auto info = DBProductInfo::FindProductInfo(piece.amount);
    if (info && !ProductData::IsMyProduct(piece.amount) &&
        ProductData::BuyProductFinal(info, true)) {
      result.productId = piece.amount;
      spdlog::info("[spin] creature {} won", piece.amount);
      return result;
    }
    result.coins = kOwnedCreatureCoins;
  } else {
    result.coins = std::max(piece.amount, 0);
  }
  ResourcesData::sharedManager().AddResource(kCoins, result.coins, true);
  spdlog::info("[spin] {} coins won", result.coins);
  return result;
}

engine::Routine PanelSpinWheel::Turn(int index) {
  const int count = static_cast<int>(pieces.size());
  // The light runs round the wheel, slowing down, and stops on the piece won.
  const int steps = count * 3 + index;
  for (int step = 0; step <= steps && count > 0; ++step) {
    for (int i = 0; i < count; ++i)
      if (auto* image = pieces[i].get())
        image->setColor(i == step % count ? kPieceLit : kPieceColor);
    co_await engine::WaitForSeconds(kTurnSeconds * (0.5f + static_cast<float>(step) / steps) /
                                    static_cast<float>(steps));
  }
  spinning_ = false;
  if (auto* t = txtSpin.get()) t->setText("Spin");
  ShowResult();
  RefreshButtons();
}

void PanelSpinWheel::ShowResult() {
  if (auto* t = txtResult.get())
    t->setText(lastResult_.productId != 0 ? "New creature!"
                                          : "+" + std::to_string(lastResult_.coins) + " coins");
  if (lastResult_.coins <= 0) return;
  if (auto* fly = ResourceClaimAnimation::Instance(); fly && txtResult) {
    fly->PlayResourceClaimAnimation(
        kCoins, std::min(lastResult_.coins, ResourceClaimAnimation::kMaxIconIndex),
        engine::RectTransform::Of(txtResult->gameObject()).handle<engine::RectTransform>(),
        coinTarget, &transform(), nullptr, false, false);
  }
}

void PanelSpinWheel::WatchAd() {
  if (adPending_ || spinning_ || IsSpinAvailable()) return;
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelSpinWheel>()](bool rewarded) {
        if (rewarded) UnlockFreeSpin();
        if (auto* p = self.get()) p->adPending_ = false;
      },
      kAdPlacement);
}

void PanelSpinWheel::Close() {
  if (spinning_) return;
  engine::GameObject::Destroy(gameObject());
}
