/*
 * Assembles the whole arena in code: floor, walls, managers, fighters, pick-ups, camera and
 * screens. BuildMatch creates them in dependency order and links them by storing handles in the
 * managers and controllers. Bullets, pick-ups and pop-ups are not made during the build but
 * supplied as factories to be called later. Panels and effects that must wait start inactive and
 * are reached through those handles. The player must exist before the camera offset is taken, and
 * the canvas before the screens and the pop-up factory.
 */
#include "src/modes/shooting/brawlshoot/StillfireScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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
#include "src/modes/shooting/brawlshoot/CameraControllerIdle.h"
#include "src/modes/shooting/brawlshoot/DamageFlash.h"
#include "src/modes/shooting/brawlshoot/FighterHealthBar.h"
#include "src/modes/shooting/brawlshoot/GameLeaderBoardIdle.h"
#include "src/modes/shooting/brawlshoot/GameManagerIdle.h"
#include "src/modes/shooting/brawlshoot/LeaderBoardScore.h"
#include "src/modes/shooting/brawlshoot/PlayerBullet.h"
#include "src/modes/shooting/brawlshoot/PowerUpManager.h"
#include "src/modes/shooting/brawlshoot/PowerUpSpawner.h"
#include "src/modes/shooting/brawlshoot/SoundManagerShooter.h"
#include "src/modes/shooting/brawlshoot/UIManagerIdle.h"
#include "src/modes/shooting/brawlshoot/playerControllerStillfire.h"
#include "src/shell/claim/ResourceClaimAnimation.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/widgets/SimpleRotator.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Stillfire {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The scale sits on the object itself and would stretch its children too, so fighters, shots and
// pick-ups keep an unscaled root and hang their meshes below it.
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

// The three decorations of the arena: kelp, coral and rocks along its walls.
void Environments(GameManagerIdle& manager) {
  struct Look {
    const char* name;
    const char* shape;
    Color color;
    Vector3 scale;
  };
  const Look looks[StillfireScene::kEnvironments] = {
      {"KelpForest", "Cylinder", Color::FromRGBA8(60, 150, 80), {0.35f, 2.6f, 0.35f}},
      {"CoralReef", "Cone", Color::FromRGBA8(240, 120, 150), {0.9f, 1.4f, 0.9f}},
      {"RockField", "Sphere", Color::FromRGBA8(120, 120, 130), {1.3f, 0.9f, 1.1f}},
  };
  for (const Look& look : looks) {
    GameObject& env = GameObject::Create(look.name);
    for (int i = 0; i < 7; ++i) {
      // Seven rows run from z -9 to 9 with one piece on each side. The offset cycles through 0,
      // 0.3 and 0.6, so centres lie 8, 8.3 or 8.6 from the middle, beyond the side walls at 7.2.
      // Each piece is raised by half its vertical scale, 1.3 for the kelp.
      const float z = -9 + 3 * static_cast<float>(i);
      const float wobble = static_cast<float>(i % 3) * 0.3f;
      for (float x : {-8.0f - wobble, 8.0f + wobble})
        Mesh("Deco", &env.transform(), look.shape, look.color, look.scale,
             {x, look.scale.y / 2, z});
    }
    env.SetActive(false);
    manager.environmentObjects.push_back(env.handle<GameObject>());
  }
}

