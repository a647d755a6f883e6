/*
 * Keeps reusable effect objects and moves one crown between creatures. Start fills each effect
 * list, and GetPooledObject lends out whatever is inactive, with no record of who holds it.
 * SetCrownPosition hangs the crown on a creature's visual, while Update spins it and parks it back
 * under the pool once its carrier is gone. If the crown is destroyed along with a carrier, the
 * next SetCrownPosition for a living creature builds another.
 */
#include "src/modes/arena/brawl/FXObjectPooler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/MeshView.h"
#include "engine/time/Clock.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/ArenaContext.h"
#include "src/modes/arena/brawl/PlayerController.h"

namespace Tidebrawl {

FXObjectPooler* FXObjectPooler::Instance() {
  return core::SceneInstance<FXObjectPooler>::Get();
}

void FXObjectPooler::Awake() {
  if (!core::SceneInstance<FXObjectPooler>::Get()) core::SceneInstance<FXObjectPooler>::Set(*this);
}

void FXObjectPooler::OnDestroy() {
  core::SceneInstance<FXObjectPooler>::Clear(*this);
}

void FXObjectPooler::Start() {
  MakeCrown();
  for (BotFX& fx : BotFxList) {
    // A type with no maker keeps an empty list, so GetPooledObject returns null for it.
    if (!fx.objectToPool) continue;
    for (int i = 0; i < fx.amountToPool; ++i) {
      engine::GameObject& obj = fx.objectToPool(&transform());
      obj.SetActive(false);
      fx.pooledObjects.push_back(obj.handle<engine::GameObject>());
    }
  }
}

// Only the parent changes here. The object counts as free once it is inactive, which is left to
// the caller.
void FXObjectPooler::ReturnToPool(int type, engine::GameObject& object) {
  if (type < 0 || type >= static_cast<int>(BotFxList.size())) return;
  for (auto& pooled : BotFxList[static_cast<std::size_t>(type)].pooledObjects)
    if (pooled.get() == &object) pooled->transform().SetParent(&transform(), false);
}

engine::GameObject& FXObjectPooler::MakeCrown() {
  engine::GameObject& c = engine::GameObject::Create("Crown", &transform());
  engine::GameObject& mesh = engine::GameObject::Create("CrownMesh", &c.transform());
  // A golden band with five points round its rim, a red gem at the front.
  const engine::Color gold = engine::Color::FromRGBA8(255, 211, 0, 255);
  auto part = [&mesh](const char* name, const char* shape, engine::Color color,
                      engine::Vector3 scale, engine::Vector3 at) {
    engine::GameObject& p = engine::GameObject::Create(name, &mesh.transform());
    p.transform().setLocalPosition(at);
    p.transform().setLocalScale(scale);
    p.AddComponent<engine::MeshView>(shape, color);
  };
  part("Band", "Cylinder", gold, {1.8f, 0.45f, 1.8f}, {0, 0, 0});
  constexpr int kPoints = 5;
  for (int i = 0; i < kPoints; ++i) {
    // The points stand 72 degrees apart: the first at x 0, z 0.75, the second at about x 0.71, z
    // 0.23.
    const float a = 6.2831853f * static_cast<float>(i) / kPoints;
    part("Point", "Cone", gold, {0.5f, 0.9f, 0.5f},
         {std::sin(a) * 0.75f, 0.65f, std::cos(a) * 0.75f});
  }
  part("Gem", "Sphere", engine::Color::FromRGBA8(220, 40, 60, 255), {0.35f, 0.35f, 0.2f},
       {0, 0, 0.9f});
  c.SetActive(false);
  crown = c.handle<engine::GameObject>();
  carrier_.reset();
  hasCarrier_ = false;
  return c;
}

void FXObjectPooler::Update() {
  // The spin: 360 degrees every 4 s.
  if (crown && crown->activeInHierarchy())
    crown->transform().Rotate({0, 90.0f * engine::Process::Current().clock().deltaTime(), 0});
  // The carrier died or left: take the crown back before it is hidden or destroyed with it.
  if (!hasCarrier_) return;
  // The handle reads null once the creature is destroyed, so hasCarrier_ is what tells a lost
  // carrier from no carrier at all.
  PlayerController* carrier = carrier_.get();
  if (!carrier || carrier->isKilled || carrier->gameObject().pendingDestroy() ||
      !carrier->gameObject().activeInHierarchy())
    Park();
}

// The object is returned still inactive. Until the caller activates it, another call returns the
// same one.
engine::GameObject* FXObjectPooler::GetPooledObject(int type) const {
  if (type < 0 || type >= static_cast<int>(BotFxList.size())) return nullptr;
  for (const auto& obj : BotFxList[static_cast<std::size_t>(type)].pooledObjects)
    if (obj && !obj->activeInHierarchy()) return obj.get();
  return nullptr;
}

float FXObjectPooler::CrownHeight(float visualWorldHeight, float scale) {
  // s counts growth steps of 0.15 above a scale of 1.05, each adding 0.025. A visual at height 1
  // with scale 1.35 has s = 2, so the crown goes to 2.55. Below 1.05 the addition is a flat 0.025.
  const float s = (scale - 1.05f) / 0.15f;
  return visualWorldHeight + 1.5f + (s < 0 ? 0.025f : 0.025f * s);
}

PlayerController* FXObjectPooler::crownCarrier() const {
  return carrier_.get();
}

// The carrier is forgotten before the crown is tested, so the state is cleared even when the crown
// itself has been destroyed.
void FXObjectPooler::Park() {
  carrier_.reset();
  hasCarrier_ = false;
  if (!crown) return;
  crown->transform().SetParent(&transform(), false);
  crown->SetActive(false);
}

void FXObjectPooler::SetCrownPosition(PlayerController* player) {
  if (!player || player->isKilled || !player->visuals) {
    Park();
    return;
  }
  if (!crown) MakeCrown();  // the old crown went with a creature that is gone
  engine::GameObject& c = *crown;
  if (!c.activeSelf()) c.SetActive(true);
  engine::Transform& visual = player->visuals->transform();
  // The parent is set first because the position that follows is local to the visual.
  c.transform().SetParent(&visual, false);
  c.transform().setLocalPosition({0, CrownHeight(visual.position().y, player->scale), 2.5f});
  carrier_ = player->handle<PlayerController>();
  hasCarrier_ = true;
}

}  // namespace Tidebrawl
