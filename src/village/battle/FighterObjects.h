#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/data/fighters/FighterAttributes.h"
#include "src/data/skills/DBSkillInfo.h"

namespace engine {
class GameObject;
}
class ProductData;
class FighterNode;

// One creature on the battle field: its creature model, its side, its stats in row form, its
// health during the battle, the level and age it is shown at, and its animation state.
class FighterObjects {
 public:
  // Animation states.
  static constexpr int kIdle = 1;
  static constexpr int kApproaching = 0;
  static constexpr int kAttacking = 4;
  static constexpr int kBeingHit = 5;

  std::shared_ptr<ProductData> productData;
  bool isOwned = false;
  FighterAttributes fighterAttributes;
  int health = 0;
  int maxHealth = 0;
  int productLevel = 0;
  int ageLevel = 1;
  std::string ageSuffix = "a";
  int skill = 50;
  bool willMove = true;
  float fighterScaleFactor = 1.0f;
  int fightSequence = kIdle;
  std::vector<DBSkillInfo> allSkillInfo;  // kept for the fighter; no attack uses a skill
  engine::Handle<engine::GameObject> nodeFighter;
  engine::Handle<FighterNode> fighterNode;

  // A fighter of the creature; selectedBattle decides the opponents' age in battles 5 and 10.
  static std::shared_ptr<FighterObjects> Create(const std::shared_ptr<ProductData>& productData,
                                                bool isOwned, int selectedBattle);
  float GetScalePercentage() const { return fighterScaleFactor; }
  static int GetSkillUnlockLevel(int index);
  // A skill of the skill table by id.
  using SkillLookup = std::function<DBSkillInfo(int skillId)>;
  // The skills of a fighter's skill text ("id-level" pieces joined by ","), none when the
  // catalogue's skill list is "0". Skill id 0 stands for 8001. Each skill unlocks at its level, or
  // at its position's unlock level once productLevel has reached that; skills the table does not
  // know (id 0) are left out.
  static std::vector<DBSkillInfo> LoadSkills(const std::string& catalogueSkills,
                                             const std::string& fighterSkills, int productLevel,
                                             const SkillLookup& lookup);
  void setFightAnimation(int sequence) { fightSequence = sequence; }
  int ElementId() const;
  int ProductId() const;
  std::string Name() const;
  // The level its fighter row stores (the level badge's number); productLevel without a row.
  int FighterLevel() const;

  // A size setting of the battle's creatures, kept for the run; nothing reads it.
  static float fightDragonAnimalSize();
  static void setFightDragonAnimalSize(float size);
};
