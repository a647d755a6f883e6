#include "src/shop/pass/PanelFreePass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/prefs/PrefStore.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/services/ads/AdViewer.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/ports/HubServices.h"
#include "src/shop/pass/FreePassModel.h"
#include "src/shop/pass/PassItemsSO.h"

namespace {

using TideBrawl::UI::FreePass::Scripts::PassItemInfo;
using TideBrawl::UI::FreePass::Scripts::PassItemsSO;
using TideBrawl::UI::FreePass::Scripts::RewardType;
using TideBrawl::UI::FreePass::Scripts::RewardTypeName;

constexpr float kRowHeight = 66;
constexpr float kTopRow = 560;

std::string RewardCaption(RewardType kind, int amount) {
  switch (kind) {
    case RewardType::RewardCoin:
      return std::to_string(amount) + " coins";
    case RewardType::RewardSpinWheel:
      return "Free spin";
    case RewardType::RewardPGBoardKey:
      return std::to_string(amount) + " board keys";
    case RewardType::RewardJigsawPieces:
      return std::to_string(amount) + " jigsaw keys";
    case RewardType::RewardProduct:
      return "Creature";
  }
  return "";
}

void SetCaption(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().transform().Find("Text"))
    if (auto* t = label->gameObject().GetComponent<engine::Text>()) t->setText(text);
}

}  // namespace

int PanelFreePass::StarCount() {
  return std::max(0, engine::PlayerPrefs::GetInt(kStarCountKey, 0));
}

void PanelFreePass::SetStarCount(int value) {
  engine::PlayerPrefs::SetInt(kStarCountKey, std::max(0, value));
}

void PanelFreePass::AddStars(int n) {
  if (n > 0) SetStarCount(StarCount() + n);
}

engine::GameObject& PanelFreePass::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelFreePass", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(8, 28, 56, 245));
  auto& panel = root.AddComponent<PanelFreePass>();
  engine::Transform* inside = &root.transform();
  ShellUi::Label("Title", inside, {0, 830}, {900, 100}, "FREE PASS", 64)
      .setColor(engine::Color::white());
  panel.txtTimer =
      ShellUi::Label("txtTimer", inside, {0, 740}, {900, 70}, "", 40).handle<engine::Text>();
  engine::GameObject& bar = ShellUi::Rect("Progress", inside, {0, 660}, {800, 50});
  ShellUi::AddImage(bar, engine::Color::FromRGBA8(30, 30, 30));
  engine::Image& fill = ShellUi::AddImage(ShellUi::Fill("Fill", &bar.transform()),
                                          engine::Color::FromRGBA8(250, 200, 40));
  fill.setType(engine::Image::Type::Filled);
  panel.progressFill = fill.handle<engine::Image>();
  panel.txtProgress = ShellUi::Label("txtProgress", &bar.transform(), {0, 0}, {800, 50}, "", 36)
                          .handle<engine::Text>();
  ShellUi::Label("FreeHeader", inside, {-120, 610}, {300, 50}, "FREE", 34);
  ShellUi::Label("VipHeader", inside, {270, 610}, {360, 50}, "VIP (video)", 34);
  const auto& ladder = PassItemsSO::Ladder();
  for (std::size_t i = 0; i < ladder.size(); ++i) {
    const PassItemInfo& step = ladder[i];
    const float y = kTopRow - kRowHeight * static_cast<float>(i);
    engine::GameObject& row =
        ShellUi::Rect("PassItem" + std::to_string(step.id), inside, {0, y}, {1000, kRowHeight - 6});
    engine::Image& rowFill = ShellUi::AddImage(row, engine::Color::FromRGBA8(20, 60, 110));
    Row handles;
    handles.fill = rowFill.handle<engine::Image>();
    ShellUi::Label("Stars", &row.transform(), {-420, 0}, {160, kRowHeight - 6},
                   std::to_string(step.starTotal), 32);
    handles.free = ShellUi::CaptionButton("Free" + std::to_string(step.id), &row.transform(),
                                          {-120, 0}, {360, kRowHeight - 10},
                                          RewardCaption(step.freeKind, step.freeAmount))
                       .handle<engine::Button>();
    handles.vip =
        ShellUi::CaptionButton("Vip" + std::to_string(step.id), &row.transform(), {270, 0},
                               {360, kRowHeight - 10}, RewardCaption(step.vipKind, step.vipAmount))
            .handle<engine::Button>();
    panel.rows.push_back(handles);
  }
  panel.btnClose = ShellUi::CaptionButton("btnClose", inside, {440, 830}, {110, 110}, "X")
                       .handle<engine::Button>();
  return root;
}

