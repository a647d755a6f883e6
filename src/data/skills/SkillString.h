#pragma once

#include <string>
#include <vector>

// A fighter's skill text: "skillId-level" entries joined by ","; "0" means no skills.
struct SkillEntry {
  int id = 0;
  int level = 0;
};

class SkillString {
 public:
  // The entries of a fighter's skill text, in order. "0" (or an absent text) gives none; a piece
  // that does not split on "-" into exactly two integers is skipped.
  static std::vector<SkillEntry> Parse(const std::string& text);
  // The text a new fighter gets from its species list: one entry per piece, the first at level 1
  // and every later one at level 0, each with skill id `skillId`.
  static std::string ForSpecies(const std::vector<int>& skillIds);
};
