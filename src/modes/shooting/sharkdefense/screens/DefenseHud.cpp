/*
 * Writes the stored level number once at start, then polls both towers every frame and rewrites a
 * health text only when its number changes. A tower whose handle no longer resolves is shown with
 * 0 health.
 */
#include "src/modes/shooting/sharkdefense/screens/DefenseHud.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"
#include "src/modes/shooting/sharkdefense/enemySpawner.h"
#include "src/modes/shooting/sharkdefense/playerControllerSpawner.h"

namespace wall_keep {

void DefenseHud::Start() {
  if (engine::Text* text = levelText.get())
    text->setText("Level " + std::to_string(GameManager_def::StoredLevel() + 1));
}

void DefenseHud::Update() {
  auto show = [](engine::Text* text, int& shown, int health, const char* label) {
    health = std::max(health, 0);
    // The remembered values begin at -1, which a health clamped to 0 can't equal, so the first
    // update fills in each text that exists.
    if (!text || health == shown) return;
    shown = health;
    text->setText(std::string(label) + std::to_string(health));
  };
  if (const auto* own = playerTower.get())
    show(playerHealthText.get(), shownPlayer_, own->health, "Your tower ");
  else
    show(playerHealthText.get(), shownPlayer_, 0, "Your tower ");
  if (const auto* rival = enemyTower.get())
    show(enemyHealthText.get(), shownEnemy_, rival->health, "Enemy tower ");
  else
    show(enemyHealthText.get(), shownEnemy_, 0, "Enemy tower ");
}

}  // namespace wall_keep
