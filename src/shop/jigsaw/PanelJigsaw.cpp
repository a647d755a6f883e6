#include "src/shop/jigsaw/PanelJigsaw.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteIcons.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/rewards/RewardTweens.h"

namespace Jigsaw::Scripts {

namespace {

constexpr float kPieceSize = 250;
const engine::Color kCovered = engine::Color::FromRGBA8(60, 85, 130);
const engine::Color kUncovered = engine::Color::FromRGBA8(60, 150, 190);

std::string Localized(const char* key) {
  return LocalizationManager::GetInstance().getLocalizedString(key);
}

}  // namespace

engine::GameObject& PanelJigsaw::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelJigsaw", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 245));
  auto& panel = root.AddComponent<PanelJigsaw>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 800}, {900, 100}, Localized("JIGSAW"), 68)
      .setColor(engine::Color::white());
  ShellUi::Label("Subtitle", inside, {0, 710}, {900, 70}, Localized("Daily Shark Discovery"), 40);
  // The prize under the pieces: each uncovered piece shows its part of the creature.
  engine::GameObject& prize = ShellUi::Rect("productImage", inside, {0, 250}, {780, 780});
  panel.productImage = ShellUi::AddImage(prize, engine::Color::white()).handle<engine::Image>();
  panel.productImage->setRaycastTarget(false);
  prize.SetActive(false);
  for (int p = 0; p < JigsawModel::kPieces; ++p) {
    const engine::Vector2 at{(kPieceSize + 10) * static_cast<float>(p % 3 - 1),
                             250 + (kPieceSize + 10) * static_cast<float>(1 - p / 3)};
    panel.pieces[p] = ShellUi::CaptionButton("GridItem" + std::to_string(p), inside, at,
                                             {kPieceSize, kPieceSize}, "?")
                          .handle<engine::Button>();
  }
  panel.txtKeys =
      ShellUi::Label("txtKeys", inside, {0, -190}, {900, 70}, "", 44).handle<engine::Text>();
  panel.txtTimer =
      ShellUi::Label("txtTimer", inside, {0, -260}, {900, 70}, "", 40).handle<engine::Text>();
  panel.btnUseKey = ShellUi::CaptionButton("btnUseKey", inside, {-230, -400}, {400, 130}, "Use key")
                        .handle<engine::Button>();
  panel.btnAd = ShellUi::CaptionButton("btnAd", inside, {230, -400}, {400, 130}, Localized("GET"))
                    .handle<engine::Button>();
  ShellUi::Label("txtByAd", inside, {230, -500}, {400, 60}, Localized("By Watching Ad"), 32);
  panel.btnClaim = ShellUi::CaptionButton("btnClaim", inside, {0, -640}, {500, 140}, "CLAIM")
                       .handle<engine::Button>();
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {440, 800}, {110, 110}, "X")
                       .handle<engine::Button>();
  return root;
}

void PanelJigsaw::Start() {
  const auto self = handle<PanelJigsaw>();
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    if (auto* b = pieces[p].get())
      b->onClick.AddListener([self, p] {
        if (auto* panel = self.get()) panel->OnPiece(p);
      });
  const auto bind = [&self](engine::Handle<engine::Button>& button, void (PanelJigsaw::*fn)()) {
    if (auto* b = button.get())
      b->onClick.AddListener([self, fn] {
        if (auto* panel = self.get()) (panel->*fn)();
      });
  };
  bind(btnUseKey, &PanelJigsaw::OnUseKey);
  bind(btnAd, &PanelJigsaw::OnAd);
  bind(btnClaim, &PanelJigsaw::OnClaim);
  bind(btnClose, &PanelJigsaw::Close);
  Refresh();
}

void PanelJigsaw::OnEnable() {
  HubServices::Current().LogEvent("Jigsaw_Open");
  JigsawModel::CatchUp();
  Refresh();
}

void PanelJigsaw::Update() {
  tick_ -= engine::Process::Current().clock().unscaledDeltaTime();
  if (tick_ > 0) return;
  tick_ = 1.0f;
  Refresh();
}

void PanelJigsaw::OnPiece(int piece) {
  if (flying_ >= 0) return;  // a key is on its way
  if (!JigsawModel::UseKey(piece)) return;
  // The piece is the player's now; the key's flight and the burst only show it.
  flying_ = piece;
  Refresh();
  FlyKey(piece);
}

