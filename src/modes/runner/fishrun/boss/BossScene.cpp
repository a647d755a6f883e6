/*
 * Assembles the boss duel from code: camera, light and arena, then the two opponents, then the
 * canvas with its banner and end screens, and last the manager that ties them together. The
 * opponents' models are separate child objects, so they can be moved, turned or hidden while the
 * objects carrying the fight logic stay in place. FightManager receives handles to the parts built
 * before it and later decides when the banner and end screens appear. The buttons don't go through
 * it: they call BossUi or the runner's services directly.
 */
#include "src/modes/runner/fishrun/boss/BossScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/fishrun/BigBoss.h"
#include "src/modes/runner/fishrun/RunnerContext.h"
#include "src/modes/runner/fishrun/RunnerCreature.h"
#include "src/modes/runner/fishrun/ShopDataManager.h"
#include "src/modes/runner/fishrun/SoundManager.h"
#include "src/modes/runner/fishrun/boss/BossUi.h"
#include "src/modes/runner/fishrun/boss/FightManager.h"
#include "src/modes/runner/fishrun/boss/Fighter.h"
#include "src/modes/runner/fishrun/boss/FighterBoss.h"
#include "src/modes/runner/fishrun/screens/UiManager.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;

// Mesh names for the player's model; one is drawn at random for each build, independently of the
// creature chosen in the shop.
constexpr std::array<const char*, 4> kPlayerShapes{"Shark", "Hammerhead", "Orca", "Mosasaur"};

// Builds a dimmed full-screen layer with a titled card and returns it hidden. Callers add their
// buttons to the child named "Card", so that name must match their Find calls.
GameObject& EndScreen(const std::string& name, engine::Transform* canvas, const std::string& title,
                      Color card) {
  GameObject& root = ShellUi::Fill(name, canvas);
  ShellUi::AddImage(root, Color{0, 0, 0, 0.55f});
  GameObject& box = ShellUi::Rect("Card", &root.transform(), {0, 60}, {900, 700});
  ShellUi::AddImage(box, card);
  ShellUi::Label("Title", &box.transform(), {0, 230}, {860, 140}, title, 84)
      .setColor(Color::white());
  root.SetActive(false);
  return root;
}

}  // namespace

void BossScene::Build(engine::Scene& scene) {
  // Stays alive to the end of the function, so it spans the creation of every object below.
  engine::Scene::BuildScope building(scene);
  SoundManager::Build();
  GameObject& cam = GameObject::Create("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 55;
  camera.backgroundColor = Color::FromRGBA8(20, 70, 120);
  cam.transform().setPosition({0, 7, -15});
  cam.transform().setEulerAngles({18, 0, 0});
  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({50, -30, 0});
  light.AddComponent<engine::Light>();
  GameObject& floor = GameObject::Create("Arena");
  floor.AddComponent<engine::MeshView>("Disc", Color::FromRGBA8(214, 190, 136));
  floor.transform().setLocalScale({22, 1, 22});

  auto& random = engine::Process::Current().random();
  GameObject& player = GameObject::Create("Player");
  player.transform().setPosition({0, 0, -4});
  GameObject& playerModel = GameObject::Create("Model", &player.transform());
  playerModel.AddComponent<engine::MeshView>(
      kPlayerShapes[static_cast<std::size_t>(
          random.Range(0, static_cast<int>(kPlayerShapes.size())))],
      RunnerCreature::ItemColor(ShopDataManager::GetSelectedItemId()));
  playerModel.transform().setLocalScale({3, 3, 3});
  // Local z is 0 here, the position to which the flinch tween brings the model back.
  playerModel.transform().setLocalPosition({0, 1.2f, 0});
  auto& fighter = player.AddComponent<Fighter>();
  fighter.model = playerModel.handle<GameObject>();

  GameObject& boss = GameObject::Create("Boss");
  boss.transform().setPosition({0, 0, 5});
  // The boss stands at z 5 and the player at z -4, so the half turn makes it face the player
  // across 9 units.
  boss.transform().setEulerAngles({0, 180, 0});
  auto& fighterBoss = boss.AddComponent<FighterBoss>();
  const int bossNo = engine::PlayerPrefs::GetInt(FighterBoss::kBossKey, 0);
  // A stored number outside the known bosses adds no model. The model handle then stays empty, and
  // the boss's flinch and death skip the parts that need one, while the duel itself can still be
  // won.
  if (bossNo >= 0 && bossNo < BigBoss::kBosses) {
    const BigBoss::Look look = BigBoss::LookOf(bossNo);
    GameObject& model = GameObject::Create("Model", &boss.transform());
    model.AddComponent<engine::MeshView>(look.shape, look.color);
    model.transform().setLocalScale({5, 5, 5});
    // As with the player, z is 0 because the boss's flinch ends there.
    model.transform().setLocalPosition({0, 2, 0});
    fighterBoss.model = model.handle<GameObject>();
  }

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("RunnerCanvas", 30);
  GameObject& screen = UiManager::Build(&canvas.transform());
  auto& ui = *screen.GetComponent<UiManager>();
  // The shared runner screen comes with a start panel and side buttons; both are switched off
  // because the duel starts on a timer.
  if (ui.StartUI) ui.StartUI->SetActive(false);
  ui.SideButtonsSetActive(false);
  engine::Text& vs =
      ShellUi::Label("PanelUi", &canvas.transform(), {0, 560}, {1000, 200}, "BOSS FIGHT", 110);
  vs.setColor(Color::FromRGBA8(255, 214, 70));
  // FightManager shows this banner one second into the scene.
  vs.gameObject().SetActive(false);

  GameObject& lose =
      EndScreen("EndUi", &canvas.transform(), "DEFEATED", Color::FromRGBA8(70, 20, 30));
  // Retry reloads this scene, so bars, timers and the random shape all start afresh.
  ShellUi::CaptionButton("btnRetry", lose.transform().Find("Card"), {0, -40}, {600, 150}, "RETRY")
      .onClick.AddListener([] { BossUi::Reset(); });
  ShellUi::CaptionButton("btnHome", lose.transform().Find("Card"), {0, -220}, {600, 130}, "HOME")
      .onClick.AddListener([] {
        // Without services the button does nothing, so the scene can also be built without them.
        if (RunnerContext::Current().HasServices()) RunnerContext::Current().services().GoHome();
      });
  GameObject& win =
      EndScreen("CompleteUI", &canvas.transform(), "BOSS DEFEATED", Color::FromRGBA8(16, 52, 92));
  // NEXT stores the following level's index before it loads the runner scene.
  ShellUi::CaptionButton("btnNext", win.transform().Find("Card"), {0, -40}, {600, 150}, "NEXT")
      .onClick.AddListener([] { BossUi::LoadMainScene(); });
  ShellUi::CaptionButton("btnHome", win.transform().Find("Card"), {0, -220}, {600, 130}, "HOME")
      .onClick.AddListener([] {
        if (RunnerContext::Current().HasServices()) RunnerContext::Current().services().GoHome();
      });

  // Created last because it needs handles to the screens and both fighters. They are set here,
  // after AddComponent, so FightManager's Awake must not count on them.
  GameObject& managerObject = GameObject::Create("FightManager");
  auto& fight = managerObject.AddComponent<FightManager>();
  fight._PanelUi = vs.gameObject().handle<GameObject>();
  fight.EndUi = lose.handle<GameObject>();
  fight.CompleteUI = win.handle<GameObject>();
  fight.Player = fighter.handle<Fighter>();
  fight.Boss = fighterBoss.handle<FighterBoss>();
}

}  // namespace Quakestride
