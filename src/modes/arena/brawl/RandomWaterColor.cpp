/*
 * Paints the arena water from a list of colours: a valid index recolours the meshes below the
 * object and is then stored, both in the field and as a preference.
 */
#include "src/modes/arena/brawl/RandomWaterColor.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/MeshView.h"

namespace Tidebrawl {

void RandomWaterColor::SetWaterColor(int i) {
  // An empty list refuses every index, 0 included.
  if (i < 0 || i >= static_cast<int>(mats.size())) {
    spdlog::warn("water colour {} is not one of the {} water looks; the water stays as it is", i,
                 mats.size());
    return;
  }
  colorIndex = i;
  for (engine::MeshView* mesh : gameObject().GetComponentsInChildren<engine::MeshView>(true))
    mesh->color = mats[static_cast<std::size_t>(i)];
  engine::PlayerPrefs::SetInt(kColorIndexKey, i);
}

}  // namespace Tidebrawl
