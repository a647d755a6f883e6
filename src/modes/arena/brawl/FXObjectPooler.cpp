#include "src/modes/arena/brawl/FXObjectPooler.h"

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
    if (!fx.objectToPool) continue;
    for (int i = 0; i < fx.amountToPool; ++i) {
      engine::GameObject& obj = fx.objectToPool(&transform());
      obj.SetActive(false);
      fx.pooledObjects.push_back(obj.handle<engine::GameObject>());
    }
  }
}

engine::GameObject& FXObjectPooler::MakeCrown() {
  engine::GameObject& c = engine::GameObject::Create("Crown", &transform());
  engine::GameObject& mesh = engine::GameObject::Create("CrownMesh", &c.transform());
  mesh.transform().setLocalScale({1.6f, 1.2f, 1.6f});
  mesh.AddComponent<engine::MeshView>("Cone", engine::Color::FromRGBA8(255, 211, 0, 255));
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
  PlayerController* carrier = carrier_.get();
  if (!carrier || carrier->isKilled || carrier->gameObject().pendingDestroy() ||
      !carrier->gameObject().activeInHierarchy())
    Park();
}

engine::GameObject* FXObjectPooler::GetPooledObject(int type) const {
  if (type < 0 || type >= static_cast<int>(BotFxList.size())) return nullptr;
  for (const auto& obj : BotFxList[static_cast<std::size_t>(type)].pooledObjects)
    if (obj && !obj->activeInHierarchy()) return obj.get();
  return nullptr;
}

float FXObjectPooler::CrownHeight(float visualWorldHeight, float scale) {
  const float s = (scale - 1.05f) / 0.15f;
  return visualWorldHeight + 1.5f + (s < 0 ? 0.025f : 0.025f * s);
}

PlayerController* FXObjectPooler::crownCarrier() const {
  return carrier_.get();
}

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
  c.transform().SetParent(&visual, false);
  c.transform().setLocalPosition({0, CrownHeight(visual.position().y, player->scale), 2.5f});
  carrier_ = player->handle<PlayerController>();
  hasCarrier_ = true;
}

}  // namespace Tidebrawl
