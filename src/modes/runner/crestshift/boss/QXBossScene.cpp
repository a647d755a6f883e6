/*
 * Builds the whole duel in code: sound, camera, light and floor first, then the two fighters, then
 * the canvas with its bars and panels. QXFightManager is the hub: the fighters hold no handle to
 * each other and meet through the ones stored in it here. The panels and banners are left
 * inactive, because the manager and the player's fighter switch them on as the duel goes along.
 * The end panels' buttons lead out through QXBossUi.
 */
#include "src/modes/runner/crestshift/boss/QXBossScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/modes/runner/crestshift/QXCreature.h"
#include "src/modes/runner/crestshift/QXSoundManager.h"
#include "src/modes/runner/crestshift/boss/QXBossUi.h"
#include "src/modes/runner/crestshift/boss/QXFightManager.h"
#include "src/modes/runner/crestshift/boss/QXFighter.h"
#include "src/modes/runner/crestshift/boss/QXFighterBoss.h"
#include "src/modes/runner/crestshift/boss/QXHelasthBar.h"
#include "src/modes/runner/crestshift/screens/QXScreenParts.h"
#include "src/shell/format/ShellUi.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;

// Makes a captioned bar and returns its QXHelasthBar component. The component sits on the back
// object, the fill's parent, and reaches the fill through a handle. `fillOut` hands the same fill
// image to a caller that wants to recolour it; null means nobody does.
engine::Handle<QXHelasthBar> Bar(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 at, Color color, const std::string& caption,
                                 engine::Handle<engine::Image>* fillOut = nullptr) {
  engine::Image& fill = QXScreenParts::Bar(name, parent, at, {760, 56}, color);
  // Shows a full bar before the component's first Update, which then works out the same value, 100
  // / 100 = 1.
  fill.setFillAmount(1);
  GameObject& back = fill.transform().parent()->gameObject();
  ShellUi::Label("Caption", &back.transform(), {-460, 0}, {160, 60}, caption, 40)
      .setRaycastTarget(false);
  auto& bar = back.AddComponent<QXHelasthBar>();
  bar.FillBar = fill.handle<engine::Image>();
  if (fillOut) *fillOut = fill.handle<engine::Image>();
  return bar.handle<QXHelasthBar>();
}

// Makes an end panel, hidden, and returns the handle the manager later shows it by. The handle is
// to the card's parent, not the card, so the whole panel is switched and not just its middle.
engine::Handle<GameObject> EndPanel(const std::string& name, engine::Transform* canvas,
                                    const std::string& title, bool retry) {
  GameObject& card = QXScreenParts::Panel(name, canvas, {900, 640}, title);
  if (retry)
    ShellUi::CaptionButton("btnRetry", &card.transform(), {0, 20}, {600, 140}, "RETRY")
        .onClick.AddListener([] { QXBossUi::Reset(); });
  // With a retry button at y 20 the back button moves down to -170: the centres are 190 apart and
  // the buttons 140 high, which leaves a gap of 50. Without one it sits at -40.
  ShellUi::CaptionButton("btnBack", &card.transform(), {0, retry ? -170 : -40}, {600, 140}, "BACK")
      .onClick.AddListener([] { QXBossUi::LoadMainScene(); });
  GameObject& root = card.transform().parent()->gameObject();
  root.SetActive(false);
  return root.handle<GameObject>();
}

}  // namespace

