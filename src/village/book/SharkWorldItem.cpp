/*
 * Gives a world button its number and logs that number on a tap; each Initialize call adds another
 * listener, so call it once per button.
 */
#include "src/village/book/SharkWorldItem.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"

void SharkWorldItem::Initialize(int id) {
  worldId = id;
  if (auto* button = btnEquip.get())
    button->onClick.AddListener([self = handle<SharkWorldItem>()] {
      if (auto* item = self.get()) item->GotToWorld();
    });
}

void SharkWorldItem::GotToWorld() const {
  spdlog::info("goto world number ........{}", worldId);
}
