/*
 * Takes the gate's value from its own text, then raises value and text together, so the number
 * shown is the number of units a passing unit becomes.
 */
#include "src/modes/shooting/sharkdefense/gateScript.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/ui/Text.h"
#include "src/modes/shooting/sharkdefense/GameManager_def.h"

namespace wall_keep {

void gateScript::Start() {
  const int level = GameManager_def::StoredLevel();
  if (engine::Text* text = textValue.get()) {
    const std::string& shown = text->text();
    int parsed = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed);
    // The whole text must be a number: "3" is taken, while "x3" and "3x" leave gateValue
    // unchanged.
    if (error == std::errc() && end == shown.data() + shown.size())
      gateValue = parsed;
    else
      spdlog::warn("[defense] gate text '{}' is not a whole number; the gate keeps {}", shown,
                   gateValue);
  }
  // A text of 2 stays 2 at level 5, becomes 3 at level 6 and 4 at level 11.
  for (int step : {5, 10}) {
    if (level <= step) break;
    ++gateValue;
    if (engine::Text* text = textValue.get()) text->setText(std::to_string(gateValue));
  }
}

}  // namespace wall_keep
