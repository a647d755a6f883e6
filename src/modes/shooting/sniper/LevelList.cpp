/*
 * Generates the mission table as comma-separated text, one row per mission, from small rules on
 * the 0-based row number. Row checks the range and joins the results of the helpers, and both
 * public lists collect the same rows in order.
 */
#include "src/modes/shooting/sniper/LevelList.h"

#include <fmt/format.h>

#include <array>

namespace Longsight {

namespace {

// The first fourteen missions teach the game on five common creatures.
constexpr std::array<int, 14> kFirstSpecies = {2808, 2826, 2864, 2817, 2821, 2808, 2826,
                                               2817, 2821, 2808, 2826, 2817, 2821, 2864};
// From mission 15 on, the hunted species walk through this cycle.
constexpr std::array<int, 39> kSpeciesCycle = {
    2375, 2317, 2359, 2348, 2817, 2864, 2990, 2819, 2376, 2319, 2406, 2337, 2801,
    2802, 2811, 2822, 2827, 2839, 2857, 2858, 2869, 5878, 5928, 2806, 2818, 2823,
    2829, 2831, 2841, 2860, 2862, 2865, 2870, 2824, 2808, 2826, 2803, 2821, 2358};
constexpr int kFirstCycleRow = 14;

int AnimalToHunt(int r) {
  if (r <= 13) return 1;
  if (r == 14) return 2;
  if (r <= 18) return 1;
  if (r <= 23) return 2;
  // From row 24 on, every fifth row asks for three kills: 24, 29, 34 and so on.
  return (r + 1) % 5 == 0 ? 3 : 2;
}

int RewardAmount(int r) {
  if (r <= 10) return 15;
  // Integer division gives steps of ten rows: rows 11 to 20 pay 20, rows 21 to 30 pay 25, and rows
  // 101 to 110 pay 65.
  if (r <= 110) return 15 + 5 * ((r - 1) / 10);
  return 70;
}

int SelectedAnimalId(int r) {
  if (r < kFirstCycleRow) return kFirstSpecies[static_cast<std::size_t>(r)];
  // Row 14 takes the first entry, and row 53, 39 rows later, takes it again.
  return kSpeciesCycle[static_cast<std::size_t>((r - kFirstCycleRow) % kSpeciesCycle.size())];
}

std::vector<std::string> AllRows() {
  std::vector<std::string> rows;
  rows.reserve(LevelList::kRowCount);
  for (int r = 0; r < LevelList::kRowCount; ++r) rows.push_back(LevelList::Row(r));
  return rows;
}

}  // namespace

std::string LevelList::Row(int r) {
  // The helpers index their arrays without a check, so a negative row has to be stopped here.
  if (r < 0 || r >= kRowCount) return {};
  constexpr int kNumberOfBullet = 0;
  // Row 0 reads "0,1,15,0,2808" and row 24 reads "24,3,25,0,2406".
  return fmt::format("{},{},{},{},{}", r, AnimalToHunt(r), RewardAmount(r), kNumberOfBullet,
                     SelectedAnimalId(r));
}

std::vector<std::string> LevelList::AllLevel_A() {
  return AllRows();
}

std::vector<std::string> LevelList::AllLevel_B() {
  return AllRows();
}

}  // namespace Longsight
