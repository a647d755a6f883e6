#include "src/shell/home/PanelTable.h"

#include <algorithm>

const std::vector<PanelEntry>& PanelTable::All() {
  using C = PanelCanvas;
  using M = PanelMode;
  static const std::vector<PanelEntry> table = {
      {1, C::Canvas1080_1920, M::Once},
      {2, C::AnimationCanvas, M::Kept},
      {3, C::AnimationCanvas, M::Kept},
      {4, C::Canvas, M::Kept},
      {5, C::Canvas, M::Kept},
      {7, C::Canvas, M::Kept},
      {8, C::Canvas, M::Kept},
      {9, C::Canvas, M::Kept},
      {10, C::Canvas, M::New},
      {11, C::Canvas, M::Once},
      {12, C::AnimationCanvas, M::Once},
      {13, C::GameCanvas, M::New},
      {40, C::None, M::BattleScene},
      {50, C::GameCanvas, M::Once},
      {101, C::AnimationCanvas, M::New},
      {102, C::GameCanvas, M::New},
      {103, C::LeaderBoardCanvas, M::New},
      {104, C::AnimationCanvas, M::New},
      {105, C::AnimationCanvas, M::Kept},
      {106, C::iapCanvas, M::New},
      // The shortfall prompt is asked for by the creature screens of the pop-up canvas (level-up,
      // evolve, the start panel's section, the market): on the main canvas it would open under
      // them, out of reach.
      {107, C::GameCanvas, M::Unkept},
      {120, C::AnimationCanvas, M::Unkept},
      {122, C::iapCanvas, M::New},
      {124, C::Canvas, M::Unkept},
      {130, C::Canvas, M::Once},
      {140, C::AnimationCanvas, M::Once},
      {201, C::AnimationCanvas, M::Once},
      {301, C::Canvas, M::PgBoard},
      {302, C::AnimationCanvas, M::Once},
      {303, C::Canvas, M::Unkept},
      // The VIP button goes under every panel rather than on the pop-up canvas: the home screens'
      // close buttons sit where it does, and drawn over them it would take their taps.
      {401, C::Canvas1080_1920, M::Unkept},
      {402, C::GameCanvas, M::Unkept},
      {403, C::Canvas, M::Unkept},
      {404, C::Canvas, M::Unkept},
  };
  return table;
}

const PanelEntry* PanelTable::Find(int id) {
  const auto& table = All();
  const auto it =
      std::find_if(table.begin(), table.end(), [id](const PanelEntry& e) { return e.id == id; });
  return it == table.end() ? nullptr : &*it;
}

bool PanelTable::GetPanelAnswersKept(int id) {
  static constexpr int kIds[] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 50, 101, 102, 103};
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}