// Builds a bot or the boss, which differ in shape, size, health bar, route and reach. Tag and
// components go on the root, where the rest of the game meets the enemy.
GameObject& Enemy(Transform* parent, const std::string& name, Vector3 at, bool boss) {
  GameObject& bot = GameObject::Create(name, parent);
  bot.setTag("TankE");
  bot.transform().setPosition(at);
  bot.transform().setEulerAngles({0, 180, 0});
  GameObject& holder = GameObject::Create("PlayerHolder", &bot.transform());
  holder.transform().setLocalPosition({0, 0.5f, 0});
  const float size = boss ? 3.6f : 2.2f;
  GameObject& visual = Mesh("Visual", &holder.transform(), boss ? "Orca" : "Anglerfish",
                            Color::FromRGBA8(230, 80, 70), {size, size, size});
  GameObject& fx = Mesh("DeadFx", &bot.transform(), "Burst", Color::FromRGBA8(255, 140, 40),
                        {1.6f, 1.6f, 1.6f}, {0, 0.6f, 0});
  fx.SetActive(false);
  auto& controller = bot.AddComponent<BotControllerStillfire>();
  controller.isBoss = boss;
  if (boss) {
    // Only the boss gets a route here; ordinary bots keep the controller's own default, and the
    // six-point list is set on the manager in BuildMatch.
    controller.waypoints = {{-3, 0, 5}, {3, 0, 5}, {0, 0, 1}, {-3, 0, -2}, {3, 0, -2}};
    controller.reach = 5;
  }
  controller.playerHolder = holder.handle<GameObject>();
  controller.visual = visual.handle<GameObject>();
  controller.botDeadfx = fx.handle<GameObject>();
  controller.healthbar =
      FighterHealthBar::Build(bot.transform(), Color::FromRGBA8(235, 60, 50), boss ? 3.4f : 2.4f)
          .handle<FighterHealthBar>();
  // A factory, not a ready bullet: each call returns a new object. It captures nothing, so it does
  // not depend on this enemy staying alive.
  controller.bullet = []() -> GameObject& {
    GameObject& shot = Shot("BotBullet", Color::FromRGBA8(255, 90, 60));
    shot.AddComponent<BotBullet>();
    return shot;
  };
  bot.AddComponent<DamageFlash>();
  bot.AddComponent<LeaderBoardScore>().name = name;
  return bot;
}

// One pick-up template per kind: a glowing token on a disc.
PowerUpSpawner::Template PowerUp(const char* name, const char* shape, Color color,
                                 bool PowerUpManager::*kind) {
  // Captures by copy because the template is called after PowerUp has returned. For name and shape
  // only the pointers are copied, so callers must pass strings that live on, as literals do.
  return [=](Vector3 at) -> GameObject& {
    GameObject& obj = GameObject::Create(name);
    obj.transform().setPosition(at);
    // Base and token share this parent so that PickUp can hide both with one call. The particle
    // hangs beside it, since under it the burst would be hidden too.
    GameObject& visuals = GameObject::Create("Visuals", &obj.transform());
    Mesh("Base", &visuals.transform(), "Disc", Color{color.r, color.g, color.b, 0.5f},
         {1.4f, 1, 1.4f}, {0, 0.05f, 0});
    GameObject& token =
        Mesh("Token", &visuals.transform(), shape, color, {0.6f, 0.6f, 0.6f}, {0, 0.7f, 0});
    token.AddComponent<MySDK::SimpleRotator>().Speed = 90;
    GameObject& particle =
        Mesh("Particle", &obj.transform(), "Burst", color, {1.4f, 1.4f, 1.4f}, {0, 0.7f, 0});
    particle.SetActive(false);
    auto& power = obj.AddComponent<PowerUpManager>();
    // The member pointer sets the one flag this template was made for, such as Shield; the others
    // stay false, so PickUp applies a single effect.
    power.*kind = true;
    power.visuals = visuals.handle<GameObject>();
    power.Particle = particle.handle<GameObject>();
    return obj;
  };
}

void PowerUps() {
  auto& spawner = GameObject::Create("PowerUpSpawner").AddComponent<PowerUpSpawner>();
  // Four columns by three rows give 12 places, enough for the 10 pick-ups at most. The nearest is
  // about 3.4 from the player's start at z -6, outside kPickRadius, so none is taken before the
  // player moves.
  for (float x : {-4.5f, -1.5f, 1.5f, 4.5f})
    for (float z : {-3.0f, 1.5f, 5.5f}) spawner.powerUpPoints.push_back({x, 0, z});
  // The six entries match kFixedTemplates and at least 7 pick-ups are laid, so each kind appears
  // at least once. An entry added at the end would come up only by random draw.
  spawner.powerUps = {
      PowerUp("PowerUpFirerate", "Cone", Color::FromRGBA8(255, 150, 40), &PowerUpManager::x2Shoot),
      PowerUp("PowerUpSpeed", "Box", Color::FromRGBA8(80, 230, 255),
              &PowerUpManager::moveSpeedBoost),
      PowerUp("PowerUpHealth", "Sphere", Color::FromRGBA8(90, 230, 110), &PowerUpManager::Health),
      PowerUp("PowerUpRange", "Cylinder", Color::FromRGBA8(190, 110, 255),
              &PowerUpManager::RangeBoost),
      PowerUp("PowerUpShield", "Sphere", Color::FromRGBA8(90, 140, 255), &PowerUpManager::Shield),
      PowerUp("PowerUpTime", "Cylinder", Color::FromRGBA8(255, 225, 70), &PowerUpManager::time_),
  };
}

