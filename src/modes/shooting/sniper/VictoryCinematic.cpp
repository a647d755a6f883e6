/*
 * Runs the victory sequence as a coroutine on the player, with the vibration as a second coroutine
 * beside it. Play counts the quest and informs the game state at once, while the sniper level
 * moves on only when the sequence reaches its end. The tweens run by themselves, and the waits
 * between them set the timing.
 */
#include "src/modes/shooting/sniper/VictoryCinematic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/AppDelegate.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/PlayerController.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/modes/shooting/sniper/SoundManager.h"

namespace Longsight {

using engine::GameObject;

namespace {
constexpr int kQuestSniperLevelComplete = 107;

GameObject& Crown(engine::Transform* parent) {
  GameObject& crown = GameObject::Create("Crown", parent);
  crown.AddComponent<engine::MeshView>("Cylinder", engine::Color::FromRGBA8(255, 210, 40, 255));
  crown.transform().setLocalScale({1.4f, 0.6f, 1.4f});
  for (int i = 0; i < 5; ++i) {
    GameObject& spike = GameObject::Create("Spike", &crown.transform());
    // The step is about a fifth of a full turn in radians (72 degrees), which spaces the five
    // spikes evenly around the rim.
    const float a = static_cast<float>(i) * 1.2566f;
    spike.transform().setLocalPosition({0.45f * std::cos(a), 0.9f, 0.45f * std::sin(a)});
    spike.transform().setLocalScale({0.25f, 0.8f, 0.25f});
    spike.AddComponent<engine::MeshView>("Cone", engine::Color::FromRGBA8(255, 230, 90, 255));
  }
  return crown;
}

// Started 1 s into the cinematic and waiting 1 s more, the seven pulses fall from about 2.0 s to
// 3.5 s of it, while the crown comes down.
engine::Routine Vibration() {
  co_await engine::WaitForSeconds(1);
  for (int i = 0; i < 7; ++i) {
    engine::Process::Current().platform().Vibrate(150);
    co_await engine::WaitForSeconds(0.25f);
  }
}

// Takes a handle because the player can be destroyed during a wait, so it is tested again after
// each one. The waits of 1, 1.5, 1 and 2 s add up to kSeconds, so change them together.
engine::Routine Cinematic(engine::Handle<PlayerController> self) {
  if (!self) co_return;
  GameObject* holder = self->playerHolder.get();
  // The model is the holder's first child. Without one the sequence still keeps its timing, and
  // the crown lands relative to the holder.
  engine::Transform* model =
      holder && holder->transform().childCount() > 0 ? holder->transform().GetChild(0) : nullptr;
  if (model) engine::DOMoveY(*model, holder->transform().position().y + 2, 0.5f);
  co_await engine::WaitForSeconds(1);
  if (!self) co_return;
  if (auto* sound = SoundManager::SharedManager()) sound->PlaySFX(sound->victoryGunfireSFX);
  if (model) engine::DORotate(*model, {-10, 180, 0}, 1);
  self->StartCoroutine(Vibration());
  co_await engine::WaitForSeconds(1.5f);
  if (!self) co_return;
  engine::Handle<GameObject> crown;
  if (holder) {
    GameObject& c = Crown(nullptr);
    c.transform().setPosition(holder->transform().position() + engine::Vector3{0, 14, 0});
    // With the holder at y 10, the model has risen to 12, so the crown starts at 24 and lands at
    // 14.5. The fall takes 1 s, the same as the wait that follows.
    const float landY = (model ? model->position().y : holder->transform().position().y) + 2.5f;
    engine::DOMoveY(c.transform(), landY, 1);
    crown = c.handle<GameObject>();
  }
  co_await engine::WaitForSeconds(1);
  if (!self) co_return;
  // Two yoyo loops of 0.3 s tilt the model and bring it back, which is over well before the 2 s
  // wait ends.
  if (model) engine::DOLocalRotate(*model, {-5, 180, 0}, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
  co_await engine::WaitForSeconds(2);
  if (!self) co_return;
  if (crown) GameObject::Destroy(*crown);
  if (model) model->setLocalRotation(engine::Quaternion::identity());
  // The level is read once and logged before it is raised, so the event names the level just won:
  // at 7 it logs SniperLevel_7 and stores 8.
  const int n = AppDelegate::GetCurrentSniperLevel();
  SniperContext::Current().services().LogAnalyticsEvent("SniperLevel_" + std::to_string(n));
  AppDelegate::SetCurrentSniperLevel(n + 1);
}
}  // namespace

void VictoryCinematic::Play(PlayerController& player) {
  // Counted before the coroutine starts, so a cinematic that is cut short still leaves the win
  // credited to the quest.
  SniperContext::Current().sniperServices().CheckQuestCompletion(kQuestSniperLevelComplete, 1);
  if (GameManager* game = GameManager::Instance()) game->state().StartVictoryCinematics();
  player.StartCoroutine(Cinematic(player.handle<PlayerController>()));
}

}  // namespace Longsight