void QXBossScene::Build(engine::Scene& scene) {
  // A named local, so the scope lasts until Build returns; an unnamed temporary would end on this
  // very line, before any object is created.
  engine::Scene::BuildScope building(scene);
  QXSoundManager::Build();
  GameObject& cam = GameObject::Create("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.fieldOfView = 55;
  camera.backgroundColor = Color::FromRGBA8(40, 60, 110);
  cam.transform().setPosition({0, 4, -9});
  cam.transform().setEulerAngles({14, 0, 0});
  GameObject& light = GameObject::Create("Directional Light");
  light.transform().setEulerAngles({45, -30, 0});
  light.AddComponent<engine::Light>();
  GameObject& floor = GameObject::Create("Arena");
  floor.transform().setLocalScale({12, 0.4f, 12});
  floor.transform().setPosition({0, -0.2f, 2});
  floor.AddComponent<engine::MeshView>("Cylinder", Color::FromRGBA8(200, 180, 130));

  // The player's creature, in one of its forms, facing the boss.
  GameObject& playerObject = GameObject::Create("QXFighter");
  playerObject.transform().setPosition({0, 0, -2.5f});
  playerObject.transform().setEulerAngles({0, -90, 0});
  auto& fighter = playerObject.AddComponent<QXFighter>();
  // The form is drawn at random for each build and changes the look alone: the damage and the tap
  // clock are constants of QXFighter, the same for all forms.
  const int form = engine::Process::Current().random().Range(0, QXCreature::kForms);
  GameObject& look = QXCreature::Model(form, 0, &playerObject.transform());
  // Multiplies the scale the model came with instead of replacing it, so the forms keep their own
  // proportions and grow by 1.3.
  look.transform().setLocalScale(look.transform().localScale() * 1.3f);
  fighter.model = look.handle<GameObject>();

  GameObject& bossObject = GameObject::Create("QXFighterBoss");
  bossObject.transform().setPosition({0, 0, 3});
  auto& boss = bossObject.AddComponent<QXFighterBoss>();
  // The order matters: QXFighterBoss::Start shows the entry whose position equals the stored boss
  // index. Index 1 is the Hammerhead, so moving an entry changes which boss a player meets; a new
  // one belongs at the position of its index.
  const std::array<std::pair<const char*, Color>, 3> bosses{
      {{"Shark", Color::FromRGBA8(110, 120, 140)},
       {"Hammerhead", Color::FromRGBA8(170, 80, 70)},
       {"Mosasaur", Color::FromRGBA8(70, 130, 90)}}};
  for (const auto& [mesh, color] : bosses) {
    GameObject& m = GameObject::Create(mesh, &bossObject.transform());
    m.transform().setLocalScale({4, 4, 4});
    m.transform().setLocalPosition({0, 1.6f, 0});
    m.transform().setLocalEulerAngles({0, 200, 0});
    m.AddComponent<engine::MeshView>(mesh, color);
    // All looks start hidden and QXFighterBoss::Start turns on the chosen one. The boss's hit and
    // fall animations act on whichever look is active.
    m.SetActive(false);
    boss._bosses.push_back(m.handle<GameObject>());
  }

  engine::Canvas& canvas = engine::UiFactory::CreateCanvas("QXBossCanvas", 30);
  engine::Transform* c = &canvas.transform();
  GameObject& managerObject = GameObject::Create("QXFightManager");
  auto& fight = managerObject.AddComponent<QXFightManager>();
  // Taps and strikes find the other side through these two handles, so both fighters have to be
  // created before this point.
  fight.Player = fighter.handle<QXFighter>();
  fight.Boss = boss.handle<QXFighterBoss>();

  GameObject& intro = ShellUi::Rect("PanelUi", c, {0, 460}, {1000, 300});
  QXScreenParts::Banner("Title", &intro.transform(), {0, 60}, "BOSS FIGHT!", 110,
                        Color::FromRGBA8(255, 90, 60));
  QXScreenParts::Banner("Hint", &intro.transform(), {0, -70}, "Tap to hit him", 60, Color::white());
  intro.SetActive(false);
  fight._PanelUi = intro.handle<GameObject>();

  GameObject& panel = ShellUi::Rect("FightPanel", c, {0, 700}, {1080, 260});
  engine::Handle<engine::Image> blink;
  // Only the boss's bar asks for its fill image, because Blink flashes it. Blink then sets the
  // colour back to (230, 60, 60) by value, so a new colour here has to be changed there too.
  fight.EnemyHealthBar = Bar("EnemyHealthBar", &panel.transform(), {60, 60},
                             Color::FromRGBA8(230, 60, 60), "BOSS", &blink);
  fight.EnemyBlink = blink;
  fight.PlayerHealthBar =
      Bar("PlayerHealthBar", &panel.transform(), {60, -40}, Color::FromRGBA8(80, 200, 255), "YOU");
  panel.SetActive(false);
  fight.FightPanel = panel.handle<GameObject>();
  GameObject& tap =
      QXScreenParts::Banner("TapFastPanel", c, {0, -800}, "TAP!", 120, QXScreenParts::kGold);
  // Stays hidden until StartGame, so the call to tap appears together with the moment taps begin
  // to count.
  tap.SetActive(false);
  fight.TapFastPanel = tap.handle<GameObject>();
  GameObject& finish = QXScreenParts::Banner("FinishHim", c, {0, -200}, "FINISH HIM!", 110,
                                             Color::FromRGBA8(255, 90, 60));
  // QXFighter shows this when one more tap would finish the boss, and hides it again on that tap.
  finish.SetActive(false);
  fight.FinishHim = finish.handle<GameObject>();
  GameObject& praise =
      QXScreenParts::Banner("PopUpText", c, {0, 380}, "", 90, Color::FromRGBA8(255, 240, 120));
  praise.SetActive(false);
  // Kept as a Text handle rather than an object, since the manager puts in a new word with each
  // accepted tap. The empty caption given above is never seen: the word is set before the object
  // is shown.
  fight.PopUpText = praise.GetComponent<engine::Text>()->handle<engine::Text>();
  // A won duel offers only the way back; a lost one can also be played again.
  fight.CompleteUI = EndPanel("CompleteUI", c, "BOSS DEFEATED", false);
  fight.EndUi = EndPanel("EndUi", c, "YOU LOST", true);
}

}  // namespace Quakestride
