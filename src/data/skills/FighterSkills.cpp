/*
 * Reads skill ids from the species catalogue and id-level pairs from a player's fighter row, which
 * the templates in the header turn into models.
 */
#include "src/data/skills/FighterSkills.h"

#include <spdlog/spdlog.h>

#include <string>

#include "src/data/fighters/DBFighterInfo.h"
#include "src/data/fighters/DBMyFighter.h"
#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"

std::vector<int> FighterSkills::SpeciesSkillIds(int productId) {
  std::vector<int> out;
  const auto info = DBFighterInfo::GetFighterInfo(productId);
  const std::string list = info && info->skills ? *info->skills : std::string("0");
  for (const auto& piece : AppDelegate::ComponentsSeparatedByString(list, ",")) {
    const auto id = StringParse::ToInt(piece);
    if (!id)
      spdlog::warn("[skills] skill id \"{}\" of creature {} is not a number", piece, productId);
    // An unreadable piece still takes its place, so "5,x,7" gives 5, 0, 7.
    out.push_back(id.value_or(0));
  }
  return out;
}

std::vector<SkillEntry> FighterSkills::EntriesOfFighter(int fighterId) {
  const auto fighter = DBMyFighter::Create(fighterId, true);
  if (!fighter || !fighter->skills) return {};
  return SkillString::Parse(*fighter->skills);
}

int FighterSkills::LevelOfFighter(int fighterId, int id) {
  // The first entry with the id wins. A result of 0 can mean a listed entry at level 0 as well as
  // no entry.
  for (const auto& entry : EntriesOfFighter(fighterId))
    if (entry.id == id) return entry.level;
  return 0;
}