// Builds the player, registers it with the manager and returns it for the camera and the pop-ups.
// The tag matters: PowerUpManager ignores manager.playerGameObject when it is not tagged Player.
GameObject& Player(GameManagerIdle& manager) {
  GameObject& player = GameObject::Create("Player");
  player.setTag("Player");
  player.transform().setPosition({0, 0, -6});
  GameObject& holder = GameObject::Create("PlayerHolder", &player.transform());
  holder.transform().setLocalPosition({0, 0.5f, 0});
  GameObject& visual = Mesh("Visual", &holder.transform(), "Shark", Color::FromRGBA8(70, 140, 230),
                            {2.2f, 2.2f, 2.2f});
  GameObject& deadFx = Mesh("DeadFx", &player.transform(), "Burst", Color::FromRGBA8(255, 200, 80),
                            {1.6f, 1.6f, 1.6f}, {0, 0.6f, 0});
  deadFx.SetActive(false);
  GameObject& shield = Mesh("ShieldObj", &player.transform(), "Sphere",
                            Color::FromRGBA8(110, 170, 255, 90), {2.6f, 2.6f, 2.6f}, {0, 0.8f, 0});
  shield.SetActive(false);
  GameObject& glow = Mesh("PowerUpParticle", &player.transform(), "Burst",
                          Color::FromRGBA8(255, 255, 160), {2, 2, 2}, {0, 0.8f, 0});
  glow.SetActive(false);
  auto& controller = player.AddComponent<playerControllerStillfire>();
  // The controller has to exist by now, as the ring is sized from its rangeRingRadius. The scale
  // is twice the radius because it spans the full width.
  GameObject& ring =
      Mesh("RangeParticle", &player.transform(), "Annulus", Color::FromRGBA8(120, 230, 255, 110),
           {2 * controller.rangeRingRadius, 1, 2 * controller.rangeRingRadius}, {0, 0.06f, 0});
  controller.playerHolder = holder.handle<GameObject>();
  controller.visual = visual.handle<GameObject>();
  controller.PlayerDeadfx = deadFx.handle<GameObject>();
  controller.ShieldObj = shield.handle<GameObject>();
  controller.PowerUpParticle = glow.handle<GameObject>();
  controller.rangeParticle = ring.handle<GameObject>();
  controller.healthbar =
      FighterHealthBar::Build(player.transform(), Color::FromRGBA8(90, 220, 110), 2.4f)
          .handle<FighterHealthBar>();
  controller.bullet = []() -> GameObject& {
    GameObject& shot = Shot("PlayerBullet", Color::FromRGBA8(120, 230, 255));
    shot.AddComponent<PlayerBullet>();
    return shot;
  };
  player.AddComponent<DamageFlash>();
  auto& score = player.AddComponent<LeaderBoardScore>();
  // Left at its default of true, the player's entry would grow on its own like a rival's instead
  // of following the UI manager's score.
  score.isBot = false;
  score.name = GameLeaderBoardIdle::kPlayerName;
  manager.playerGameObject = player.handle<GameObject>();
  return player;
}

// Raycasts are off so that a label does not take a touch meant for what lies beneath it.
engine::Text& WhiteLabel(const std::string& name, Transform* parent, engine::Vector2 at,
                         engine::Vector2 size, const std::string& text, int font) {
  engine::Text& label = ShellUi::Label(name, parent, at, size, text, font);
  label.setColor(Color::white());
  label.setRaycastTarget(false);
  return label;
}

