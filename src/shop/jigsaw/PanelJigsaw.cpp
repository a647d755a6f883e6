/*
 * Builds the jigsaw screen and keeps it in step with JigsawModel, which holds the keys and pieces.
 * Build creates the widgets and stores their handles, Start connects the buttons, and Refresh
 * redraws from the model after a change and about once a second from Update. Spending a key runs
 * from OnPiece through FlyKey to Landed: the model is changed first and the animation follows.
 * Meanwhile flying_ holds the piece's index, or a negative value when no key is flying; it blocks
 * further pieces and keeps that one drawn as covered. Callbacks hold handles, since the panel can
 * be destroyed while a tween or a video is running.
 */
#include "src/shop/jigsaw/PanelJigsaw.h"

#include <algorithm>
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
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/localization/LocalizationManager.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/rewards/RewardTweens.h"

namespace Jigsaw::Scripts {

namespace {

constexpr float kPieceSize = 250;
// The pieces tile the picture: a little larger than their step, so no gap shows the prize.
constexpr float kCoverSize = kPieceSize + 14;
constexpr float kKeySlot = 90;
const engine::Color kKeyDeActive = engine::Color::FromRGBA8(70, 80, 100);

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
  ShellUi::Label("Subtitle", inside, {0, 710}, {900, 70}, Localized("Daily Shark Discovery"), 40)
      .setColor(engine::Color::white());
  // The prize under the pieces: each uncovered piece shows its part of the creature.
  engine::GameObject& prize = ShellUi::Rect("productImage", inside, {0, 250}, {780, 780});
  panel.productImage = ShellUi::AddImage(prize, engine::Color::white()).handle<engine::Image>();
  panel.productImage->setRaycastTarget(false);
  // The prize stays hidden until ShowPrize has a creature and its sprite.
  prize.SetActive(false);
  for (int p = 0; p < JigsawModel::kPieces; ++p) {
    // p % 3 is the column and p / 3 the row, both counted from the middle piece, with row 0 at the
    // top. Piece 0 lands at {-260, 510} and piece 5 at {260, 250}. The step is 260 and a cover is
    // 264 wide, so neighbours overlap by 4.
    const engine::Vector2 at{(kPieceSize + 10) * static_cast<float>(p % 3 - 1),
                             250 + (kPieceSize + 10) * static_cast<float>(1 - p / 3)};
    engine::Button& piece = ShellUi::CaptionButton("GridItem" + std::to_string(p), inside, at,
                                                   {kCoverSize, kCoverSize}, "?");
    panel.pieces[p] = piece.handle<engine::Button>();
    auto& item = piece.gameObject().AddComponent<GridItem>();
    item.index = p;
    // The cover is the button's own image, so the colour GridItem sets is the colour of the
    // button.
    if (auto* cover = piece.gameObject().GetComponent<engine::Image>())
      item.gridImage = cover->handle<engine::Image>();
    panel.gridItems[p] = item.handle<GridItem>();
  }
  engine::GameObject& holder = ShellUi::Rect("KeyHolder", inside, {0, -190}, {420, 100});
  for (int k = 0; k < JigsawModel::kMaxKeys; ++k) {
    // Positions are relative to the holder: -120, 0 and 120. FlyKey has to add the holder's
    // position to get back to panel coordinates.
    engine::GameObject& slot =
        ShellUi::Rect("Keyplace" + std::to_string(k + 1), &holder.transform(),
                      {(kKeySlot + 30) * static_cast<float>(k - 1), 0}, {kKeySlot, kKeySlot});
    engine::Image& key = ShellUi::AddImage(slot, engine::Color::white(), panel.keyActiveSprite);
    key.setRaycastTarget(false);
    panel.keyList[k] = key.handle<engine::Image>();
  }
  panel.txtKeys =
      ShellUi::Label("txtKeys", inside, {330, -190}, {220, 70}, "", 40).handle<engine::Text>();
  panel.txtTimer =
      ShellUi::Label("txtTimer", inside, {0, -270}, {900, 70}, "", 40).handle<engine::Text>();
  panel.txtKeys->setColor(engine::Color::white());
  panel.txtTimer->setColor(engine::Color::white());
  panel.btnUseKey = ShellUi::CaptionButton("btnUseKey", inside, {-230, -400}, {400, 130}, "Use key")
                        .handle<engine::Button>();
  panel.btnAd = ShellUi::CaptionButton("btnAd", inside, {230, -400}, {400, 130}, Localized("GET"))
                    .handle<engine::Button>();
  ShellUi::Label("txtByAd", inside, {230, -500}, {400, 60}, Localized("By Watching Ad"), 32)
      .setColor(engine::Color::white());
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
  // The member pointer lets one helper connect the four buttons. The listener copies the handle,
  // so a press after the panel has gone does nothing.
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
  // Refresh reads the key count before it asks for the time left, so catching up here puts keys
  // earned while the panel was closed into the first drawing.
  JigsawModel::CatchUp();
  Refresh();
}

void PanelJigsaw::Update() {
  // Unscaled time keeps the countdown moving even when the game's time scale is changed or zero.
  tick_ -= engine::Process::Current().clock().unscaledDeltaTime();
  if (tick_ > 0) return;
  tick_ = 1.0f;
  Refresh();
}

void PanelJigsaw::OnPiece(int piece) {
  if (flying_ >= 0) return;                // a key is on its way
  if (GetCurrentProductId() == 0) return;  // no creature left to uncover
  // The model has the last word: it returns false with nothing spent when the piece is open
  // already or no key is left.
  if (!JigsawModel::UseKey(piece)) return;
  // The piece is the player's now; the key's flight and the burst only show it.
  flying_ = piece;
  // flying_ must be set before this call. The model already has the piece uncovered, and without
  // the mark it would open before the key arrives.
  Refresh();
  FlyKey(piece);
}

void PanelJigsaw::FlyKey(int piece) {
  auto* target = pieces[piece].get();
  // From the slot just emptied.
  const int slot = std::clamp(JigsawModel::KeyCount(), 0, JigsawModel::kMaxKeys - 1);
  auto* from = keyList[slot].get();
  if (!target || !from) {
    // With nothing to animate, the landing is still run, because it is what clears flying_;
    // otherwise the panel would take no more pieces.
    Landed(piece);
    return;
  }
  const engine::Vector2 to = engine::RectTransform::Of(target->gameObject()).anchoredPosition();
  // The copy is a child of the panel and not of the holder, so the two offsets are added: slot 2
  // at {120, 0} in the holder at {0, -190} starts from {120, -190}.
  engine::GameObject& key = ShellUi::Rect(
      "KeyCopy", &transform(),
      engine::RectTransform::Of(from->gameObject()).anchoredPosition() +
          engine::RectTransform::Of(from->gameObject().transform().parent()->gameObject())
              .anchoredPosition(),
      {kKeySlot, kKeySlot});
  ShellUi::AddImage(key, engine::Color::white(), keyActiveSprite).setRaycastTarget(false);
  RewardTweens::MoveAnchored(engine::RectTransform::Of(key), to, 1.0f)
      .SetEase(engine::Ease::InOutQuad)
      .OnComplete(
          [self = handle<PanelJigsaw>(), keyObject = key.handle<engine::GameObject>(), piece] {
            // The copy and the panel are checked separately, as either may be gone when the move
            // ends.
            if (auto* k = keyObject.get()) engine::GameObject::Destroy(*k);
            if (auto* p = self.get()) p->Landed(piece);
          });
}

void PanelJigsaw::Landed(int piece) {
  if (auto* target = pieces[piece].get())
    RewardTweens::Burst(&transform(),
                        engine::RectTransform::Of(target->gameObject()).anchoredPosition(),
                        kPieceSize, 0.2f, 2.5f, 0.25f, 0.0f, 0.75f);
  // Cleared before Refresh, so that this drawing shows the piece open and the next key can be
  // used.
  flying_ = -1;
  Refresh();
}

void PanelJigsaw::OnUseKey() {
  std::vector<int> covered;
  for (int p = 0; p < JigsawModel::kPieces; ++p)
    if (!JigsawModel::IsUncovered(p)) covered.push_back(p);
  if (covered.empty()) return;
  auto& random = engine::Process::Current().random();
  // The random choice goes through OnPiece, so the button obeys the same checks as a tap on a
  // piece.
  OnPiece(covered[random.Range(0, static_cast<int>(covered.size()))]);
}

void PanelJigsaw::OnAd() {
  // adPending_ stops a second video from being asked for while the first has not answered.
  if (adPending_ || JigsawModel::KeyCount() >= JigsawModel::kMaxKeys) return;
  if (GetCurrentProductId() == 0) return;  // keys for no prize
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelJigsaw>()](bool rewarded) {
        // The keys are added before the panel is looked up, so a player who closed it during the
        // video still gets them.
        if (rewarded) JigsawModel::AddAdKeys();
        if (auto* p = self.get()) {
          // Cleared with or without a reward, so the button can be used again after a video that
          // gave nothing.
          p->adPending_ = false;
          p->Refresh();
        }
      },
      kAdPlacement);
}

