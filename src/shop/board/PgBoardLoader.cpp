/*
 * Chooses where a key board is placed and builds it there, and makes a loose key icon. It keeps no
 * state, so each call builds a new object.
 */
#include "src/shop/board/PgBoardLoader.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteIcons.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/UIManager.h"
#include "src/shop/board/PGBoard.h"

void PgBoardLoader::LoadPgBoard(engine::Transform* canvas) {
  // In the home the board goes over the hub (its game canvas), not under it.
  auto* manager = UIManager::sharedManager();
  auto* game = manager ? manager->GameCanvas.get() : nullptr;
  // The canvas passed in serves only when there is no manager or its game canvas is gone.
  OpenPgBoard(game ? &game->transform() : canvas);
}

engine::GameObject* PgBoardLoader::OpenPgBoard(engine::Transform* parent) {
  if (!parent) return nullptr;
  return &PGBoard::Build(parent);
}

engine::GameObject& PgBoardLoader::GetKeyIcon(engine::Transform* parent) {
  engine::GameObject& icon = ShellUi::Rect("KeyIcon", parent, {0, 0}, {80, 80});
  ShellUi::AddImage(icon, engine::Color::white(), engine::SpriteIcons::kKeys);
  return icon;
}