// The waiting screen: the title banner with its cross (shown for the first seconds), the hint, the
// key-chest board's button with the key count, and the home button.
void WaitingScreen(UIManagerIdle& ui, Transform* root) {
  GameObject& waiting = ShellUi::Fill("mainMenu", root);
  GameObject& banner = ShellUi::Rect("minigameName", &waiting.transform(), {0, 150}, {900, 170});
  ShellUi::AddImage(banner, Color::FromRGBA8(10, 30, 60, 170)).setRaycastTarget(false);
  WhiteLabel("Title", &banner.transform(), {0, 0}, {700, 140}, "BrawlShoot", 96);
  engine::Button& cross =
      ShellUi::CaptionButton("btnCross", &banner.transform(), {380, 50}, {90, 90}, "X");
  cross.gameObject().SetActive(false);
  ui.btnCross = cross.handle<engine::Button>();
  ui.minigameName = banner.handle<GameObject>();
  WhiteLabel("Hint", &waiting.transform(), {0, -800}, {1000, 120},
             "Drag to move: you fire on your own", 48);
  engine::Button& board =
      ShellUi::CaptionButton("btnPgBoard", &waiting.transform(), {380, 860}, {220, 100}, "Keys");
  // The listener holds a handle and looks it up on each click, so a click after the UI manager is
  // gone does nothing. The other button listeners here follow the same pattern.
  board.onClick.AddListener([u = ui.handle<UIManagerIdle>()] {
    if (UIManagerIdle* m = u.get()) m->OpenPgBoard();
  });
  engine::Text& keys =
      WhiteLabel("txtKeyCount", &waiting.transform(), {380, 770}, {220, 70}, "0", 48);
  ui.txtKeyCount = keys.handle<engine::Text>();
  ui.mainMenu = waiting.handle<GameObject>();
}

// The tutorials: the drag hint over the first seconds of a match, and the second tutorial, which
// holds the match until its Continue.
void Tutorials(UIManagerIdle& ui, Transform* root) {
  GameObject& first = ShellUi::Rect("tutorial", root, {0, -560}, {900, 200});
  ShellUi::AddImage(first, Color::FromRGBA8(10, 30, 60, 160)).setRaycastTarget(false);
  WhiteLabel("Text", &first.transform(), {0, 0}, {860, 180},
             "Keep dragging to walk; drag far to run", 46);
  first.SetActive(false);
  ui.tutorial = first.handle<GameObject>();
  GameObject& second = ShellUi::Fill("tutorialpart2", root);
  ShellUi::AddImage(second, Color::FromRGBA8(5, 15, 30, 200));
  WhiteLabel("Text", &second.transform(), {0, 200}, {940, 400},
             "Walk over the glowing tokens:\nfaster fire, speed, health,\nreach, shield and time",
             54);
  engine::Button& next =
      ShellUi::CaptionButton("btnContinue", &second.transform(), {0, -200}, {420, 140}, "Continue");
  ui.btnContinue = next.handle<engine::Button>();
  second.SetActive(false);
  ui.tutorialpart2 = second.handle<GameObject>();
}