void PanelJigsaw::FlyKey(int piece) {
  auto* target = pieces[piece].get();
  auto* from = txtKeys.get();
  if (!target || !from) {
    Landed(piece);
    return;
  }
  const engine::Vector2 to = engine::RectTransform::Of(target->gameObject()).anchoredPosition();
  engine::GameObject& key =
      ShellUi::Rect("KeyCopy", &transform(),
                    engine::RectTransform::Of(from->gameObject()).anchoredPosition(), {90, 90});
  ShellUi::AddImage(key, engine::Color::white(), engine::SpriteIcons::kKeys)
      .setRaycastTarget(false);
  RewardTweens::MoveAnchored(engine::RectTransform::Of(key), to, 1.0f)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete(
          [self = handle<PanelJigsaw>(), keyObject = key.handle<engine::GameObject>(), piece] {
            if (auto* k = keyObject.get()) engine::GameObject::Destroy(*k);
            if (auto* p = self.get()) p->Landed(piece);
          });
}

void PanelJigsaw::Landed(int piece) {
  if (auto* target = pieces[piece].get())
    RewardTweens::Burst(&transform(),
                        engine::RectTransform::Of(target->gameObject()).anchoredPosition(),
                        kPieceSize, 0.2f, 2.5f, 0.25f, 0.0f, 0.75f);
  flying_ = -1;
  Refresh();
}

void PanelJigsaw::OnUseKey() {
  std::vector<int> covered;
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    if (!JigsawModel::IsUncovered(p)) covered.push_back(p);
  if (covered.empty()) return;
  auto& random = engine::Process::Current().random();
  OnPiece(covered[random.Range(0, static_cast<int>(covered.size()))]);
}

void PanelJigsaw::OnAd() {
  if (adPending_ || JigsawModel::KeyCount() >= JigsawModel::kMaxKeys) return;
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelJigsaw>()](bool rewarded) {
        if (rewarded) JigsawModel::AddAdKeys();
        if (auto* p = self.get()) {
          p->adPending_ = false;
          p->Refresh();
        }
      },
      kAdPlacement);
}

void PanelJigsaw::OnClaim() {
  if (JigsawModel::Claim()) Close();
}

void PanelJigsaw::Refresh() {
  const int keys = JigsawModel::KeyCount();
  if (auto* t = txtKeys.get()) t->setText("Keys: " + std::to_string(keys));
  if (auto* t = txtTimer.get()) {
    const auto left = JigsawModel::SecondsToNextKey();
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    t->setText(left > 0 ? "1 " + Localized("claim in") + " " + clock : "");
  }
  ShowPrize();
  for (int p = 0; p < JigsawModel::kPieces; ++p) {
    auto* b = pieces[p].get();
    if (!b) continue;
    const bool open = JigsawModel::IsUncovered(p) && p != flying_;
    if (auto* image = b->gameObject().GetComponent<engine::Image>())
      image->setColor(open ? (productImage && productImage->gameObject().activeSelf()
                                  ? engine::Color::clear()
                                  : kUncovered)
                           : kCovered);
    if (auto* label = b->gameObject().transform().Find("Text"))
      if (auto* text = label->gameObject().GetComponent<engine::Text>()) {
        text->setText(open ? "" : "?");
        text->setColor(engine::Color::white());
      }
    b->setInteractable(!open && keys > 0 && flying_ < 0);
  }
  const bool complete = JigsawModel::AllUncovered() && GetCurrentProductId() != 0;
  if (auto* b = btnClaim.get()) b->gameObject().SetActive(complete);
  if (auto* b = btnUseKey.get()) b->setInteractable(keys > 0 && !complete);
  if (auto* b = btnAd.get()) b->setInteractable(!adPending_ && keys < JigsawModel::kMaxKeys);
}

void PanelJigsaw::ShowPrize() {
  auto* image = productImage.get();
  if (!image) return;
  const int id = GetCurrentProductId();
  if (id != 0) image->setSprite(StorePanel::GetFrontFaceImage(id));
  if (image->gameObject().activeSelf() != (id != 0)) image->gameObject().SetActive(id != 0);
}

void PanelJigsaw::Close() {
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Jigsaw::Scripts