void PanelFreePass::Start() {
  const auto self = handle<PanelFreePass>();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int index = static_cast<int>(i);
    if (auto* b = rows[i].free.get())
      b->onClick.AddListener([self, index] {
        if (auto* p = self.get()) p->OnClaim(index, false);
      });
    if (auto* b = rows[i].vip.get())
      b->onClick.AddListener([self, index] {
        if (auto* p = self.get()) p->OnClaim(index, true);
      });
  }
  if (auto* b = btnClose.get())
    b->onClick.AddListener([self] {
      if (auto* p = self.get()) p->Close();
    });
  Refresh();
}

void PanelFreePass::OnEnable() {
  FreePassModel::EnsureSeason();
  HubServices::Current().LogEvent("SeasonPass_Open");
  Refresh();
}

void PanelFreePass::Update() {
  tick_ -= engine::Process::Current().clock().unscaledDeltaTime();
  if (tick_ > 0) return;
  tick_ = 1.0f;
  if (FreePassModel::SeasonSecondsLeft() <= 0 || FreePassModel::EnsureSeason()) Refresh();
  if (auto* t = txtTimer.get())
    t->setText(FreePassModel::FormatCountdown(FreePassModel::SeasonSecondsLeft()));
}

void PanelFreePass::OnClaim(int index, bool vip) {
  const auto& ladder = PassItemsSO::Ladder();
  if (index < 0 || index >= static_cast<int>(ladder.size())) return;
  const PassItemInfo& step = ladder[index];
  if (!FreePassModel::Reached(index, StarCount()) || FreePassModel::IsClaimed(step.id, vip)) return;
  const std::string kindName = RewardTypeName(vip ? step.vipKind : step.freeKind);
  if (!vip) {
    if (FreePassModel::Claim(index, false))
      HubServices::Current().LogEvent("SeasonPass_Claim_" + kindName);
    Refresh();
    return;
  }
  if (adPending_) return;
  adPending_ = true;
  Tovrik::AdViewer::Instance().ShowVideoAdOrCrossPromo(
      [self = handle<PanelFreePass>(), index, kindName](bool rewarded) {
        // The reward is the player's even when the panel has closed meanwhile.
        if (rewarded && FreePassModel::Claim(index, true))
          HubServices::Current().LogEvent("SeasonPass_ClaimVIP_" + kindName);
        if (auto* p = self.get()) {
          p->adPending_ = false;
          p->Refresh();
        }
      },
      kAdPlacement);
}

void PanelFreePass::Refresh() {
  const int stars = StarCount();
  const int total = FreePassModel::TotalStars();
  if (auto* t = txtProgress.get()) t->setText(std::to_string(stars) + "/" + std::to_string(total));
  if (auto* f = progressFill.get())
    f->setFillAmount(total > 0 ? std::min(1.0f, static_cast<float>(stars) / total) : 0);
  const auto& ladder = PassItemsSO::Ladder();
  for (std::size_t i = 0; i < rows.size() && i < ladder.size(); ++i) {
    const int index = static_cast<int>(i);
    const bool reached = FreePassModel::Reached(index, stars);
    for (const bool vip : {false, true}) {
      auto* button = (vip ? rows[i].vip : rows[i].free).get();
      if (!button) continue;
      const bool claimed = FreePassModel::IsClaimed(ladder[i].id, vip);
      button->setInteractable(reached && !claimed);
      if (claimed)
        SetCaption(button, "Claimed");
      else
        SetCaption(button, RewardCaption(vip ? ladder[i].vipKind : ladder[i].freeKind,
                                         vip ? ladder[i].vipAmount : ladder[i].freeAmount));
    }
    if (auto* f = rows[i].fill.get())
      f->setColor(reached                                 ? engine::Color::FromRGBA8(30, 110, 70)
                  : FreePassModel::Fill(index, stars) > 0 ? engine::Color::FromRGBA8(70, 90, 40)
                                                          : engine::Color::FromRGBA8(20, 60, 110));
  }
  if (auto* t = txtTimer.get())
    t->setText(FreePassModel::FormatCountdown(FreePassModel::SeasonSecondsLeft()));
}

void PanelFreePass::Close() {
  engine::GameObject::Destroy(gameObject());
}