// Puts the timer, kill count and bar under one parent, so that switching gameplay shows or hides
// them together. Their texts are starting values until new ones are written through the handles.
void MatchScreen(UIManagerIdle& ui, GameManagerIdle& manager, Transform* root) {
  GameObject& gameplay = ShellUi::Fill("gameplay", root);
  engine::Text& timer =
      ShellUi::Label("txtTimer", &gameplay.transform(), {0, 860}, {300, 110}, "35", 72);
  timer.setColor(Color::white());
  timer.setResizeTextMaxSize(72);
  ui.timerText = timer.handle<engine::Text>();
  GameObject& kills = ShellUi::Rect("KillCountObj", &gameplay.transform(), {380, 860}, {240, 90});
  engine::Text& count =
      ShellUi::Label("txtKillCount", &kills.transform(), {0, 0}, {240, 90}, "0", 60);
  count.setColor(Color::FromRGBA8(255, 220, 90));
  ui.txtKillCount = count.handle<engine::Text>();
  ui.KillCountObj = kills.handle<GameObject>();
  GameObject& barBack = ShellUi::Rect("EnemyBar", &gameplay.transform(), {0, 760}, {500, 36});
  ShellUi::AddImage(barBack, Color::FromRGBA8(20, 20, 30, 200));
  // The fill is 10 smaller than its back each way, which leaves an edge of 5 all round. Progress
  // changes the fill amount, from 0 to 1, and not the size.
  GameObject& barFill = ShellUi::Rect("Fill", &barBack.transform(), {0, 0}, {490, 26});
  engine::Image& fill = ShellUi::AddImage(barFill, Color::FromRGBA8(240, 90, 70));
  fill.setType(engine::Image::Type::Filled);
  fill.setFillMethod(engine::Image::FillMethod::Horizontal);
  fill.setFillAmount(0);
  ui.zombieCountImg = fill.handle<engine::Image>();
  gameplay.SetActive(false);
  ui.gameplay = gameplay.handle<GameObject>();
}

// Both ways out of a lost match go through the UI manager. This panel is separate from
// gameOverPanel, which BuildMatch fills with the level-complete panel.
void FailedPanel(UIManagerIdle& ui, Transform* root) {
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
}

}  // namespace

void StillfireScene::Build(engine::Scene& scene) {
  BuildMatch(scene, false);
}

