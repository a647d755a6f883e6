#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/modes/shooting/sniper/BoardKey.h"
#include "src/modes/shooting/sniper/Level.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Longsight {

// Puts a Sniper mission on the stage and clears it: the row "LSLevel" plays, the day or night
// look, the mines, the targets of the hunted species and the other creatures, the board key, and
// a missed shot passed on to every target.
class LevelManager : public engine::Behaviour {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  std::vector<Level> levelList;
  ObjectRef animalContainer;            // parent of every spawned creature
  std::vector<ObjectRef> allAnimal;     // every creature of the current attempt
  std::vector<ObjectRef> attemptMines;  // every mine placed during the current attempt
  ObjectRef g;                          // the last arrow marker placed

  static LevelManager* Instance();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  std::vector<Level> LoadAllLevel() const;
  Level GetCurrentLevelInfo() const;
  // The row the stored level plays, without a scene.
  static Level CurrentLevelInfo();
  // "LSLevel" as stored (0 when absent), not capped: the level the home shows.
  static int GetSniperLevelCount();

  void LoadLevel();
  void LoadMines();
  std::vector<std::string> GetRandomAnimal(int selectedId) const;
  void ResetLevel();
  bool ShouldGiveKey() const;
  const BoardKey& boardKey() const { return boardKey_; }
  BoardKey& boardKey() { return boardKey_; }
  void PlayerMissed();
  void StopAllAnimal();
  void LoadNormalMode();
  void LoadNightMode();

 private:
  engine::GameObject& SpawnCreature(int productId);
  void InitAnimal(int productId, engine::GameObject& creature);
  void ApplyLook(bool night);

  BoardKey boardKey_;
};

}  // namespace Longsight
