#include "src/modes/arena/brawl/PlayerCanvas.h"

#include "engine/core/GameObject.h"
#include "src/modes/arena/brawl/GameManager.h"
#include "src/shell/localization/LocalizationManager.h"

namespace Tidebrawl {

void PlayerCanvas::Start() {
  if (!isBotCanvas) nameText = LocalizationManager::GetInstance().getLocalizedString("You");
}

void PlayerCanvas::LateUpdate() {
  if (!isBotCanvas) return;
  auto* manager = Tidebrawl::GameManager::Instance();
  if (!manager || !manager->gameCamera) return;
  const engine::Transform& cam = manager->gameCamera->transform();
  transform().LookAt(transform().position() + cam.forward(), cam.up());
}

}  // namespace Tidebrawl
