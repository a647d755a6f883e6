/*
 * Filters a release by UI cover and press length, then turns the marker's object name into a slot,
 * as "3s" gives '3' - '1' = 2, and hands it to the current showcase.
 */
#include "src/shell/showcase/SpriteClickChecker.h"

#include "engine/core/GameObject.h"
#include "src/shell/showcase/StartPanelProduct.h"

int SpriteClickChecker::SlotOfName(const std::string& name) {
  if (name.size() == 2 && name[1] == 's' && name[0] >= '1' && name[0] <= '6') return name[0] - '1';
  return -1;
}

bool SpriteClickChecker::OnReleased(bool pointerOverUi, float pressSeconds) {
  if (pointerOverUi || pressSeconds > kMaxPressSeconds) return false;
  const int slot = SlotOfName(gameObject().name());
  if (slot < 0) return false;
  auto* showcase = StartPanelProduct::Instance();
  if (!showcase) return false;
  showcase->OpenMyProductPanelCallBack(slot);
  return true;
}
