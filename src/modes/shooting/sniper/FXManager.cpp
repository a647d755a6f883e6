/*
 * Creates short-lived effects and bullets from templates, which are functions that build a new
 * object under a given parent. MakeTemplates fills the effect templates of one scene's manager,
 * and the static Spawn finds that manager through the hub. Bullets take their template from the
 * hub's prefab list instead, and can be made without a hub.
 */
#include "src/modes/shooting/sniper/FXManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/shared/DestroyAfter.h"
#include "src/modes/shooting/sniper/BulletController.h"
#include "src/modes/shooting/sniper/MasterManager.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;

namespace {
// Returns a builder that holds its own copies of the name, colour and size, so it stays valid
// after this call.
FXManager::Template Burst(const std::string& name, Color color, float size) {
  return [name, color, size](engine::Transform* parent) -> GameObject& {
    GameObject& fx = GameObject::Create(name, parent);
    for (int i = 0; i < 3; ++i) {
      GameObject& puff = GameObject::Create("Puff", &fx.transform());
      // Three puffs in a row, the middle one raised and each smaller than the last: size 2.5 puts
      // them at x -1, 0 and 1 with scales 2.5, 2 and 1.5.
      puff.transform().setLocalPosition({(i - 1) * size * 0.4f, (i % 2) * size * 0.3f, 0});
      puff.transform().setLocalScale(engine::Vector3::one() * size * (1 - 0.2f * i));
      puff.AddComponent<engine::MeshView>("Sphere", color);
    }
    engine::DOScale(fx.transform(), 1.6f, 0.6f);
    return fx;
  };
}

}  // namespace

// Until this has run the templates are empty and Spawn returns null.
void FXManager::MakeTemplates() {
  fireEffect = Burst("FireEffect", Color::FromRGBA8(255, 150, 40, 255), 2.5f);
  deathEffect = Burst("DeathEffect", Color::FromRGBA8(200, 30, 40, 255), 3.0f);
  starFxPrefab = Burst("StarFx", Color::FromRGBA8(255, 230, 80, 255), 1.0f);
}

GameObject* FXManager::Spawn(Effect effect, const engine::Vector3& position, float seconds) {
  MasterManager* hub = MasterManager::Instance();
  FXManager* fx = hub ? hub->fxManager.get() : nullptr;
  if (!fx) return nullptr;
  const Template& t = effect == Effect::Fire    ? fx->fireEffect
                      : effect == Effect::Death ? fx->deathEffect
                                                : fx->starFxPrefab;
  // Calling an empty std::function would throw, so a missing template ends here.
  if (!t) return nullptr;
  GameObject& obj = t(nullptr);
  obj.transform().setPosition(position);
  DestroyAfter(obj, seconds);
  return &obj;
}

// Prefers the weapon's prefab and otherwise builds the plain bullet in the weapon's colour.
GameObject& FXManager::Bullet(const std::string& weaponId, const engine::Transform& at,
                              bool shotMissed) {
  MasterManager* hub = MasterManager::Instance();
  const PrefabsList::Template* prefab = hub ? hub->prefabsList.GetBulletPrefab(weaponId) : nullptr;
  GameObject& bullet = prefab
                           ? (*prefab)(nullptr)
                           : BulletController::Build(nullptr, BulletController::ColourOf(weaponId));
  bullet.transform().setPosition(at.position());
  bullet.transform().setRotation(at.rotation());
  // This must happen before the bullet's Start, which chooses the camera from the flag. A prefab
  // without a controller is returned as it is.
  if (auto* controller = bullet.GetComponent<BulletController>())
    controller->ShotMissed = shotMissed;
  return bullet;
}

void FXManager::DestroyAfter(GameObject& obj, float seconds) {
  // The namespace is needed: an unqualified call would find this member again and recurse without
  // end.
  Longsight::DestroyAfter(obj, seconds);
}

}  // namespace Longsight
