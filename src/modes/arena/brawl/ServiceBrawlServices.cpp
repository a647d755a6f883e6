/*
 * Gives the arena access to two pieces of the home interface, its canvas and its rating panel.
 */
#include "src/modes/arena/brawl/ServiceBrawlServices.h"

#include "engine/core/GameObject.h"
#include "src/shell/home/UIManager.h"

namespace Tidebrawl {

// The shared manager's canvas wins over the search by name; the result is null when neither
// exists.
engine::Transform* ServiceBrawlServices::GameCanvas() {
  if (UIManager* ui = UIManager::sharedManager(); ui && ui->GameCanvas)
    return &ui->GameCanvas->transform();
  if (engine::GameObject* canvas = engine::GameObject::Find("GameCanvas"))
    return &canvas->transform();
  return nullptr;
}

void ServiceBrawlServices::KeepRatingPanelOnTop() {
  if (UIManager* ui = UIManager::sharedManager(); ui && ui->appRetingPanel)
    ui->appRetingPanel->transform().SetAsLastSibling();
}

}  // namespace Tidebrawl
