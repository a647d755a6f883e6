/*
 * Rounds an odd adding value up once at start, then labels the gate, so 5 becomes 6.
 */
#include "src/modes/runner/tallyhorde/GateManager.h"

#include <string>

#include "engine/ui/Text.h"

void GateManager::Start() {
  if (!multiply && randomNumber % 2 != 0) ++randomNumber;
  if (engine::Text* label = GateNo.get())
    label->setText(multiply ? "X" + std::to_string(randomNumber) : std::to_string(randomNumber));
}
