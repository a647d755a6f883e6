/*
 * Builds creature models in code from a table of templates, and holds the effect, weapon and bot
 * hooks that the modes use. The table is filled from the product catalogue on the first lookup,
 * with the starting creature at the front as the fallback. The model getters share one path: pick
 * a template, let Instantiate build root, Body and Mesh, then apply the age stage's texture and
 * scale. GetBotObject extends that path with physics, tags, a label and the arena's callback. Code
 * that works on a finished model expects Body to be the root's first child.
 */
#include "src/shell/models/AnimPreFabsList.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshView.h"
#include "engine/scene/SceneManager.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/products/DBMyProduct.h"
#include "src/data/products/DBProductInfo.h"
#include "src/data/products/Objects.h"
#include "src/data/products/ProductData.h"
#include "src/shell/models/CreatureLook.h"
#include "src/shell/models/CreatureSkin.h"
#include "src/shell/ports/ModeLauncher.h"

namespace {
// Names the template that LoadTemplates puts first, and the id used when a product or template
// supplies none.
constexpr int kStartProductId = 2808;

AnimPreFabsList::AnimPrefab PrefabOf(int productId, const std::string& productName) {
  AnimPreFabsList::AnimPrefab prefab;
  prefab.name = std::to_string(productId);
  prefab.shape = CreatureLook::ShapeFor(productName);
  prefab.color = CreatureLook::ColorFor(productId, productName);
  CreatureLook::BodyStretch(productName, prefab.stretchX, prefab.stretchY, prefab.stretchZ);
  return prefab;
}

// An unowned product, or one whose fighter info is not found, counts as age level 1.
int AgeOf(const ProductData& product) {
  if (!product.myProduct) return 1;
  auto info = DBFighterInfo::GetFighterInfo(product.myProduct->productid);
  return info ? Objects::ProductAgeLevel(*product.myProduct, *info) : 1;
}

// A model without a CreatureSkin is left unchanged.
void Texture(engine::GameObject& model, const std::string& path) {
  if (auto* skin = model.GetComponent<CreatureSkin>()) skin->SetMainTexture(path);
}

// An inactive effect: a burst of the colour, a little above the creature it is made under.
AnimPreFabsList::Template Burst(const char* name, engine::Color color) {
  // The lambda keeps the name as a bare pointer, so callers must pass text that outlives the
  // template, as the string literals below do.
  return [name, color](engine::Transform* parent) -> engine::GameObject& {
    engine::GameObject& fx = engine::GameObject::Create(name, parent);
    fx.transform().setLocalPosition({0, 1.5f, 0});
    fx.transform().setLocalScale({1.2f, 1.2f, 1.2f});
    fx.AddComponent<engine::MeshView>("Burst", color).followsPose = false;
    fx.SetActive(false);
    return fx;
  };
}

// The default gun: a short dark barrel.
engine::GameObject& Gun(engine::Transform* parent) {
  engine::GameObject& gun = engine::GameObject::Create("gun1", parent);
  gun.transform().setLocalScale({0.2f, 0.2f, 0.8f});
  gun.AddComponent<engine::MeshView>("Cylinder", engine::Color::FromRGBA8(60, 60, 70));
  gun.SetActive(false);
  return gun;
}

// The body a bot copy gets when the arena gives none: a solid sphere on the visual and a trigger
// at its mouth.
void DefaultBotBody(engine::GameObject& bot) {
  // Needs the Body child that Instantiate creates; an object without children gets no colliders.
  if (bot.transform().childCount() == 0) return;
  engine::GameObject& bodyPart = bot.transform().GetChild(0)->gameObject();
  bodyPart.AddComponent<engine::SphereCollider>().setRadius(0.5f);
  engine::GameObject& mouth = engine::GameObject::Create("Mouth", &bodyPart.transform());
  // Along z the mouth trigger covers 0.3 to 0.9 in Body's space, so it overlaps the body sphere of
  // radius 0.5 and reaches 0.4 beyond it.
  mouth.transform().setLocalPosition({0, 0, 0.6f});
  auto& bite = mouth.AddComponent<engine::SphereCollider>();
  bite.setRadius(0.3f);
  bite.setIsTrigger(true);
}
}  // namespace

