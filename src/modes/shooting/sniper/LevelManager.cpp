/*
 * Sets up and clears the scene of a Sniper mission: its look, mines, targets and other creatures.
 * Start loads the level table and draws the mission's key, and LoadLevel then fills the scene for
 * the stored level. Spawned objects are kept as handles in allAnimal and attemptMines, which the
 * miss reaction, the stop and the reset walk through. Random choices come from the context's
 * shared source, so the order of the draws affects what a given seed produces.
 */
#include "src/modes/shooting/sniper/LevelManager.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/AppDelegate.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/data/products/DBProductInfo.h"
#include "src/modes/shooting/shared/Mine.h"
#include "src/modes/shooting/sniper/Animal.h"
#include "src/modes/shooting/sniper/BulletController.h"
#include "src/modes/shooting/sniper/Constants.h"
#include "src/modes/shooting/sniper/GameManager.h"
#include "src/modes/shooting/sniper/LevelSetup.h"
#include "src/modes/shooting/sniper/LevelTable.h"
#include "src/modes/shooting/sniper/MasterManager.h"
#include "src/modes/shooting/sniper/MissStagger.h"
#include "src/modes/shooting/sniper/SniperContext.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace Longsight {

namespace {
constexpr float kCreatureScale = 20;
constexpr float kBodyRadius = 0.7f;  // in the creature's own units
constexpr float kHeadRadius = 0.3f;

// The marker over the first mission's targets: a red arrow pointing down at the creature.
LevelManager::ObjectRef MakeArrow(engine::Transform* parent) {
  engine::GameObject& arrow = engine::GameObject::Create("ArrowContainer", parent);
  arrow.transform().setLocalPosition({0, 0.55f, 0});
  engine::GameObject& head = engine::GameObject::Create("Arrow", &arrow.transform());
  // Turned over so that the cone's tip points down at the creature.
  head.transform().setLocalEulerAngles({180, 0, 0});
  head.transform().setLocalScale({0.3f, 0.35f, 0.3f});
  head.AddComponent<engine::MeshView>("Cone", engine::Color::FromRGBA8(255, 50, 40, 255))
      .followsPose = false;
  engine::GameObject& shaft = engine::GameObject::Create("Shaft", &arrow.transform());
  shaft.transform().setLocalPosition({0, 0.3f, 0});
  shaft.transform().setLocalScale({0.1f, 0.3f, 0.1f});
  shaft.AddComponent<engine::MeshView>("Cylinder", engine::Color::FromRGBA8(255, 50, 40, 255))
      .followsPose = false;
  // Bobs between heights 0.55 and 0.75, half a second each way, for as long as the arrow exists.
  engine::DOLocalMoveY(arrow.transform(), 0.75f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  return arrow.handle<engine::GameObject>();
}

// An empty result tells a level that was never stored apart from a stored 0, which GetInt with its
// default cannot do.
std::optional<int> StoredLevel() {
  if (!engine::PlayerPrefs::HasKey(Constants::LSLevel)) return std::nullopt;
  return engine::PlayerPrefs::GetInt(Constants::LSLevel, 0);
}
// A Sniper mine draws its blast from the Sniper's own random source, and a shot's blast shakes the
// bullet's cameras while the bullet is still there.
void ArmMine(Mine& mine) {
  // The context is looked up when the mine goes off, not when it is armed. The index runs from 0
  // to count - 1.
  mine.pickExplosion = [](int count) { return SniperContext::Current().random().Range(0, count); };
  mine.onDetonated = [] {
    // Found by name at the moment of the blast, so no reference to a bullet has to outlive it. The
    // name must match the one BulletController::Build gives.
    if (engine::GameObject* bullet = engine::GameObject::Find("Bullet"))
      if (auto* controller = bullet->GetComponent<BulletController>()) controller->ShakeCam();
  };
}

}  // namespace

LevelManager* LevelManager::Instance() {
  return core::SceneInstance<LevelManager>::Get();
}

void LevelManager::Awake() {
  core::SceneInstance<LevelManager>::SetFirst(*this);
}

void LevelManager::OnEnable() {
  // Fills the list before Start for callers that come early, and keeps a loaded list when the
  // object is enabled again.
  if (levelList.empty()) levelList = LoadAllLevel();
}

// The order matters: the current level needs the loaded list, the key draw needs the level's
// quota, and the key bar needs the result of the draw.
void LevelManager::Start() {
  AnimPreFabsList::Ensure();
  levelList = LoadAllLevel();
  const Level level = GetCurrentLevelInfo();
  boardKey_.Draw(level, TagManager::GetCollectKeyStartLevel(), SniperContext::Current().random());
  SniperContext::Current().sniperServices().KeyBarSetActive(boardKey_.KeyBarActive());
}

void LevelManager::OnDestroy() {
  core::SceneInstance<LevelManager>::Clear(*this);
}

std::vector<Level> LevelManager::LoadAllLevel() const {
  return LevelTable::LoadAllLevel(AppDelegate::GetDomainType());
}

Level LevelManager::GetCurrentLevelInfo() const {
  return LevelTable::GetCurrentLevelInfo(levelList, StoredLevel(),
                                         AppDelegate::sharedManager().maxLevel);
}

// Uses the scene's list when there is one and otherwise loads the table afresh, so static callers
// get a level even before the scene has loaded.
Level LevelManager::CurrentLevelInfo() {
  if (LevelManager* scene = Instance(); scene && !scene->levelList.empty())
    return scene->GetCurrentLevelInfo();
  return LevelTable::GetCurrentLevelInfo(LevelTable::LoadAllLevel(AppDelegate::GetDomainType()),
                                         StoredLevel(), AppDelegate::sharedManager().maxLevel);
}

// The stored number as it stands, without the table lookup that GetCurrentLevelInfo does; 0 when
// nothing is stored.
int LevelManager::GetSniperLevelCount() {
  return engine::PlayerPrefs::GetInt(Constants::LSLevel, 0);
}

// Expects an emptied scene: it adds to allAnimal and attemptMines without clearing them, which is
// the work of ResetLevel.
void LevelManager::LoadLevel() {
  const Level level = GetCurrentLevelInfo();
  // The night and mine rules take the 1-based mission number, so row 14 is passed as 15.
  const int n = level.levelNo + 1;
  const DomainType domain = AppDelegate::GetDomainType();
  if (LevelSetup::IsNightLevel(n, domain))
    LoadNightMode();
  else
    LoadNormalMode();
  if (LevelSetup::HasMines(n, TagManager::GetMineLevelMuliplier())) LoadMines();
  engine::Random& random = SniperContext::Current().random();
  const SpawnPlan plan = LevelSetup::PlanSpawns(level, random);
  // The hunted species must have a product entry, since the result is dereferenced at once.
  const int targetId = DBProductInfo::GetProductInfo(level.selectedAnimalId)->productid;
  for (int i = 0; i < plan.targets; ++i) {
    engine::GameObject& target = SpawnCreature(targetId);
    // The arrow hangs on the creature's first child, so it moves with the model and is destroyed
    // with it. A model without children gets none.
    if (plan.arrows && target.transform().childCount() > 0)
      g = MakeArrow(target.transform().GetChild(0));
    InitAnimal(targetId, target);
  }
  const std::vector<std::string> pool = GetRandomAnimal(targetId);
  // An empty pool ends the loop at once, which keeps the draw below from getting an empty range.
  // Each pick is independent, so the same species can appear more than once.
  for (int i = 0; i < plan.others && !pool.empty(); ++i) {
    const auto& name =
        pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
    // Prefab names in the pool have to begin with a numeric id, because std::stoi throws on other
    // text.
    const int id = DBProductInfo::GetProductInfo(std::stoi(name))->productid;
    InitAnimal(id, SpawnCreature(id));
  }
}

engine::GameObject& LevelManager::SpawnCreature(int productId) {
  return AnimPreFabsList::Ensure().GetAnimObject(productId, 1, false, nullptr);
}

// Makes a spawned model into a target: identity and weapon first, then the colliders, and last its
// place in the scene. Targets and bystanders go through the same steps, so both react to misses
// and can be shot.
void LevelManager::InitAnimal(int productId, engine::GameObject& creature) {
  const auto info = DBProductInfo::GetProductInfo(productId);
  creature.setName(std::to_string(info->productid));
  auto& animal = creature.AddComponent<Animal>();
  animal.productId = info->productid;
  animal.productName = info->product_name.value_or("");
  // A creature without a weapon of its own fires the "101" bullet.
  animal.weaponId = info->weapon.value_or("101");
  // The body meets the shot and the blasts ("Player"); the head, at the front, makes head shots.
  creature.setTag("Player");
  creature.AddComponent<engine::SphereCollider>().setRadius(kBodyRadius);
  // The head hangs on the first child so that it follows the model's movement. A model without
  // children has only the body sphere.
  if (creature.transform().childCount() > 0) {
    engine::GameObject& head = engine::GameObject::Create("Head", creature.transform().GetChild(0));
    head.setTag("PlayerShark");
    head.transform().setLocalPosition({0, 0.1f, 0.55f});
    head.AddComponent<engine::SphereCollider>().setRadius(kHeadRadius);
  }
  // Parenting comes before the scale and position, because both are local values and are meant in
  // the container's space.
  if (animalContainer) creature.transform().SetParent(&animalContainer->transform(), false);
  creature.transform().setLocalScale(engine::Vector3::one() * kCreatureScale);
  creature.transform().setLocalPosition(
      LevelSetup::SpawnPosition(SniperContext::Current().random()));
  // A creature left out of this list would not react to misses, would not be stopped and would
  // survive the reset.
  allAnimal.push_back(creature.handle<engine::GameObject>());
}

void LevelManager::LoadMines() {
  MasterManager* hub = MasterManager::Instance();
  // The mine layout belongs to the chosen environment; without a hub the layout of environment 0
  // is used.
  const int environment = hub ? hub->randomEnvNo : 0;
  for (const MinePlacement& place : LevelSetup::MinePlacements(environment)) {
    engine::GameObject& mine = Mine::Build(nullptr);
    // The callbacks are set before the mine is placed, so it is ready by the time something can
    // touch it.
    ArmMine(*mine.GetComponent<Mine>());
    mine.transform().setPosition(place.position);
    mine.transform().setEulerAngles(place.rotation);
    mine.transform().setLocalScale(engine::Vector3::one() * place.scale);
    // The pulse is added to the mine's own scale, not multiplied, so small and large mines swell
    // by the same amount. The tween then swings between the two sizes without end.
    const float pulsed = place.scale + LevelSetup::kMinePulse;
    engine::DOScale(mine.transform(), engine::Vector3::one() * pulsed,
                    LevelSetup::kMinePulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Every mine of the attempt is kept, so that the reset clears them all.
    attemptMines.push_back(mine.handle<engine::GameObject>());
  }
}

// Collects the names of the loaded prefabs and leaves the choice among them to LevelSetup.
std::vector<std::string> LevelManager::GetRandomAnimal(int selectedId) const {
  std::vector<std::string> names;
  for (const auto& prefab : AnimPreFabsList::Ensure().animPrefabs) names.push_back(prefab.name);
  return LevelSetup::GetRandomAnimal(names, selectedId);
}

// Ends an attempt's scene. The handles are tested because a creature or mine may already have been
// destroyed in play, and the lists are emptied so that the next LoadLevel starts from nothing.
void LevelManager::ResetLevel() {
  for (auto& creature : allAnimal)
    if (creature) engine::GameObject::Destroy(*creature);
  allAnimal.clear();
  for (auto& mine : attemptMines)
    if (mine) engine::GameObject::Destroy(*mine);
  attemptMines.clear();
  if (MasterManager* hub = MasterManager::Instance()) {
    // A negative number turns into a huge unsigned one, so the single comparison below rejects
    // both ends of the range.
    const auto index = static_cast<std::size_t>(hub->randomEnvNo);
    if (index < hub->environmentList.size())
      if (auto& env = hub->environmentList[index]) env->SetActive(false);
  }
}

// Only asks whether the count fits, without using up the key as BoardKey::TakeKey does. Without a
// game manager the answer is no.
bool LevelManager::ShouldGiveKey() const {
  const GameManager* game = GameManager::Instance();
  return game && boardKey_.ShouldGiveKey(game->killCount());
}

void LevelManager::PlayerMissed() {
  // One stagger serves the whole herd for this miss, so successive creatures draw their wait times
  // from the same sequence.
  MissStagger stagger;
  engine::Random& random = SniperContext::Current().random();
  for (auto& creature : allAnimal) {
    Animal* animal = creature ? creature->GetComponent<Animal>() : nullptr;
    if (!animal) continue;  // gone meanwhile (a mine's blast)
    // Set before the miss is reported, because an attack takes its wait time over when it begins
    // and would otherwise start with the old one.
    animal->setShootWaitTime(stagger.NextWaitTime(random));
    animal->PlayerMissed();
  }
}

void LevelManager::StopAllAnimal() {
  // Disables the behaviour of living creatures only; a dead one keeps running. The objects stay in
  // the list until ResetLevel.
  for (auto& creature : allAnimal)
    if (Animal* animal = creature ? creature->GetComponent<Animal>() : nullptr)
      if (!animal->isDied()) animal->setEnabled(false);
}

void LevelManager::LoadNormalMode() {
  ApplyLook(false);
}

void LevelManager::LoadNightMode() {
  ApplyLook(true);
}

// Day and night both write every setting, so a day mission after a night one gets its own look
// back. Scene parts that are absent are skipped one by one.
void LevelManager::ApplyLook(bool night) {
  MasterManager* hub = MasterManager::Instance();
  if (!hub) return;
  // Recorded before the look is applied, so the flag is right even when the scene lacks the light
  // ray, camera or light.
  hub->isNightModeEnable = night;
  const LevelLook look = LevelSetup::Look(night);
  if (hub->lightRay) hub->lightRay->SetActive(look.lightRayShown);
  if (engine::Camera* camera = hub->mainCameraComponent())
    camera->backgroundColor = look.cameraBackground;
  if (engine::Light* light = hub->directionalLight.get()) light->color = look.lightColour;
}

}  // namespace Longsight
