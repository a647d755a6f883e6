/*
 * Builds the cells of the map chooser and turns stored progress into what each one shows.
 * AssignValues reads the number of unlocked maps and the games played from the preferences, lets
 * StateFor decide lock, count and text, and keeps the count for the tap. The tap handler checks
 * the lock again, starts the round and then closes the chooser.
 */
#include "src/modes/arena/brawl/screens/LandLayoutItem.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/SpriteIcons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/AppDelegate.h"
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/BrawlLauncher.h"
#include "src/modes/arena/brawl/screens/PanelLandLayout.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

// Depends on its arguments alone. levelUnderWater is the number of open maps: with 3, maps 0 to 2
// are open and map 2 is the newest. A locked map keeps count 0 and an empty text.
LandLayoutItem::CellState LandLayoutItem::StateFor(int mapIndex, int levelUnderWater, int playCount,
                                                   int maxCount) {
  CellState s;
  if (mapIndex >= levelUnderWater) {
    s.locked = true;
    return s;
  }
  s.count = playCount;
  // With maxCount 10 and 12 games played, the newest map shows "10/10" and is on its bonus round.
  // An older map with 12 games keeps its 12, shows "11" and gets no bonus, since 12 is not equal
  // to maxCount.
  if (s.count > maxCount && mapIndex + 1 == levelUnderWater) s.count = maxCount;
  // The literal 10 of the game's text, and a completed older map shows its games less one.
  s.text = s.count <= 10 ? std::to_string(s.count) + "/10" : std::to_string(s.count - 1);
  s.bonus = s.count == maxCount;
  return s;
}

engine::GameObject& LandLayoutItem::Build(engine::Transform* parent, int mapIndex) {
  // Two columns filled row by row: index 3 gives column 1, row 1, so the cell sits at (230, 260).
  const int col = mapIndex % 2, row = mapIndex / 2;
  engine::GameObject& cell =
      ShellUi::Rect("Map" + std::to_string(mapIndex + 1), parent,
                    {col == 0 ? -230.0f : 230.0f, 520.0f - 260.0f * row}, {420, 230});
  auto& item = cell.AddComponent<LandLayoutItem>();
  engine::Button& button =
      ShellUi::CaptionButton("buttonLandLayout", &cell.transform(), {0, 0}, {420, 230},
                             "Map " + std::to_string(mapIndex + 1));
  item.buttonLandLayout = button.handle<engine::Button>();
  engine::GameObject& lock = ShellUi::Rect("imgLock", &cell.transform(), {150, 70}, {70, 70});
  engine::Image& padlock = ShellUi::AddImage(lock, engine::Color::white());
  padlock.setRaycastTarget(false);
  padlock.setSprite(engine::SpriteIcons::kLock);
  item.imgLock = lock.handle<engine::GameObject>();
  engine::GameObject& wins = ShellUi::Rect("imgWinCount", &cell.transform(), {0, -80}, {200, 60});
  ShellUi::AddImage(wins, engine::Color::FromRGBA8(0, 0, 0, 150)).setRaycastTarget(false);
  item.imgWinCount = wins.handle<engine::GameObject>();
  item.txtCount = ShellUi::Label("txtCount", &wins.transform(), {0, 0}, {200, 60}, "", 40)
                      .handle<engine::Text>();
  item.txtCount->setColor(engine::Color::white());
  // Comes last because it writes to the button image, the lock and the label whose handles are set
  // above.
  item.AssignValues(mapIndex);
  return cell;
}

void LandLayoutItem::Start() {
  if (auto* b = buttonLandLayout.get())
    b->onClick.AddListener([this] { ButtonLandLayoutCallBack(); });
}

void LandLayoutItem::AssignValues(int index) {
  mapIndex = index;
  if (auto* b = buttonLandLayout.get())
    if (auto* image = b->gameObject().GetComponent<engine::Image>())
      image->setSprite(std::string(Constants::folderResourcesImagesStoreIsland) + "LandLayout-" +
                       std::to_string(index + 1));
  maxCount = AppDelegate::sharedManager().gameCountToNextLevel;
  const int unlocked = engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0);
  const CellState s = StateFor(
      index, unlocked, engine::PlayerPrefs::GetInt(Constants::GetMapIndexKey(index), 0), maxCount);
  if (auto* g = imgLock.get()) g->SetActive(s.locked);
  if (auto* g = imgWinCount.get()) g->SetActive(!s.locked);
  currentMapPlayCount = s.count;
  if (auto* t = txtCount.get()) t->setText(s.text);
}

void LandLayoutItem::ButtonLandLayoutCallBack() {
  // The number of open maps is read afresh at the tap, so a tap on a locked cell does nothing.
  if (mapIndex >= engine::PlayerPrefs::GetInt(Constants::levelUnderWater, 0)) return;
  // If the round does not start, the chooser and the start panel stay as they are.
  if (!BrawlLauncher::StartBrawl(mapIndex, currentMapPlayCount == maxCount)) return;
  if (auto* chooser = PanelLandLayout::Instance()) chooser->Close(false);
  // The start panel closes with the round's start.
  StartPanel::EnterArena();
}

}  // namespace Tidebrawl
