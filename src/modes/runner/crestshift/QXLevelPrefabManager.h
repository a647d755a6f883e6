#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace Quakestride {

// A level template of the transform runner: its id and the builder of its object.
struct QXLevelTemplate {
  std::string name;
  std::function<engine::GameObject&()> build;
};

// The transform runner's level ids, in play order, and the choice of the level to build from the
// stored level index. Kept for the life of the run.
class QXLevelPrefabManager {
 public:
  static QXLevelPrefabManager& Instance();

  const std::vector<std::string> levelIdList{"101", "102", "103", "104", "105", "106", "107", "108",
                                             "109", "110", "111", "112", "113", "114", "115"};

  // The id for the stored index: in list order, a random one past the list.
  std::string GetCurrentLevelId() const;
  std::string LevelIdFor(int index) const;
  // The template named like the id; a random one when none is (null for an empty list).
  const QXLevelTemplate* GetCurrentLevelPrefab(const std::vector<QXLevelTemplate>& templates) const;
  const QXLevelTemplate* TemplateFor(const std::string& id,
                                     const std::vector<QXLevelTemplate>& templates) const;
};

}  // namespace Quakestride
