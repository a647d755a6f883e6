/*
 * Builds a step's row of the free pass and keeps it in line with the player's stars and claims.
 * Build lays out the graphics and two reward buttons, then calls Init, which ties both buttons to
 * the panel. A tap goes straight to the panel's OnClaim, so the row changes no claim itself.
 * Refresh then redraws the row from FreePassModel, and has to be called after stars or claims
 * change, since nothing here watches them.
 */
#include "src/shop/pass/PassItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/pass/FreePassModel.h"
#include "src/shop/pass/PanelFreePass.h"
#include "src/shop/rewards/RewardTweens.h"

namespace {

using TideBrawl::UI::FreePass::Scripts::RewardType;

// The amount is left out for a free spin and for a creature, whatever the ladder holds. A coin
// reward of 20 reads "20 coins". The return after the switch serves a value outside the enum.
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

// Looks for a child named "Text" and does nothing when the button, the child or its text component
// is absent.
void SetCaption(engine::Button* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->gameObject().transform().Find("Text"))
    if (auto* t = label->gameObject().GetComponent<engine::Text>()) t->setText(text);
}

const engine::Color kGlow = engine::Color::FromRGBA8(120, 230, 150, 120);
const engine::Color kDefaultBg = engine::Color::FromRGBA8(20, 60, 110);
const engine::Color kUnlockedBg = engine::Color::FromRGBA8(30, 110, 70);
const engine::Color kShareFill = engine::Color::FromRGBA8(70, 150, 90, 160);

}  // namespace

PassItem& PassItem::Build(engine::Transform* parent, float y, int index, const PassItemInfo& step,
                          PanelFreePass& panel) {
  engine::GameObject& row =
      ShellUi::Rect("PassItem" + std::to_string(step.id), parent, {0, y}, {1000, kRowHeight - 6});
  engine::Image& background = ShellUi::AddImage(row, kDefaultBg);
  auto& item = row.AddComponent<PassItem>();
  item.background = background.handle<engine::Image>();
  // The step's own share of stars, filled from the left.
  engine::Image& share = ShellUi::AddImage(ShellUi::Fill("imgFill", &row.transform()), kShareFill);
  share.setType(engine::Image::Type::Filled);
  share.setFillMethod(engine::Image::FillMethod::Horizontal);
  share.setFillAmount(0);
  share.setRaycastTarget(false);
  item.fill = share.handle<engine::Image>();
  engine::Image& glow = ShellUi::AddImage(ShellUi::Fill("Glow", &row.transform()), kGlow);
  glow.setRaycastTarget(false);
  glow.gameObject().SetActive(false);
  // The blink is set up once, while the glow is hidden; Refresh afterwards just switches the
  // object on and off.
  RewardTweens::Blink(glow, 1.0f);
  item.glow = glow.handle<engine::Image>();
  item.txtStars = ShellUi::Label("Stars", &row.transform(), {-420, 0}, {160, kRowHeight - 6},
                                 std::to_string(step.starTotal), 32)
                      .handle<engine::Text>();
  item.txtStars->setColor(engine::Color::white());
  item.freeClaimButton =
      ShellUi::CaptionButton("Free" + std::to_string(step.id), &row.transform(), {-120, 0},
                             {360, kRowHeight - 10}, RewardCaption(step.freeKind, step.freeAmount))
          .handle<engine::Button>();
  item.vipClaimButton =
      ShellUi::CaptionButton("Vip" + std::to_string(step.id), &row.transform(), {270, 0},
                             {360, kRowHeight - 10}, RewardCaption(step.vipKind, step.vipAmount))
          .handle<engine::Button>();
  item.Init(index, step, panel);
  return item;
}

// Clearing the listeners first lets a row be bound again without one tap claiming twice. The
// listeners hold a handle to the panel, not a reference, so a tap after the panel is gone does
// nothing.
void PassItem::Init(int index, const PassItemInfo& step, PanelFreePass& panel) {
  index_ = index;
  info_ = step;
  const auto owner = panel.handle<PanelFreePass>();
  for (const bool vip : {false, true}) {
    auto* button = (vip ? vipClaimButton : freeClaimButton).get();
    if (!button) continue;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([owner, index, vip] {
      if (auto* p = owner.get()) p->OnClaim(index, vip);
    });
  }
}

// Whether the step is reached goes by its place in the ladder (index_), while claims are looked up
// by the step's id. With the first shipped row that is index 0 and id 1, so the two must not be
// swapped.
void PassItem::Refresh(int stars) {
  const bool reached = FreePassModel::Reached(index_, stars);
  for (const bool vip : {false, true}) {
    auto* button = (vip ? vipClaimButton : freeClaimButton).get();
    if (!button) continue;
    const bool claimed = FreePassModel::IsClaimed(info_.id, vip);
    button->setInteractable(reached && !claimed);
    // Both captions are written on each refresh because claims can be undone: when a season ends,
    // "Claimed" has to turn back into the reward text.
    if (claimed)
      SetCaption(button, "Claimed");
    else
      SetCaption(button, RewardCaption(vip ? info_.vipKind : info_.freeKind,
                                       vip ? info_.vipAmount : info_.freeAmount));
  }
  // The glow goes out once both sides are claimed. With the free side claimed and the VIP side
  // open, it stays on.
  if (auto* g = glow.get())
    g->gameObject().SetActive(reached && !(FreePassModel::IsClaimed(info_.id, false) &&
                                           FreePassModel::IsClaimed(info_.id, true)));
  if (auto* f = fill.get()) f->setFillAmount(FreePassModel::Fill(index_, stars));
  if (auto* bg = background.get()) bg->setColor(reached ? kUnlockedBg : kDefaultBg);
}
