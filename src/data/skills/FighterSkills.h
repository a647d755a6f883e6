#pragma once

#include <utility>
#include <vector>

#include "src/data/skills/SkillString.h"

// What the skill and weapon models read: the species' skill list of the fighter catalogue and the
// skill text of a player's fighter.
class FighterSkills {
 public:
  // One id per piece of the species' skill list; the starting creature's list ("0") stands in for
  // an unknown species, and a piece that is not a number gives id 0 (logged).
  static std::vector<int> SpeciesSkillIds(int productId);
  // The entries of the skill text of the fighter row with that my_fighterid; none for a missing
  // row.
  static std::vector<SkillEntry> EntriesOfFighter(int fighterId);
  // The level the fighter's skill text gives id `id`; 0 when none.
  static int LevelOfFighter(int fighterId, int id);

  // One Model::Create(id) per piece of the species' skill list.
  template <class Model>
  static std::vector<Model> ModelsOfSpecies(int productId) {
    std::vector<Model> out;
    for (const int id : SpeciesSkillIds(productId)) out.push_back(Model::Create(id));
    return out;
  }

  // One Model::Create(id) per entry of the fighter's skill text, its level as unlock_level.
  template <class Model>
  static std::vector<Model> ModelsOfFighter(int fighterId) {
    std::vector<Model> out;
    for (const auto& entry : EntriesOfFighter(fighterId)) {
      auto model = Model::Create(entry.id);
      model.unlock_level = entry.level;
      out.push_back(std::move(model));
    }
    return out;
  }
};
