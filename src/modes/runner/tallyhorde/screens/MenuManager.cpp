/*
 * Builds the menu and carries the level from waiting to running. A tap on the start area calls
 * StartTheGame, which hides the start menu and the Home button, switches the crowd on and tells
 * the hub; the points box stays up until the hub's level-end event hides the whole menu. The order
 * of children matters, since the start menu is found as child 0.
 */
#include "src/modes/runner/tallyhorde/screens/MenuManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/PlayerManager.h"
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"
#include "src/shell/format/ShellUi.h"

namespace {

constexpr const char* kAdSource = "FishCount";

}  // namespace

MenuManager& MenuManager::Build(engine::Transform& parent) {
  engine::GameObject& root = ShellUi::Fill(kName, &parent);
  auto& menu = root.AddComponent<MenuManager>();

  // Child 0: the start menu, a tap anywhere below the top bar starts the run.
  engine::GameObject& start = ShellUi::Fill("StartMenu", &root.transform());
  engine::GameObject& tap = ShellUi::Rect("btnStart", &start.transform(), {0, -160}, {1080, 1500});
  // The image is fully transparent, so the tap area covers the level without hiding it. With
  // centred rects it spans y from -910 to 590, clear of the Home button and points box, whose
  // lower edges are at 765.
  ShellUi::AddImage(tap, engine::Color::clear());
  auto& tapButton = tap.AddComponent<engine::Button>();
  auto self = menu.handle<MenuManager>();
  tapButton.onClick.AddListener([self] {
    if (MenuManager* m = self.get()) m->StartTheGame();
  });
  ShellUi::Label("txtTitle", &start.transform(), {0, 560}, {1000, 150}, "Tallyhorde", 110)
      .setColor(engine::Color::FromRGBA8(255, 211, 0));
  ShellUi::Label("txtHint", &start.transform(), {0, -620}, {1000, 110}, "Tap to start", 72)
      .setColor(engine::Color::white());
  ShellUi::Label("txtHowTo", &start.transform(), {0, -730}, {1000, 90},
                 "Drag to steer the crowd through the gates", 44)
      .setColor(engine::Color::FromRGBA8(220, 235, 255));

  // Home hangs on the root and not on the start menu, so hiding child 0 leaves it visible; that is
  // why StartTheGame hides it separately through _homeButton.
  engine::Button& homeButton =
      ShellUi::CaptionButton("btnHome", &root.transform(), {-400, 820}, {220, 110}, "Home");
  homeButton.onClick.AddListener([self] {
    if (MenuManager* m = self.get()) m->home();
  });
  menu._homeButton = homeButton.gameObject().handle<engine::GameObject>();

  engine::GameObject& points = ShellUi::Rect("Points", &root.transform(), {330, 820}, {340, 110});
  ShellUi::AddImage(points, engine::Color::FromRGBA8(10, 30, 60, 200));
  engine::GameObject& coin = ShellUi::Rect("imgCoin", &points.transform(), {-110, 0}, {80, 80});
  ShellUi::AddImage(coin, engine::Color::white(), engine::SpriteIcons::kCoins);
  engine::Text& text =
      ShellUi::Label("PointText", &points.transform(), {50, 0}, {200, 100}, "0", 64);
  text.setColor(engine::Color::white());
  menu.PointText = text.handle<engine::Text>();
  return menu;
}

void MenuManager::Start() {
  // At the level's end the points move to the level-complete screens.
  if (GameMangerCount* hub = GameMangerCount::Instance())
    hub->OnLevelEndEvent.AddListener([self = handle<MenuManager>()] {
      if (MenuManager* m = self.get()) m->gameObject().SetActive(false);
    });
}

void MenuManager::StartTheGame() {
  // Once per menu: a second tap cannot start the level again, and the flag is never cleared.
  if (started_) return;
  started_ = true;
  if (engine::GameObject* homeButton = _homeButton.get()) homeButton->SetActive(false);
  if (transform().childCount() > 0) transform().GetChild(0)->gameObject().SetActive(false);
  PlayerManager* crowd = PlayerManager::PlayerManagerInstance();
  // gameState goes on before LevelStart, so whatever the hub triggers already finds the crowd
  // started. A missing crowd or hub is skipped without stopping the rest.
  if (crowd) crowd->gameState = true;
  if (GameMangerCount* hub = GameMangerCount::Instance()) hub->LevelStart();
  // The run animation is set on the crowd's child at index 1 alone, so at least two children are
  // needed.
  if (crowd && crowd->transform().childCount() > 1)
    if (auto* animator =
            crowd->transform().GetChild(1)->gameObject().GetComponent<engine::Animator>())
      animator->SetBool("run", true);
}

void MenuManager::home() {
  Tovrik::ModeServices& services = TallyhordeContext::Current().services();
  // GoHome follows at once; the way home does not wait for the interstitial or depend on one being
  // ready.
  services.ShowInterstitialIfReady(kAdSource, nullptr);
  services.GoHome();
}