AnimPreFabsList* AnimPreFabsList::Instance() {
  return core::SceneInstance<AnimPreFabsList>::Get();
}

AnimPreFabsList& AnimPreFabsList::Ensure() {
  if (auto* factory = Instance()) return *factory;
  auto& scene = engine::Process::Current().scenes().persistentScene();
  // Made directly in the persistent scene, so Start has no need to move it.
  return scene.CreateGameObject("AnimPreFabsList").AddComponent<AnimPreFabsList>();
}

void AnimPreFabsList::Awake() {
  // A later factory asks for its own destruction and returns before any of its fields are set up.
  if (!core::SceneInstance<AnimPreFabsList>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  appDelegate = &AppDelegate::sharedManager();
  const std::uint64_t seed = engine::Process::Current().Options().seed;
  // Folds the 64-bit seed into 32 bits by mixing its upper half into the lower, so seeds that
  // differ only in the upper half still give different values. A seed of 0 means unseeded and
  // takes a value from random_device.
  colourRandom_.seed(seed != 0 ? static_cast<std::uint32_t>(seed ^ (seed >> 32) ^ 0x5bd1e995u)
                               : std::random_device{}());
  FillEffectTemplates();
  // Colours that are already present are kept; the defaults only fill an empty list.
  if (indicatorColors.empty())
    indicatorColors = {engine::Color::red(), engine::Color::green(), engine::Color::blue(),
                       engine::Color::yellow(), engine::Color::FromRGBA8(255, 120, 0)};
}

void AnimPreFabsList::FillEffectTemplates() {
  // Fills only empty fields, so a template assigned before the factory wakes is not overwritten.
  const auto fill = [](Template& field, Template made) {
    if (!field) field = std::move(made);
  };
  fill(DashParticleFxPrefab, Burst("DashParticleFx", {0.7f, 0.95f, 1.0f, 1}));
  fill(LevelUpFxPrefab, Burst("LevelUpFx", {1.0f, 0.85f, 0.2f, 1}));
  fill(CrownFxPrefab, Burst("CrownFx", {1.0f, 0.8f, 0.1f, 1}));
  fill(NPCKillFxPrefab, Burst("NPCKillFx", {1.0f, 0.25f, 0.2f, 1}));
  fill(NPCKillBloodFxPrefab, Burst("NPCKillBloodFx", {0.6f, 0.05f, 0.05f, 1}));
  fill(PlayerDeathFxPrefab, Burst("PlayerDeathFx", {0.9f, 0.9f, 0.95f, 1}));
  fill(EnemyDeathFxPrefab, Burst("EnemyDeathFx", {0.5f, 0.5f, 0.55f, 1}));
  fill(gun1, &Gun);
}

// The result points at the factory's own field, so a template assigned later is seen through the
// same pointer, which is valid only while the factory lives. The name must match exactly,
// including case.
const AnimPreFabsList::Template* AnimPreFabsList::EffectTemplate(
    const std::string& fieldName) const {
  const std::pair<const char*, const Template*> fields[] = {
      {"DashParticleFxPrefab", &DashParticleFxPrefab},
      {"LevelUpFxPrefab", &LevelUpFxPrefab},
      {"CrownFxPrefab", &CrownFxPrefab},
      {"NPCKillFxPrefab", &NPCKillFxPrefab},
      {"NPCKillBloodFxPrefab", &NPCKillBloodFxPrefab},
      {"PlayerDeathFxPrefab", &PlayerDeathFxPrefab},
      {"EnemyDeathFxPrefab", &EnemyDeathFxPrefab},
      {"gun1", &gun1}};
  for (const auto& [name, field] : fields)
    if (fieldName == name) return field;
  return nullptr;
}

void AnimPreFabsList::Start() {
  // A rejected duplicate may still reach Start before its destruction takes effect, and it must
  // not be made persistent.
  if (core::SceneInstance<AnimPreFabsList>::Get() != this) return;
  auto& scenes = engine::Process::Current().scenes();
  if (gameObject().scene() != &scenes.persistentScene()) {
    // Detached from its parent first, so that it is a root object when handed to
    // DontDestroyOnLoad.
    gameObject().transform().SetParent(nullptr);
    scenes.DontDestroyOnLoad(gameObject());
  }
}

void AnimPreFabsList::EnsureTemplates() const {
  // Lets const lookups load the table on demand. The cast is valid because the factory itself is
  // not a const object, and LoadTemplates leaves at least one entry, so the load is not repeated
  // on every lookup.
  if (animPrefabs.empty()) const_cast<AnimPreFabsList*>(this)->LoadTemplates();
}

// Rebuilding the table invalidates references previously returned by GetProductPrefab.
void AnimPreFabsList::LoadTemplates() {
  animPrefabs.clear();
  const auto& catalogue = DBProductInfo::GetAllProductInfo();
  // This name is used only when the catalogue has no row for the starting id or the row has no
  // name. The template is added either way, so animPrefabs.front() exists after loading.
  std::string startName = "Great White Shark";
  for (const auto& info : catalogue)
    if (info->productid == kStartProductId && info->product_name) startName = *info->product_name;
  animPrefabs.push_back(PrefabOf(kStartProductId, startName));
  for (const auto& info : catalogue) {
    // The starting creature is already at the front; adding it again would give it a second bot
    // index.
    if (info->productid == kStartProductId) continue;
    animPrefabs.push_back(PrefabOf(info->productid, info->product_name.value_or("")));
  }
}

// The returned reference points into animPrefabs and must not be kept across a change to that
// list. Ids are compared as text, so "02808" would not match "2808" and would get the first
// template.
const AnimPreFabsList::AnimPrefab& AnimPreFabsList::GetProductPrefab(
    const std::string& productId) const {
  EnsureTemplates();
  for (const auto& prefab : animPrefabs)
    if (prefab.name == productId) return prefab;
  return animPrefabs.front();
}

engine::Color AnimPreFabsList::ColorOf(int productId) const {
  return GetProductPrefab(std::to_string(GetProductId(productId))).color;
}

// The unmapped id can go to ColorOf, which maps it itself, but TexturePath does no mapping and
// needs the result of GetProductId.
engine::Color AnimPreFabsList::AgeColorOf(int productId, int myAgelevel) const {
  return CreatureLook::Tinted(ColorOf(productId), TexturePath(GetProductId(productId), myAgelevel));
}

// The fallback id comes from the app state, while the fallback template is built from
// kStartProductId; both must name the same creature for skin and body to match.
int AnimPreFabsList::GetProductId(int productId) const {
  EnsureTemplates();
  const std::string name = std::to_string(productId);
  for (const auto& prefab : animPrefabs)
    if (prefab.name == name) return productId;
  return AppDelegate::sharedManager().startProductId;
}

int AnimPreFabsList::AgeLevelOf(const ProductData& productData) {
  return AgeOf(productData);
}

// Only the exact stages 1, 4 and 7 have their own scale. Other levels are not rounded to a stage:
// 5 gives 1.0, not the 0.9 of stage 4.
float AnimPreFabsList::AgeScale(int myAgelevel) {
  switch (myAgelevel) {
    case 1:
      return 0.75f;
    case 4:
      return 0.9f;
    case 7:
      return 1.05f;
    default:
      return 1.0f;
  }
}

// For id 2808 and suffix "b" the path ends in "2808/2808b". The id is used as given, so callers
// that want the fallback skin must map it through GetProductId first.
std::string AnimPreFabsList::TexturePath(int productId, int myAgelevel) {
  const std::string id = std::to_string(productId);
  return Constants::folderResourcesAnimal + id + "/" + id + Objects::ProductAgeSuffix(myAgelevel);
}

std::string AnimPreFabsList::GetAnimPrefabsPath(int productId, int myAgelevel) {
  std::string suffix = Objects::ProductAgeSuffix(myAgelevel);
  // Suffix "c" shares the name of "b": an id of 2808 gives "2808b" for both.
  if (suffix == "c") suffix = "b";
  return std::to_string(productId) + suffix;
}

// Scales Body alone. The root's scale stays free for the caller, and the stretch on Mesh one level
// below is kept. The scale is set, not multiplied, so repeated calls do not add up.
void AnimPreFabsList::SetAnimScale(engine::GameObject& animObject, int myAgelevel) {
  if (animObject.transform().childCount() == 0) return;
  const float s = AgeScale(myAgelevel);
  animObject.transform().GetChild(0)->setLocalScale({s, s, s});
}

// The id is mapped before the path is built, so a model made from the fallback template also wears
// the fallback creature's skin. The same object is returned so that calls can be chained.
engine::GameObject& AnimPreFabsList::SetPlayerTexture(engine::GameObject& animObject, int productId,
                                                      int myAgelevel) const {
  Texture(animObject, TexturePath(GetProductId(productId), myAgelevel));
  SetAnimScale(animObject, myAgelevel);
  return animObject;
}

// Body is created as the root's first child because the age scale, the default bot colliders and
// the bot label all reach it through GetChild(0). The creature's stretch sits on Mesh, apart from
// the age scale on Body.
engine::GameObject& AnimPreFabsList::Instantiate(const AnimPrefab& prefab,
                                                 engine::Transform* parent) {
  engine::GameObject& root = engine::GameObject::Create(prefab.name, parent);
  engine::GameObject& body = engine::GameObject::Create("Body", &root.transform());
  engine::GameObject& mesh = engine::GameObject::Create("Mesh", &body.transform());
  mesh.transform().setLocalScale({prefab.stretchX, prefab.stretchY, prefab.stretchZ});
  mesh.AddComponent<engine::MeshView>(prefab.shape, prefab.color);
  root.AddComponent<CreatureSkin>().baseColor = prefab.color;
  // What the game's screens and modes set on a creature (attack, eating, panic, death) shows
  // through its animator.
  root.AddComponent<engine::Animator>();
  return root;
}

// The holder is asked for again as long as the handle is empty, so a stand that appears later is
// still found. Without one the result is null, which places the model at the scene root.
engine::Transform* AnimPreFabsList::HolderTransform() {
  if (!productHolder)
    if (auto* holder = ModeLauncher::Current().ProductHolder())
      productHolder = holder->handle<engine::GameObject>();
  return productHolder ? &productHolder->transform() : nullptr;
}

engine::GameObject& AnimPreFabsList::GetAnimObject(int productId, int myAgelevel,
                                                   bool isProductHolder,
                                                   engine::Transform* parent) {
  // The parent argument is ignored when the holder is requested, even if no holder exists.
  engine::Transform* under = isProductHolder ? HolderTransform() : parent;
  engine::GameObject& model = Instantiate(GetProductPrefab(std::to_string(productId)), under);
  return SetPlayerTexture(model, productId, myAgelevel);
}

engine::GameObject& AnimPreFabsList::GetAnimObject(const AnimPrefab& obj, int myAgelevel) const {
  engine::GameObject& model = Instantiate(obj, nullptr);
  int id = kStartProductId;
  // stoi throws for text that does not start with a number and for one too large for int; in both
  // cases the id stays 2808 and only the skin falls back, since the body already comes from the
  // given template.
  try {
    id = std::stoi(obj.name);
  } catch (const std::exception&) {
    spdlog::warn("[models] template \"{}\" is not named by a creature id", obj.name);
  }
  return SetPlayerTexture(model, id, myAgelevel);
}

engine::GameObject& AnimPreFabsList::GetAnimObject(const ProductData& productData,
                                                   bool isProductHolder) {
  const int id = productData.productInfo ? productData.productInfo->productid : kStartProductId;
  return GetAnimObject(id, AgeOf(productData), isProductHolder, nullptr);
}

engine::GameObject* AnimPreFabsList::GetRunningAnimObject(bool isProductHolder) {
  const int selected = engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0);
  auto product = ProductData::GetProductDataForProductId(selected);
  const auto& owned = AppDelegate::sharedManager().allProductData;
  // Reached when the saved selection has no product data, for example when nothing was ever
  // selected and the id reads as 0.
  if (!product && !owned.empty()) product = owned.front();
  if (!product) {
    spdlog::warn("[models] no creature is owned; no running model");
    return nullptr;
  }
  return &GetAnimObject(*product, isProductHolder);
}

