/*
 * Finds templates by linear search, the first match winning. A missing panel gives null, while an
 * unknown bullet or creature id falls back to the first entry of its list. The template pointers
 * returned point into the public vectors, so adding to or erasing from a list can leave them
 * dangling.
 */
#include "src/modes/shooting/sniper/PrefabsList.h"

#include <algorithm>

namespace Longsight {

namespace {
const PrefabsList::Template* FindNamed(const std::vector<PrefabsList::Named>& list,
                                       const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& n) { return n.name == name; });
  return it == list.end() ? nullptr : &it->prefab;
}
}  // namespace

void PrefabsList::SetPrefab(PrefabName name, Template prefab) {
  for (auto& entry : allPrefabs)
    if (entry.prefabName == name) {
      entry.prefab = std::move(prefab);
      return;
    }
  allPrefabs.push_back({name, std::move(prefab)});
}

engine::GameObject* PrefabsList::LoadPrefab(PrefabName name, engine::Transform* parent) const {
  // An entry with an empty template is passed over, because calling an empty std::function throws.
  for (const auto& entry : allPrefabs)
    if (entry.prefabName == name && entry.prefab) return &entry.prefab(parent);
  return nullptr;
}

bool PrefabsList::HasPrefab(PrefabName name) const {
  return std::any_of(allPrefabs.begin(), allPrefabs.end(),
                     [&](const auto& e) { return e.prefabName == name && e.prefab; });
}

const PrefabsList::Template* PrefabsList::GetBulletPrefab(const std::string& bulletId) const {
  if (const Template* found = FindNamed(bulletPrefabs, bulletId)) return found;
  return bulletPrefabs.empty() ? nullptr : &bulletPrefabs.front().prefab;
}

const PrefabsList::Template* PrefabsList::GetAnimalPrefeb(int productId) const {
  // Creature names are compared as decimal text, so id 7 matches only "7", not "07".
  if (const Template* found = FindNamed(allAnimalPrefabs, std::to_string(productId))) return found;
  return allAnimalPrefabs.empty() ? nullptr : &allAnimalPrefabs.front().prefab;
}

}  // namespace Longsight
