/*
 * Carries the battle scene from entry to exit. Awake publishes the manager as the scene's
 * instance, Start builds the controller under the field and the HUD under the canvas, and
 * CrossCallBack takes both down and asks for the home scene. Setting leaving_ makes that exit
 * one-way.
 */
#include "src/village/battle/FightManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/PanelRegistry.h"
#include "src/shell/home/ScenceIndex.h"
#include "src/village/battle/FightDragonAuto.h"
#include "src/village/battle/FightDragonHud.h"

namespace {

// Walks the whole subtree because tweens are targeted at single objects: the HUD's slide belongs
// to the commentary line, which a kill on the HUD's root alone would miss.
void KillMovesUnder(engine::GameObject& root) {
  engine::DOTween::Kill(root);
  for (engine::Transform* child : root.transform().children()) KillMovesUnder(child->gameObject());
}
}  // namespace

FightManager* FightManager::sharedManager() {
  return core::SceneInstance<FightManager>::Get();
}

FightDragonAuto* FightManager::GetFightDragonAuto() const {
  return fightDragonAuto_.get();
}

FightDragonHud* FightManager::GetFightDragonHud() const {
  return fightDragonHud_.get();
}

void FightManager::Awake() {
  core::SceneInstance<FightManager>::Set(*this);
}

void FightManager::Start() {
  engine::Transform* fieldTransform = field ? &field->transform() : &transform();
  engine::GameObject& controller = engine::GameObject::Create("FightDragonAuto", fieldTransform);
  fightDragonAuto_ = controller.AddComponent<FightDragonAuto>().handle<FightDragonAuto>();
  engine::Transform* canvasTransform = canvas ? &canvas->transform() : &transform();
  fightDragonHud_ = FightDragonHud::Build(canvasTransform).handle<FightDragonHud>();
  PanelRegistry::Current().InstantiateTemplate(PanelRegistry::kResourceClaimAnimation,
                                               canvasTransform);
}

void FightManager::CrossCallBack() {
  // The HUD's cross and the result panel both end here; a second call would start another scene
  // load.
  if (leaving_) return;
  leaving_ = true;
  for (auto* obj : {fightDragonAuto_ ? &fightDragonAuto_->gameObject() : nullptr,
                    fightDragonHud_ ? &fightDragonHud_->gameObject() : nullptr}) {
    if (!obj) continue;
    // Tweens go before their objects, since the HUD's slide holds a raw pointer to the rect it
    // moves.
    KillMovesUnder(*obj);
    engine::GameObject::Destroy(*obj);
  }
  engine::Transform* canvasTransform = canvas ? &canvas->transform() : &transform();
  // Hung on the canvas and not on the HUD, which has just been given up for destruction.
  engine::GameObject& loading = ShellUi::Fill("LoadingPanel", canvasTransform);
  ShellUi::AddImage(loading, engine::Color::FromRGBA8(10, 30, 60));
  ShellUi::Label("Text", &loading.transform(), {0, 0}, {800, 120}, "Loading...", 60)
      .setColor(engine::Color::white());
  engine::Process::Current().scenes().LoadSceneAsync(static_cast<int>(ScenceIndex::Game));
}
