/*
 * Fires the gun while the pointer is held. Update starts the chase on the first touch outside the
 * UI and spaces the shots by nextFire; for each shot FireWeapon turns on the effect and sound, and
 * Shoot casts a ray at the enemy. Hits add up until they cost the enemy one health point and its
 * next body part.
 */
#include "src/modes/shooting/submarine/Shooter.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Clock.h"
#include "src/modes/shooting/submarine/BotController.h"
#include "src/modes/shooting/submarine/GameManager.h"
#include "src/modes/shooting/submarine/Player.h"
#include "src/modes/shooting/submarine/UIManager.h"
#include "src/shell/format/Helper.h"

namespace Dunetrail {

void Shooter::Start() {
  for (auto& weapon : weapons)
    if (auto* w = weapon.get()) w->SetActive(false);
  SwitcRandomhWeapon();
}

void Shooter::SwitcRandomhWeapon() {
  auto& random = engine::Process::Current().random();
  const int count = static_cast<int>(weapons.size());
  // Index 1 is the favourite; the even draw over the list can also land on it.
  randomIndex = random.Value() < kFavouriteChance ? 1 : random.Range(0, count);
  // With a single weapon, the favourite index 1 falls back to 0. An empty list gives 0 as well,
  // which FireWeapon rejects by its range check.
  if (randomIndex >= count) randomIndex = count > 0 ? count - 1 : 0;
  weaponIndex = randomIndex;
}

void Shooter::SwitchWeapon(int index) {
  for (auto& weapon : weapons)
    if (auto* w = weapon.get()) w->SetActive(false);
  // Lets the new weapon's sound start even if the finger is still down.
  isFiring_ = false;
  // The remainder of a negative number is negative in C++, so the size is added and the remainder
  // taken again: with 4 weapons, 4 becomes 0 and -1 becomes 3.
  if (!weapons.empty())
    weaponIndex = ((index % static_cast<int>(weapons.size())) + static_cast<int>(weapons.size())) %
                  static_cast<int>(weapons.size());
}

void Shooter::FireWeapon(int index, bool fire) {
  // The effect follows weaponIndex; the index argument picks the sound.
  if (weaponIndex < 0 || weaponIndex >= static_cast<int>(weapons.size())) return;
  if (auto* effect = weapons[static_cast<std::size_t>(weaponIndex)].get()) effect->SetActive(fire);
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  // The weapon's sound plays once per hold of the finger.
  if (source && fire && !isFiring_ && index >= 0 && index < static_cast<int>(weaponsSFX.size())) {
    source->setClip(weaponsSFX[static_cast<std::size_t>(index)]);
    source->Play();
  } else if (source && !fire) {
    source->Stop();
  }
  isFiring_ = fire;
}

bool Shooter::IsPointerOverUIObject() const {
  return Helper::IsPointerOverUIObject();
}

void Shooter::Update() {
  auto& process = engine::Process::Current();
  auto& input = process.Get<engine::Input>();
  // F steps to the next weapon, round the list.
  if (input.GetKeyDown(engine::KeyCode::F)) SwitchWeapon(weaponIndex + 1);
  // Handled before the checks on time, UI and chase, so a release silences the gun even after the
  // chase has ended.
  if (input.GetMouseButtonUp(0)) {
    FireWeapon(weaponIndex, false);
    return;
  }
  const double now = process.clock().time();
  if (!input.GetMouseButton(0) || now < nextFire) return;
  if (IsPointerOverUIObject()) return;
  GameManager* manager = GameManager::Instance();
  if (firstTime_) {
    // firstTime_ stays set while there is no UIManager, so a later frame tries again.
    if (UIManager* ui = UIManager::Instance()) {
      ui->StartGame();
      firstTime_ = false;
    }
  }
  // Once a vehicle has taken its fatal hit the gun is quiet.
  if (!manager || !manager->Running()) return;
  // fireRate is a gap in seconds, not shots per second: 0.1 would allow at most ten shots a
  // second.
  nextFire = now + fireRate;
  FireWeapon(weaponIndex, true);
  Shoot();
}

void Shooter::Shoot() {
  GameManager* manager = GameManager::Instance();
  Player* enemy = manager ? manager->bot.get() : nullptr;
  engine::Transform* from = muzzle.get();
  if (!enemy || !from) return;
  auto* controller = enemy->gameObject().GetComponentInChildren<BotController>();
  // The barrel points along the muzzle's negative right axis.
  const auto hit = engine::Physics::Raycast(from->position(), -from->right(), kRange, whatIsEnemy);
  if (!hit || !hit->collider || !hit->collider->gameObject().CompareTag("Bot")) return;
  // Misses return earlier and do not reset the count, so the hits need not follow one another. If
  // kHitsPerPoint were 3, two hits after a reset would stop here and the third would take a point.
  if (--bodyPartHeath_ > 0) return;
  bodyPartHeath_ = kHitsPerPoint;
  engine::Transform* part = nullptr;
  // Once the listed parts are used up, part stays null and the hit still costs a health point.
  if (controller && index_ < controller->crumbleBodyParts.size())
    part = controller->crumbleBodyParts[index_].get();
  enemy->TakeDamage(part);
  ++index_;
}

}  // namespace Dunetrail
