#pragma once

#include "src/shell/ports/PgBoardPort.h"

namespace engine {
class GameObject;
}

// Builds the key-chest board: a new board under the parent at each opening (panel 301, the mode
// screens that offer it), and the key icon that flies to the key bar.
class PgBoardLoader final : public PgBoardPort {
 public:
  static PgBoardLoader Instance() { return {}; }
  // The home's panel 301.
  void LoadPgBoard(engine::Transform* canvas) override;
  engine::GameObject* OpenPgBoard(engine::Transform* parent);
  engine::GameObject& GetKeyIcon(engine::Transform* parent);
};