// Looks only at the selected product, without falling back to the first owned one as
// GetRunningAnimObject does; an unowned selection gives 0.
int AnimPreFabsList::GetRunningProductLevel() const {
  const int selected = engine::PlayerPrefs::GetInt(Constants::SelectedProductId, 0);
  auto product = ProductData::GetProductDataForProductId(selected);
  return product && product->myProduct ? Objects::ProductLevel(*product->myProduct) : 0;
}

int AnimPreFabsList::GetMaxProductLevel() {
  int best = 0;
  for (const auto& product : AppDelegate::sharedManager().allProductData)
    if (product && product->myProduct)
      best = std::max(best, Objects::ProductLevel(*product->myProduct));
  return best;
}

// Here isProductHolder does not use the arena's stand: the model goes to the scene root and copies
// the local position and rotation of the given transform. Otherwise it goes under the parent and
// the position argument is not read.
engine::GameObject& AnimPreFabsList::GetFighterObject(int productId, int myAgelevel,
                                                      const engine::Transform& position,
                                                      bool isProductHolder,
                                                      engine::Transform* parent) {
  engine::GameObject& model =
      Instantiate(GetProductPrefab(std::to_string(productId)), isProductHolder ? nullptr : parent);
  if (isProductHolder) {
    model.transform().setLocalPosition(position.localPosition());
    model.transform().setLocalRotation(position.localRotation());
  }
  return SetPlayerTexture(model, productId, myAgelevel);
}