void PanelJigsaw::OnClaim() {
  if (!JigsawModel::Claim()) return;
  // The claim has changed which creature comes next, so the hub button is updated and hidden if
  // none is left.
  RefreshHubButton();
  Close();
}

void PanelJigsaw::RefreshHubButton() {
  if (auto* hub = StartPanelFight::Instance())
    if (auto* button = hub->btnJigsaw.get())
      button->gameObject().SetActive(GetCurrentProductId() != 0);
}

void PanelJigsaw::ShowKeys(int keys) {
  if (auto* t = txtKeys.get())
    t->setText(std::to_string(keys) + "/" + std::to_string(JigsawModel::kMaxKeys));
  for (int k = 0; k < JigsawModel::kMaxKeys; ++k)
    if (auto* slot = keyList[k].get()) {
      // Slots fill from the left: with 2 keys, slots 0 and 1 are lit and slot 2 is dim.
      const bool lit = k < keys;
      slot->setSprite(lit ? keyActiveSprite : keyDeActiveSprite);
      slot->setColor(lit ? engine::Color::white() : kKeyDeActive);
    }
}

void PanelJigsaw::Refresh() {
  const int keys = JigsawModel::KeyCount();
  const bool prize = GetCurrentProductId() != 0;
  ShowKeys(keys);
  if (auto* t = txtTimer.get()) {
    const auto left = JigsawModel::SecondsToNextKey();
    char clock[16];
    // The model keeps the time within 0..3600, so the longest text is "60:00" and fits the buffer.
    // 1700 seconds give "28:20".
    std::snprintf(clock, sizeof clock, "%02lld:%02lld", static_cast<long long>(left / 60),
                  static_cast<long long>(left % 60));
    // A missing prize comes before the countdown, and with no refill running the line is empty.
    t->setText(!prize     ? "Every creature discovered"
               : left > 0 ? "1 " + Localized("claim in") + " " + clock
                          : "");
  }
  // This has to come before pictureShown is read, since it decides whether the picture is active.
  // The pieces would otherwise be coloured for the previous state.
  ShowPrize();
  const bool pictureShown = productImage && productImage->gameObject().activeSelf();
  for (int p = 0; p < JigsawModel::kPieces; ++p) {
    const bool open = JigsawModel::IsUncovered(p) && p != flying_;
    if (auto* item = gridItems[p].get()) item->SetUnlocked(open, pictureShown);
    // A covered piece stays opaque (no dimmed look) so the prize cannot be seen through it; a
    // tap on it does nothing without a key, a prize or while a key flies.
    if (auto* b = pieces[p].get()) b->setInteractable(!open);
  }
  // Nine open pieces without a prize do not count as complete, because Claim would refuse them.
  const bool complete = JigsawModel::AllUncovered() && prize;
  if (auto* b = btnClaim.get()) b->gameObject().SetActive(complete);
  // Once the picture is complete there is no covered piece to spend a key on, even if keys are
  // left.
  if (auto* b = btnUseKey.get()) b->setInteractable(prize && keys > 0 && !complete);
  if (auto* b = btnAd.get())
    b->setInteractable(prize && !adPending_ && keys < JigsawModel::kMaxKeys);
}

void PanelJigsaw::ShowPrize() {
  auto* image = productImage.get();
  if (!image) return;
  const int id = GetCurrentProductId();
  // The sprite is set before the image is switched on, so an earlier creature is not shown first.
  if (id != 0) image->setSprite(StorePanel::GetFrontFaceImage(id));
  // Refresh comes here every second, so SetActive is called only when the state really changes.
  if (image->gameObject().activeSelf() != (id != 0)) image->gameObject().SetActive(id != 0);
}

void PanelJigsaw::Close() {
  // The whole panel is destroyed, not hidden. Spent keys and open pieces are in the model already,
  // so nothing has to be saved here.
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Jigsaw::Scripts
