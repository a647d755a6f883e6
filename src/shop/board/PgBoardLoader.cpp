#include "src/shop/board/PgBoardLoader.h"

#include "engine/core/GameObject.h"
#include "src/shell/format/ShellUi.h"
#include "src/shop/board/PGBoard.h"

engine::GameObject* PgBoardLoader::OpenPgBoard(engine::Transform* parent) {
  if (!parent) return nullptr;
  return &PGBoard::Build(parent);
}

engine::GameObject& PgBoardLoader::GetKeyIcon(engine::Transform* parent) {
  engine::GameObject& icon = ShellUi::Rect("KeyIcon", parent, {0, 0}, {80, 80});
  ShellUi::AddImage(icon, engine::Color::FromRGBA8(250, 200, 40));
  return icon;
}
