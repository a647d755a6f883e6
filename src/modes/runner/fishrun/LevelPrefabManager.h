#pragma once

#include <array>
#include <string>
#include <vector>

namespace Quakestride {

// The runner's level list: the level id played at each stored level index ("current_scene").
// Kept for the run (RunnerContext's process).
class LevelPrefabManager {
 public:
  static constexpr const char* kLevelKey = "current_scene";
  static constexpr std::array<const char*, 24> levelIdList{
      "101", "102", "111", "222", "333", "444", "103", "104", "105", "106", "107", "108",
      "109", "110", "111", "112", "113", "114", "115", "116", "117", "118", "119", "120"};

  static LevelPrefabManager& Instance();

  // The id at the stored index; past the list, an id drawn afresh at every call.
  std::string GetCurrentLevelId() const;
  // The position in `templateNames` of the first template named by the current id; a template
  // drawn from the whole list when none is; -1 for an empty list.
  int GetCurrentLevelPrefab(const std::vector<std::string>& templateNames) const;
};

}  // namespace Quakestride
