#pragma once

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class AppDelegate;
class ProductData;

// The creature model factory: one template per creature of the catalogue, named by the creature's
// product id, each a low-poly body of the creature's kind (CreatureLook::ShapeFor, a mesh of
// engine::CreatureMeshes) in the creature's own colour. A model is
// a copy of a template dressed for an age stage: its skin texture "Animal/<id>/<id><a|b|c>" (the
// age tint of the colour) and the age scale of its first child ("Body"). An id without a template
// gets the first template (the starting creature 2808) with 2808's texture.
//
// The factory survives scene loads: the first one to wake stays for the run, a later one destroys
// its own object. Instance() finds it; Ensure() makes it when there is none.
class AnimPreFabsList : public engine::Behaviour {
 public:
  // An object template of a creature.
  struct AnimPrefab {
    std::string name;  // the product id as decimal text
    std::string shape;
    engine::Color color;
    float stretchX = 1, stretchY = 1, stretchZ = 1;
  };
  using ObjectRef = engine::Handle<engine::GameObject>;

  static AnimPreFabsList* Instance();
  static AnimPreFabsList* SharedManager() { return Instance(); }
  // The run's factory, made in the persistent scene when none is alive.
  static AnimPreFabsList& Ensure();

  // An object template: builds an instance under the parent (null: the scene root).
  using Template = std::function<engine::GameObject&(engine::Transform* parent)>;

  std::vector<AnimPrefab> animPrefabs;  // the first entry is the fallback
  ObjectRef productHolder;              // the arena's creature stand (taken from the arena)
  // The name and level label placed above an arena bot (under the bot's first child).
  Template playerCanvas;
  std::vector<engine::Color> indicatorColors;
  // The panel the bots' off-screen indicators are drawn on (the arena's, when it sets one).
  ObjectRef demoFighterPanel;
  // Effect and weapon templates the modes read; each made inactive (a burst of its colour, the
  // weapon a short barrel) until a mode sets its own.
  Template DashParticleFxPrefab, LevelUpFxPrefab, CrownFxPrefab, NPCKillFxPrefab,
      NPCKillBloodFxPrefab, PlayerDeathFxPrefab, EnemyDeathFxPrefab, gun1;
  std::vector<Template> botPrefabs;    // declared for scene data; nothing reads it
  AppDelegate* appDelegate = nullptr;  // the run's app state, taken when the factory wakes

  // What a bot template carries for the arena: the body colliders the arena plays with, added to
  // each bot copy before the colliders are tagged. Unset, a bot gets the factory's own body
  // sphere and mouth trigger.
  std::function<void(engine::GameObject& bot)> botBody;
  // The arena's creature controller on a finished bot: PlayerController of type bot for the
  // bot's product id, its label (the playerCanvas instance; null without a template) with the
  // off-screen indicator colour drawn from indicatorColors. Unset until the arena installs it.
  std::function<void(engine::GameObject& bot, engine::GameObject* canvas, int productId,
                     engine::Color indicator)>
      onBotBuilt;

  // The effect template of a field name ("NPCKillFxPrefab" ...); null for another name.
  const Template* EffectTemplate(const std::string& fieldName) const;

  void Awake() override;
  void Start() override;

  // Fills animPrefabs from the catalogue (2808 first); done on first use, so that the home start's
  // user-row load stays the run's first database access.
  void LoadTemplates();
  void EnsureTemplates() const;

  const AnimPrefab& GetProductPrefab(const std::string& productId) const;
  // The creature's own colour, the one every screen and mode shows it in (its template's; the
  // starting creature's for an id without one), and that colour as an age stage tints it.
  engine::Color ColorOf(int productId) const;
  engine::Color AgeColorOf(int productId, int myAgelevel) const;
  // productId when a template of that name exists, else the starting creature 2808.
  int GetProductId(int productId) const;
  engine::GameObject& SetPlayerTexture(engine::GameObject& animObject, int productId,
                                       int myAgelevel) const;
  static void SetAnimScale(engine::GameObject& animObject, int myAgelevel);
  static float AgeScale(int myAgelevel);
  // The age stage (1, 4, 7) of an owned creature; 1 without an owned row.
  static int AgeLevelOf(const ProductData& productData);
  static std::string TexturePath(int productId, int myAgelevel);

  engine::GameObject& GetAnimObject(int productId, int myAgelevel, bool isProductHolder,
                                    engine::Transform* parent);
  engine::GameObject& GetAnimObject(const AnimPrefab& obj, int myAgelevel) const;
  engine::GameObject& GetAnimObject(const ProductData& productData, bool isProductHolder);
  // The selected creature ("SelectedProdcutId"), else the first owned one; null when none is owned.
  engine::GameObject* GetRunningAnimObject(bool isProductHolder);
  int GetRunningProductLevel() const;
  static int GetMaxProductLevel();
  engine::GameObject& GetFighterObject(int productId, int myAgelevel,
                                       const engine::Transform& position, bool isProductHolder,
                                       engine::Transform* parent);
  static std::string GetAnimPrefabsPath(int productId, int myAgelevel);
  // An inactive arena bot from template selectedBot: textured and scaled by the template's own
  // id, a kinematic body, the model tagged "Bot" and each collider below it "BotEatCollider" when
  // it is a trigger, else "Bot", then the arena's controller and label (onBotBuilt). Null (with a
  // log line) for an index outside the list.
  engine::GameObject* GetBotObject(int myAgelevel, engine::Transform* parent, int selectedBot);
  static int GetCurrentActiveScene();

  // Builds a bare copy of a template under parent (null: the scene root).
  static engine::GameObject& Instantiate(const AnimPrefab& prefab, engine::Transform* parent);

 private:
  engine::Transform* HolderTransform();
  void FillEffectTemplates();

  // Draws the bots' indicator colours: a source of its own, so the game's random sequence stays as
  // it was, seeded from the run's seed so that a seeded run draws the same colours.
  std::minstd_rand colourRandom_;
};