// bossMatch reaches nothing but manager.isBossMode: the ordinary enemies and the boss are created
// in both cases, so the built scene holds the same objects.
void StillfireScene::BuildMatch(engine::Scene& scene, bool bossMatch) {
  // Lasts until the function returns, covering the objects created below without naming a scene.
  // It needs a variable name: an unnamed temporary would end at this semicolon.
  engine::Scene::BuildScope building(scene);
  // The arena: sand in tiles and a reef wall around it.
  GameObject& arena = GameObject::Create("Arena");
  // Four by six tiles of 3.5 cover x -7 to 7 and z -10.5 to 10.5; adding 1.75 moves each centre
  // half a tile from its corner. Odd sums pick the darker sand, negative ones included, since -5 %
  // 2 is -1 and that counts as true.
  for (int x = -2; x < 2; ++x)
    for (int z = -3; z < 3; ++z)
      Mesh("Sand", &arena.transform(), "Plane",
           (x + z) % 2 ? Color::FromRGBA8(170, 150, 110) : Color::FromRGBA8(190, 170, 125),
           {3.5f, 1, 3.5f},
           {3.5f * static_cast<float>(x) + 1.75f, 0, 3.5f * static_cast<float>(z) + 1.75f});
  // The side walls are 0.5 thick at 7.2, so they reach in to 6.95 and cover the sand's edge at 7.
  // The end walls run from -7.45 to 7.45, level with the outer faces of the side walls, which
  // closes the corners.
  for (int i = 0; i < 2; ++i) {
    const float side = i ? 7.2f : -7.2f;
    Mesh("Wall", &arena.transform(), "Box", Color::FromRGBA8(90, 120, 150), {0.5f, 0.8f, 21},
         {side, 0.4f, 0})
        .setTag("Wall");
    Mesh("Wall", &arena.transform(), "Box", Color::FromRGBA8(90, 120, 150), {14.9f, 0.8f, 0.5f},
         {0, 0.4f, i ? 10.4f : -10.4f})
        .setTag("Wall");
  }
  GameObject& light = GameObject::Create("Light");
  light.transform().setEulerAngles({60, -20, 0});
  light.AddComponent<engine::Light>();

  // The managers first, so that the fighters find them when they start.
  GameObject& managers = GameObject::Create("GameManagerIdle");
  auto& manager = managers.AddComponent<GameManagerIdle>();
  manager.isBossMode = bossMatch;
  manager.waypoints = {{-4, 0, 6}, {4, 0, 6}, {0, 0, 2}, {-4, 0, -3}, {4, 0, -3}, {0, 0, -1}};
  Environments(manager);
  auto& ui = GameObject::Create("UIManagerIdle").AddComponent<UIManagerIdle>();
  GameObject& sounds = SoundManagerShooter::Build();
  // The name has to match the child made in SoundManagerShooter::Build; otherwise the match music
  // and manager.backgroundAudio stay unset without an error.
  auto* music = sounds.transform().Find("Music");
  if (music) {
    auto* source = music->gameObject().GetComponent<engine::AudioSource>();
    source->setClip(sounds.GetComponent<SoundManagerShooter>()->bg);
    source->loop = true;
    source->playOnAwake = true;
    manager.backgroundAudio = music->gameObject().handle<GameObject>();
  }

  GameObject& player = Player(manager);
  GameObject& cam = GameObject::Create("ArenaCamera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 62;
  camera.backgroundColor = Color::FromRGBA8(12, 50, 90, 255);
  cam.transform().setPosition({0, 19, -9});
  cam.transform().setEulerAngles({62, 0, 0});
  auto& follow = cam.AddComponent<CameraControllerIdle>();
  follow.target = player.transform().handle<Transform>();
  // Both positions must be set by now: (0, 19, -9) minus (0, 0, -6) gives an offset of (0, 19,
  // -3). With the 62 degree pitch, the view's centre meets the ground about 7 ahead of the player.
  follow.offset = cam.transform().position() - player.transform().position();

  GameObject& enemies = GameObject::Create("Enemies");
  // Both arrays must be filled up to kEnemies. A missing name would be a null pointer, from which
  // no std::string may be built.
  const Vector3 starts[kEnemies] = {{-4, 0, 7}, {4, 0, 7}, {-2, 0, 3}, {3, 0, 1}};
  const char* names[kEnemies] = {"Mako", "Rusty", "Fang", "Nibbles"};
  for (int i = 0; i < kEnemies; ++i) Enemy(&enemies.transform(), names[i], starts[i], false);
  Enemy(&enemies.transform(), "Big Jaw", {0, 0, 6}, true);
  PowerUps();

  // The screens.
  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("StillfireCanvas", 20);
  Transform* root = &canvas.transform();
  ui.canvas = canvas.gameObject().handle<GameObject>();
  WaitingScreen(ui, root);
  // Sits on the canvas root and not in the waiting or match screen, so hiding either leaves it in
  // place.
  engine::Button& home = ShellUi::CaptionButton("btnHome", root, {-400, 860}, {220, 100}, "Home");
  home.onClick.AddListener([u = ui.handle<UIManagerIdle>()] {
    if (UIManagerIdle* m = u.get()) m->home();
  });
  ui.homeButton = home.gameObject().handle<GameObject>();
  MatchScreen(ui, manager, root);
  // The board runs from the scene's start (its rivals stay at 0 until the match runs).
  manager.gameLeaderBoard = GameLeaderBoardIdle::Build(root).handle<GameObject>();
  auto& pc = *player.GetComponent<playerControllerStillfire>();
  // Set here and not in Player, because pop-ups go under the canvas, which did not exist then.
  // root is copied as a plain pointer, so the factory must not run once the canvas is destroyed.
  pc.powerUpPop = [root](const std::string& text) -> GameObject& {
    GameObject& pop = ShellUi::Rect("powerUpPop", root, {0, 250}, {800, 130});
    GameObject& inner = ShellUi::Rect("Inner", &pop.transform(), {0, 0}, {800, 130});
    WhiteLabel("Text", &inner.transform(), {0, 0}, {800, 130}, text, 80)
        .setColor(Color::FromRGBA8(255, 240, 120));
    return pop;
  };
  Tutorials(ui, root);
  engine::Text& timeUp = WhiteLabel("timeUpText", root, {0, 400}, {900, 140}, "Time up!", 90);
  timeUp.gameObject().SetActive(false);
  ui.timeUpText = timeUp.gameObject().handle<GameObject>();
  FailedPanel(ui, root);

  ResourceClaimAnimation::Build(root);
  GameObject& win = LevelCompleteGlobal::Build(root);
  win.SetActive(false);
  ui.gameOverPanel = win.handle<GameObject>();
}

}  // namespace Stillfire
