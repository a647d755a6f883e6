#include "src/modes/shooting/sniper/screens/PanelGame.h"

namespace Longsight {

void PanelGame::InitPanelGame() {}
void PanelGame::UpdateLevel() {}
void PanelGame::UpdateKillCount() {}
void PanelGame::UpdateHealthBar(float) {}
void PanelGame::UpdateBulletQuantity() {}
void PanelGame::ShowTextFirePopUp(const std::string&) {}
void PanelGame::ShowMissed(float) {}
void PanelGame::ActiveAlert() {}

}  // namespace Longsight
