/*
 * Builds the ad-only shortfall prompt and connects it to the price the player could not pay. Build
 * lays out the box and stores handles to its parts; Start then reads AppDelegate's ProductBuyPrice
 * through those handles' owner, so the price has to stay set until Start has run. Closing clears
 * the price and destroys the prompt.
 */
#include "src/shop/iap/IapSmallAdPrompter.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/iap/FreeResoursePrompt.h"
#include "src/shop/iap/IapScoreBar.h"
#include "src/shop/iap/IapSmallManager.h"
#include "src/shop/iap/ShortfallRules.h"

namespace IAP {

engine::GameObject& IapSmallAdPrompter::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("IapSmallAdPrompter", parent);
  ShellUi::AddImage(root, engine::Color{0, 0, 0, 0.6f});
  auto& prompter = root.AddComponent<IapSmallAdPrompter>();
  engine::GameObject& box = ShellUi::Rect("Box", &root.transform(), {0, 0}, {940, 700});
  ShellUi::AddImage(box, engine::Color::FromRGBA8(18, 84, 140));
  engine::Transform* b = &box.transform();
  ShellUi::Label("Title", b, {0, 270}, {700, 90}, "NOT ENOUGH", 56)
      .setColor(engine::Color::white());
  IapScoreBar& bar = IapScoreBar::Build(b);
  engine::RectTransform::Of(bar.gameObject()).setAnchoredPosition({0, 150});
  prompter.scoreBar = bar.handle<IapScoreBar>();
  FreeResoursePrompt& free = FreeResoursePrompt::Build(b);
  engine::RectTransform::Of(free.gameObject()).setAnchoredPosition({0, -110});
  prompter.freeResoursePrompt = free.handle<FreeResoursePrompt>();
  prompter.btnCrossCallback =
      ShellUi::CaptionButton("btnCrossCallback", b, {400, 280}, {100, 100}, "X")
          .handle<engine::Button>();
  return root;
}

void IapSmallAdPrompter::Start() {
  if (auto* bar = scoreBar.get()) bar->UpdateScoreBar();
  if (auto* free = freeResoursePrompt.get()) {
    // The wallet is passed as 0 because just the resource type is read here, not the size of the
    // gap. A price that yields no gap falls back to coins.
    const std::string& price = AppDelegate::sharedManager().ProductBuyPrice;
    const auto gap = ShortfallRules::GapOf(price, 0);
    const int type = gap ? gap->resource : ShortfallRules::kCoins;
    free->Assign(type, ShortfallRules::FreeAmount(type), scoreBar);
    free->AdSource = kAdSource;
  }
  if (auto* button = btnCrossCallback.get()) {
    // The listener holds a handle, not this, so a click that arrives after the prompt is gone does
    // nothing.
    auto self = handle<IapSmallAdPrompter>();
    button->onClick.AddListener([self] {
      if (auto* prompter = self.get()) prompter->OnCrossCallbackClick();
    });
  }
}

void IapSmallAdPrompter::OnCrossCallbackClick() {
  spdlog::debug("[shop] destroy");
  // Clears the price along with the prompt, so that a later HasShortfall does not go by a price
  // the player has given up on.
  IapSmallManager::ForgetShortfall();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace IAP
