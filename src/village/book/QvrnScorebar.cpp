/*
 * Draws four counters and keeps their texts current. Build makes the boxes and stores the text
 * handles, Awake publishes the bar as the scene's instance, and UpdateScoreBar copies the user's
 * level and the wallet's amounts into the texts whenever it is called. On the home screen
 * AddToHome also sets followHub, which makes LateUpdate match the counters' visibility to the
 * hub's play button.
 */
#include "src/village/book/QvrnScorebar.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/users/DBUserInfo.h"
#include "src/shell/format/ResourceUtility.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/format/StorePanel.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/village/book/ResourceBar.h"

namespace {
// Resource ids: they pick each counter's icon, and the three positive ones also read the wallet.
// kExperience serves only for the icon, as the level comes from the user row.
constexpr int kCoins = 1;
constexpr int kFood = 2;
constexpr int kBucks = 3;
constexpr int kExperience = -1;
constexpr float kBoxWidth = 260;

// Returns just the "Value" text; Build gets back to the surrounding box through that text's
// parent, so the label must stay a direct child of the box.
engine::Handle<engine::Text> Counter(const std::string& name, int resid, engine::Transform* parent,
                                     float x) {
  engine::GameObject& box = ShellUi::Rect(name, parent, {x, 0}, {kBoxWidth - 16, 64});
  ShellUi::AddImage(box, engine::Color{1, 1, 1, 0.85f});
  ShellUi::AddImage(ShellUi::Rect("Icon", &box.transform(), {-88, 0}, {48, 48}),
                    engine::Color::white(), ResourceUtility::ResourceImageGetter(resid));
  return ShellUi::Label("Value", &box.transform(), {25, 0}, {170, 60}, "0", 34)
      .handle<engine::Text>();
}
}  // namespace

QvrnScorebar* QvrnScorebar::sharedManager() {
  return core::SceneInstance<QvrnScorebar>::Get();
}

engine::GameObject& QvrnScorebar::Build(engine::Transform* parent, engine::Vector2 at) {
  engine::GameObject& root = ShellUi::Rect("QvrnScorebar", parent, at, {4 * kBoxWidth, 70});
  root.SetActive(false);  // wakes once its fields are set
  auto& bar = root.AddComponent<QvrnScorebar>();
  auto& holder = root.AddComponent<ResourceBar>();
  engine::GameObject& counters = ShellUi::Fill("Counters", &root.transform());
  bar.counters = counters.handle<engine::GameObject>();
  engine::Transform* inside = &counters.transform();
  // The four boxes are centred at -390, -130, 130 and 390, which fills the root's width of 4 * 260
  // = 1040.
  bar.textXP = Counter("Level", kExperience, inside, -1.5f * kBoxWidth);
  bar.textFoods = Counter("Food", kFood, inside, -0.5f * kBoxWidth);
  bar.textCoins = Counter("Coins", kCoins, inside, 0.5f * kBoxWidth);
  bar.textBucks = Counter("Bucks", kBucks, inside, 1.5f * kBoxWidth);
  holder.coinBar =
      bar.textCoins->gameObject().transform().parent()->gameObject().handle<engine::GameObject>();
  holder.bucksBar =
      bar.textBucks->gameObject().transform().parent()->gameObject().handle<engine::GameObject>();
  root.SetActive(true);
  return root;
}

// Runs when Build activates the root again, so the bar is published with its counters already in
// place.
void QvrnScorebar::Awake() {
  core::SceneInstance<QvrnScorebar>::Set(*this);
}

void QvrnScorebar::OnDestroy() {
  core::SceneInstance<QvrnScorebar>::Clear(*this);
}

void QvrnScorebar::AddToHome(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;
  QvrnScorebar& bar = *Build(&canvas->transform(), kHomePosition).GetComponent<QvrnScorebar>();
  // Set after Build has activated the bar, which is early enough because only LateUpdate reads it.
  bar.followHub = true;
}

void QvrnScorebar::LateUpdate() {
  // The child holding the counters is switched, not the bar's own object: an inactive object gets
  // no LateUpdate and could never show itself again.
  auto* shown = counters.get();
  if (!followHub || !shown) return;
  const auto* hub = StartPanelFight::Instance();
  const auto* play = hub ? hub->btnPlay.get() : nullptr;
  // No hub, no play button, or a play button hidden by one of its parents all count as hidden.
  const bool visible = play && play->gameObject().activeInHierarchy();
  if (shown->activeSelf() != visible) shown->SetActive(visible);
}

void QvrnScorebar::UpdateScoreBar() {
  const auto& user = AppDelegate::sharedManager().userInfo;
  const ResourcesData& wallet = ResourcesData::sharedManager();
  // The level reads 0 while there is no user row.
  if (auto* text = textXP.get()) text->setText(std::to_string(user ? user->level : 0));
  const auto amount = [&wallet](int resid) {
    return StorePanel::GetStringFromValue(wallet.AmountOfResources(resid));
  };
  if (auto* text = textFoods.get()) text->setText(amount(kFood));
  if (auto* text = textCoins.get()) text->setText(amount(kCoins));
  if (auto* text = textBucks.get()) text->setText(amount(kBucks));
}
