/*
 * Builds a simple home panel in code and keeps its four resource counters in step with the wallet.
 * Build creates the objects and stores handles to the counter labels in the component; Start then
 * fills them and subscribes to wallet updates, and OnDestroy ends the subscription. The settings
 * button asks the panel registry for the drawer's template, so this panel needs no knowledge of
 * the drawer itself.
 */
#include "src/shell/home/HomePlaceholderPanel.h"

#include <spdlog/spdlog.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/resources/ResourcesData.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/UIManager.h"

namespace {
// One counter: the resource's icon and its amount ("<name>/Value").
engine::Handle<engine::Text> Counter(const std::string& name, int resid, engine::Transform* parent,
                                     float x) {
  engine::GameObject& box = ShellUi::Rect(name, parent, {x, 0}, {240, 110});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-75, 0}, {80, 80}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
  // The label shows "0" only until Start writes the real amount.
  return ShellUi::Label("Value", &box.transform(), {40, 0}, {150, 90}, "0", 44)
      .handle<engine::Text>();
}
}  // namespace

engine::GameObject& HomePlaceholderPanel::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("HomePanel", parent);
  // The backdrop fills the parent, so it is taken out of raycasts to keep it from catching taps.
  ShellUi::AddImage(root, engine::Color::FromRGBA8(18, 84, 140)).setRaycastTarget(false);
  auto& panel = root.AddComponent<HomePlaceholderPanel>();

  engine::Text& title =
      ShellUi::Label("Title", &root.transform(), {0, 640}, {900, 160}, "Deepfin", 110);
  title.setColor(engine::Color::white());

  engine::GameObject& bar = ShellUi::Rect("Resources", &root.transform(), {0, 840}, {1040, 120});
  // Positions 260 apart with boxes 240 wide leave gaps of 20, so the four counters span 1020 of
  // the bar's 1040.
  panel.txtCoins = Counter("Coins", 1, &bar.transform(), -390);
  panel.txtFood = Counter("Food", 2, &bar.transform(), -130);
  panel.txtBucks = Counter("Bucks", 3, &bar.transform(), 130);
  panel.txtEvolution = Counter("Evolution", 4, &bar.transform(), 390);

  // The hub's Play starts the arena; until it exists the button starts nothing.
  ShellUi::CaptionButton("PlayButton", &root.transform(), {0, -620}, {420, 160}, "Play");
  engine::Button& settings =
      ShellUi::CaptionButton("SettingsButton", &root.transform(), {420, 640}, {130, 130}, "Set");
  settings.onClick.AddListener([&panel] { panel.SettingsCallBack(); });
  return root;
}

void HomePlaceholderPanel::Start() {
  UpdateScoreBar();
  // The counters are written once before this, because the listener only reports later changes. It
  // captures this, so it must not outlive the panel.
  walletListener_ = ResourcesData::onUpdateResource().Subscribe([this] { UpdateScoreBar(); });
}

void HomePlaceholderPanel::OnDestroy() {
  // Zero means not subscribed, which covers an object destroyed before its Start ran.
  if (walletListener_ != 0) ResourcesData::onUpdateResource().Unsubscribe(walletListener_);
  walletListener_ = 0;
}

void HomePlaceholderPanel::UpdateScoreBar() {
  const ResourcesData& wallet = ResourcesData::sharedManager();
  const auto write = [&wallet](const engine::Handle<engine::Text>& label, int resid) {
    if (auto* text = label.get())
      text->setText(StorePanel::GetStringFromValue(wallet.AmountOfResources(resid)));
  };
  write(txtCoins, 1);
  write(txtFood, 2);
  write(txtBucks, 3);
  write(txtEvolution, 4);
}

void HomePlaceholderPanel::SettingsCallBack() {
  // The drawer's template opens or closes the scene's drawer, making one when there is none.
  UIManager* manager = UIManager::sharedManager();
  // With no loader or no main canvas the template gets a null parent.
  engine::Transform* canvas = manager && manager->Canvas ? &manager->Canvas->transform() : nullptr;
  if (!PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kSettingsLayer, canvas))
    spdlog::info("[home] no settings drawer is installed yet");
}
