#include "src/modes/shooting/brawlshoot/StillfireScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/shooting/brawlshoot/BotBullet.h"
#include "src/modes/shooting/brawlshoot/BotControllerStillfire.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/PlayerBullet.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Stillfire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject& Mesh(const std::string& name, Transform* parent, const std::string& shape, Color color,
                 Vector3 scale, Vector3 local = {}) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

GameObject& Shot(const std::string& name, Color color) {
  GameObject& shot = GameObject::Create(name);
  Mesh("Visual", &shot.transform(), "Sphere", color, {0.4f, 0.4f, 0.4f});
  return shot;
}

GameObject& Enemy(Transform* parent, int index, Vector3 at) {
  GameObject& bot = GameObject::Create("Enemy" + std::to_string(index + 1), parent);
  bot.setTag("TankE");
  bot.transform().setPosition(at);
  bot.transform().setEulerAngles({0, 180, 0});
  GameObject& visual = Mesh("Visual", &bot.transform(), "Anglerfish", Color::FromRGBA8(230, 80, 70),
                            {2.2f, 2.2f, 2.2f}, {0, 0.5f, 0});
  GameObject& fx = Mesh("DeadFx", &bot.transform(), "Burst", Color::FromRGBA8(255, 140, 40),
                        {1.6f, 1.6f, 1.6f}, {0, 0.6f, 0});
  fx.SetActive(false);
  auto& controller = bot.AddComponent<BotControllerStillfire>();
  controller.visual = visual.handle<GameObject>();
  controller.botDeadfx = fx.handle<GameObject>();
  controller.bullet = []() -> GameObject& {
    GameObject& shot = Shot("BotBullet", Color::FromRGBA8(255, 90, 60));
    shot.AddComponent<BotBullet>();
    return shot;
  };
  return bot;
}

}  // namespace

