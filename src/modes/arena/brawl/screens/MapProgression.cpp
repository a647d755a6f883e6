/*
 * Builds the strip of progress bars and plays it for the game just won. Start reads the old count,
 * has the map manager count the new game, and starts a routine that fills the earlier bars at once
 * and animates the next one. Without a map manager it shows map 0 with no earlier games.
 */
#include "src/modes/arena/brawl/screens/MapProgression.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/Constants.h"
#include "src/modes/arena/brawl/MapManager.h"
#include "src/modes/arena/brawl/screens/BrawlRewardRules.h"
#include "src/modes/arena/brawl/screens/ProgressFillBar.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

engine::GameObject& MapProgression::Build(engine::Transform* parent) {
  engine::GameObject& strip = ShellUi::Rect("MapProgression", parent, {0, -130}, {1000, 110});
  auto& progression = strip.AddComponent<MapProgression>();
  progression.currentMapImage =
      ShellUi::AddImage(ShellUi::Rect("currentMapImage", &strip.transform(), {-450, 0}, {90, 90}),
                        engine::Color::FromRGBA8(60, 160, 200))
          .handle<engine::Image>();
  progression.nextMapImage =
      ShellUi::AddImage(ShellUi::Rect("nextMapImage", &strip.transform(), {450, 0}, {90, 90}),
                        engine::Color::FromRGBA8(200, 160, 60))
          .handle<engine::Image>();
  engine::GameObject& bars = ShellUi::Rect("Bars", &strip.transform(), {0, 0}, {780, 40});
  for (int i = 0; i < kBars; ++i)
    progression.progressFillBars.push_back(ProgressFillBar::Build(&bars.transform(), i)
                                               .GetComponent<ProgressFillBar>()
                                               ->handle<ProgressFillBar>());
  // The strip stays inactive until the result screen turns it on, which keeps Start, and with it
  // the counting of the game, from running for other results.
  strip.SetActive(false);
  return strip;
}

void MapProgression::Start() {
  MapManager* maps = MapManager::Instance();
  mapIndex = maps ? maps->currentMapIndex : 0;
  // Must be read before SetGameCount. The old count is both the number of full bars and the index
  // of this game's bar: with 3 games counted, bars 0 to 2 are full and bar 3 fills.
  const int already = maps ? maps->GameCountUnderWater : 0;
  // This game counts on the map now, with the strip's first frame; the bars only show it.
  if (maps && !counted_) maps->SetGameCount();
  counted_ = true;
  StartCoroutine(ProgressRoutine(already));
  const auto [current, next] = BrawlRewardRules::ThumbnailNumbers(mapIndex);
  const std::string folder = Constants::folderResourcesImagesStoreIslandThumbnails;
  if (auto* image = currentMapImage.get())
    image->setSprite(folder + "island-thumbnails-" + std::to_string(current));
  if (auto* image = nextMapImage.get())
    image->setSprite(folder + "island-thumbnails-" + std::to_string(next));
}

void MapProgression::FillProgress() {
  MapManager* maps = MapManager::Instance();
  // This game is already in the count by now, so one is taken off to animate its bar again.
  StartCoroutine(ProgressRoutine(maps ? maps->GameCountUnderWater - 1 : 0));
}

void MapProgression::ShowProgress() {
  MapManager* maps = MapManager::Instance();
  const int g = maps ? maps->GameCount : 0;
  // A count outside the bar list starts nothing.
  if (g >= 0 && g < static_cast<int>(progressFillBars.size()))
    if (auto* bar = progressFillBars[g].get()) bar->Fill();
}

// Takes the count from before this game. At 10 or more, all ten bars go full and none is animated;
// a negative count changes nothing.
engine::Routine MapProgression::ProgressRoutine(int alreadyCounted) {
  const int bars = static_cast<int>(progressFillBars.size());
  for (int i = 0; i < alreadyCounted && i < bars; ++i)
    if (auto* bar = progressFillBars[i].get()) bar->FillMax();
  co_await engine::WaitForSeconds(0.1f);
  // Checked again after the wait because the bar is looked up through a handle and may be gone by
  // then.
  if (alreadyCounted >= 0 && alreadyCounted < bars)
    if (auto* bar = progressFillBars[alreadyCounted].get()) bar->Fill();
}

}  // namespace Tidebrawl