engine::GameObject* AnimPreFabsList::GetBotObject(int myAgelevel, engine::Transform* parent,
                                                  int selectedBot) {
  // The table must be loaded before the range check, or every index would be rejected on first
  // use.
  EnsureTemplates();
  if (selectedBot < 0 || selectedBot >= static_cast<int>(animPrefabs.size())) {
    spdlog::error("[models] bot template {} is outside the {} templates", selectedBot,
                  animPrefabs.size());
    return nullptr;
  }
  const AnimPrefab& prefab = animPrefabs[static_cast<std::size_t>(selectedBot)];
  engine::GameObject& bot = Instantiate(prefab, parent);
  // Deactivated before the physics and the arena's parts are added. Nothing below activates it
  // again, so that is left to the callback or the caller.
  bot.SetActive(false);
  // The bot's own template name is its id (no fallback).
  Texture(bot, Constants::folderResourcesAnimal + prefab.name + "/" + prefab.name +
                   Objects::ProductAgeSuffix(myAgelevel));
  SetAnimScale(bot, myAgelevel);

  // Without gravity and kinematic, the bot is moved by code instead of by physics forces.
  auto& body = bot.AddComponent<engine::Rigidbody>();
  body.setUseGravity(false);
  body.setIsKinematic(true);
  body.setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
  if (botBody)
    botBody(bot);
  else
    DefaultBotBody(bot);

  // The model is a "Bot"; below it, a trigger is where it eats, anything solid is the bot.
  bot.setTag("Bot");
  // Runs after the body step, since only colliders that already exist can be tagged. The root is
  // skipped, so a trigger placed on it cannot replace its "Bot" tag.
  for (auto* collider : bot.GetComponentsInChildren<engine::Collider>(true))
    if (&collider->gameObject() != &bot)
      collider->gameObject().setTag(collider->isTrigger() ? "BotEatCollider" : "Bot");
  engine::Color indicator = engine::Color::white();
  // An empty list keeps white; without this check size() - 1 would wrap around to a huge upper
  // bound.
  if (!indicatorColors.empty()) {
    // A look only: drawn off the game's seeded random, so that a seeded round plays the same.
    std::uniform_int_distribution<std::size_t> pick(0, indicatorColors.size() - 1);
    indicator = indicatorColors[pick(colourRandom_)];
  }
  engine::GameObject* canvas = nullptr;
  // The label goes under Body, so it follows Body's transform. The canvas stays null when no label
  // template is set, and the callback must accept that.
  if (playerCanvas && bot.transform().childCount() > 0)
    canvas = &playerCanvas(bot.transform().GetChild(0));
  int productId = kStartProductId;
  try {
    productId = std::stoi(prefab.name);
  } catch (const std::exception&) {
    spdlog::warn("[models] bot template \"{}\" is not named by a creature id", prefab.name);
  }
  // Called last, so the callback receives a bot whose skin, scale, colliders, tags and label are
  // all in place.
  if (onBotBuilt) onBotBuilt(bot, canvas, productId, indicator);
  return &bot;
}

// This is the index of the active scene, not of the persistent scene in which the factory itself
// lives.
int AnimPreFabsList::GetCurrentActiveScene() {
  return engine::Process::Current().scenes().activeScene().buildIndex();
}