void StillfireScene::Build(engine::Scene& scene) {
  engine::Scene::BuildScope building(scene);
  // The arena: sand in tiles and a reef wall around it.
  GameObject& arena = GameObject::Create("Arena");
  for (int x = -2; x < 2; ++x)
    for (int z = -3; z < 3; ++z)
      Mesh("Sand", &arena.transform(), "Plane",
           (x + z) % 2 ? Color::FromRGBA8(170, 150, 110) : Color::FromRGBA8(190, 170, 125),
           {3.5f, 1, 3.5f},
           {3.5f * static_cast<float>(x) + 1.75f, 0, 3.5f * static_cast<float>(z) + 1.75f});
  for (int i = 0; i < 2; ++i) {
    const float side = i ? 7.2f : -7.2f;
    Mesh("Wall", &arena.transform(), "Box", Color::FromRGBA8(90, 120, 150), {0.5f, 0.8f, 21},
         {side, 0.4f, 0});
    Mesh("Wall", &arena.transform(), "Box", Color::FromRGBA8(90, 120, 150), {14.9f, 0.8f, 0.5f},
         {0, 0.4f, i ? 10.4f : -10.4f});
  }
  GameObject& light = GameObject::Create("Light");
  light.transform().setEulerAngles({60, -20, 0});
  light.AddComponent<engine::Light>();
  GameObject& cam = GameObject::Create("ArenaCamera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 62;
  camera.backgroundColor = Color::FromRGBA8(12, 50, 90, 255);
  cam.transform().setPosition({0, 19, -9});
  cam.transform().setEulerAngles({62, 0, 0});

  // The managers first, so that the fighters find them when they start.
  GameObject& managers = GameObject::Create("GameManagerIdle");
  auto& manager = managers.AddComponent<GameManagerIdle>();
  manager.waypoints = {{-4, 0, 6}, {4, 0, 6}, {0, 0, 2}, {-4, 0, -3}, {4, 0, -3}, {0, 0, -1}};
  auto& ui = GameObject::Create("UIManagerIdle").AddComponent<UIManagerIdle>();

  GameObject& player = GameObject::Create("Player");
  player.setTag("Player");
  player.transform().setPosition({0, 0, -6});
  GameObject& visual = Mesh("Visual", &player.transform(), "Shark", Color::FromRGBA8(70, 140, 230),
                            {2.2f, 2.2f, 2.2f}, {0, 0.5f, 0});
  GameObject& deadFx = Mesh("DeadFx", &player.transform(), "Burst", Color::FromRGBA8(255, 200, 80),
                            {1.6f, 1.6f, 1.6f}, {0, 0.6f, 0});
  deadFx.SetActive(false);
  auto& controller = player.AddComponent<playerControllerStillfire>();
  controller.visual = visual.handle<GameObject>();
  controller.PlayerDeadfx = deadFx.handle<GameObject>();
  controller.bullet = []() -> GameObject& {
    GameObject& shot = Shot("PlayerBullet", Color::FromRGBA8(120, 230, 255));
    shot.AddComponent<PlayerBullet>();
    return shot;
  };
  manager.playerGameObject = player.handle<GameObject>();

  GameObject& enemies = GameObject::Create("Enemies");
  const Vector3 starts[kEnemies] = {{-4, 0, 7}, {4, 0, 7}, {-2, 0, 3}, {3, 0, 1}};
  for (int i = 0; i < kEnemies; ++i) Enemy(&enemies.transform(), i, starts[i]);

  // The screens.
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("StillfireCanvas", 20);
  Transform* root = &canvas.transform();
  GameObject& waiting = ShellUi::Fill("mainMenu", root);
  ShellUi::Label("Title", &waiting.transform(), {0, 600}, {900, 140}, "BrawlShoot", 96)
      .setColor(Color::white());
  ShellUi::Label("Hint", &waiting.transform(), {0, -800}, {1000, 120},
                 "Drag to move: you fire on your own", 48)
      .setColor(Color::white());
  ui.mainMenu = waiting.handle<GameObject>();
  engine::Button& home = ShellUi::CaptionButton("btnHome", root, {-400, 860}, {220, 100}, "Home");
  home.onClick.AddListener([u = ui.handle<UIManagerIdle>()] {
    if (UIManagerIdle* m = u.get()) m->home();
  });
  ui.homeButton = home.gameObject().handle<GameObject>();

  GameObject& gameplay = ShellUi::Fill("gameplay", root);
  engine::Text& timer =
      ShellUi::Label("txtTimer", &gameplay.transform(), {0, 860}, {300, 100}, "35", 72);
  timer.setColor(Color::white());
  ui.timerText = timer.handle<engine::Text>();
  engine::Text& kills =
      ShellUi::Label("txtKillCount", &gameplay.transform(), {380, 860}, {240, 90}, "0", 60);
  kills.setColor(Color::FromRGBA8(255, 220, 90));
  ui.txtKillCount = kills.handle<engine::Text>();
  GameObject& barBack = ShellUi::Rect("EnemyBar", &gameplay.transform(), {0, 760}, {500, 36});
  ShellUi::AddImage(barBack, Color::FromRGBA8(20, 20, 30, 200));
  GameObject& barFill = ShellUi::Rect("Fill", &barBack.transform(), {0, 0}, {490, 26});
  engine::Image& fill = ShellUi::AddImage(barFill, Color::FromRGBA8(240, 90, 70));
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0);
  ui.zombieCountImg = fill.handle<engine::Image>();
  GameObject& hpBack = ShellUi::Rect("HealthBar", &gameplay.transform(), {0, -860}, {500, 40});
  ShellUi::AddImage(hpBack, Color::FromRGBA8(20, 20, 30, 200));
  GameObject& hpFill = ShellUi::Rect("Fill", &hpBack.transform(), {0, 0}, {490, 30});
  engine::Image& hp = ShellUi::AddImage(hpFill, Color::FromRGBA8(90, 220, 110));
  hp.setType(engine::Image::Type::Filled);
  hp.setFillMethod(engine::Image::FillMethod::Horizontal);
  controller.healthbar = hp.handle<engine::Image>();
  gameplay.SetActive(false);
  ui.gameplay = gameplay.handle<GameObject>();
  engine::Text& timeUp = ShellUi::Label("timeUpText", root, {0, 400}, {900, 140}, "Time up!", 90);
  timeUp.setColor(Color::white());
  timeUp.gameObject().SetActive(false);
  ui.timeUpText = timeUp.gameObject().handle<GameObject>();

  GameObject& fail = ShellUi::Fill("FailedPanel", root);
  ShellUi::AddImage(fail, Color::FromRGBA8(30, 10, 20, 225));
  ShellUi::Label("txtFailed", &fail.transform(), {0, 250}, {1000, 160}, "You were knocked out!", 72)
      .setColor(Color::white());
  ShellUi::CaptionButton("home", &fail.transform(), {-220, -150}, {360, 140}, "Home")
      .onClick.AddListener([u = ui.handle<UIManagerIdle>()] {
        if (UIManagerIdle* m = u.get()) m->home();
      });
  ShellUi::CaptionButton("Retry", &fail.transform(), {220, -150}, {360, 140}, "Retry")
      .onClick.AddListener([u = ui.handle<UIManagerIdle>()] {
        if (UIManagerIdle* m = u.get()) m->Retry();
      });
  fail.SetActive(false);
  ui.FailedPanel = fail.handle<GameObject>();

  ResourceClaimAnimation::Build(root);
  GameObject& win = LevelCompleteGlobal::Build(root);
  win.SetActive(false);
  ui.gameOverPanel = win.handle<GameObject>();
}

}  // namespace Stillfire
