/*
 * Converts between the stored skill text and its entries: ForSpecies writes the form that Parse
 * reads back.
 */
#include "src/data/skills/SkillString.h"

#include <spdlog/spdlog.h>

#include "src/core/AppDelegate.h"
#include "src/core/StringParse.h"

std::vector<SkillEntry> SkillString::Parse(const std::string& text) {
  std::vector<SkillEntry> out;
  if (text == "0") return out;
  for (const auto& piece : AppDelegate::ComponentsSeparatedByString(text, ",")) {
    const auto parts = AppDelegate::ComponentsSeparatedByString(piece, "-");
    // A piece with the wrong number of parts, such as "1-2-3", is dropped silently, while "7-x"
    // reaches the number check and is logged.
    if (parts.size() != 2) continue;
    const auto id = StringParse::ToInt(parts[0]);
    const auto level = StringParse::ToInt(parts[1]);
    if (!id || !level) {
      spdlog::warn("[skills] skill entry \"{}\" is not two integers; skipped", piece);
      continue;
    }
    out.push_back(SkillEntry{*id, *level});
  }
  return out;
}

std::string SkillString::ForSpecies(const std::vector<int>& skillIds) {
  std::string out;
  for (std::size_t i = 0; i < skillIds.size(); ++i) {
    if (i > 0) out += ",";
    // The ids 4 and 9 give "4-1,9-0".
    out += std::to_string(skillIds[i]) + "-" + (i == 0 ? "1" : "0");
  }
  return out;
}
