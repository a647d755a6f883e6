/*
 * Holds the rules that turn a level row or mission number into night, mines, spawn counts, places
 * and colours, without touching the scene. Randomness comes in through the caller's generator, so
 * its state and the arguments decide every result. The level row counts from 0 while the other
 * rules take a number from 1, so PlanSpawns adds 1 before it compares.
 */
#include "src/modes/shooting/sniper/LevelSetup.h"

namespace Longsight {

namespace {
constexpr int kFirstNightA = 3;
constexpr int kFirstNightB = 9;
constexpr int kNightEvery = 3;
constexpr int kLastFirstLevel = 3;  // missions 1 to 3 spawn only targets
}  // namespace

bool LevelSetup::IsNightLevel(int n, DomainType domain) {
  int first = domain == DomainType::A ? kFirstNightA : kFirstNightB;
  // The lower bound keeps missions 3 and 6 in daylight outside bucket A, where 9 is the first
  // night; in bucket A it only rules out 0 and below.
  return n % kNightEvery == 0 && n >= first;
}

bool LevelSetup::HasMines(int n, int mineLevelMultiplier) {
  // The multiplier is tested first because n % 0 is undefined.
  return mineLevelMultiplier > 0 && n % mineLevelMultiplier == 0;
}

bool LevelSetup::UsesCloseRange(int n, DomainType domain) {
  return domain == DomainType::A && n <= kLastFirstLevel;
}

LevelLook LevelSetup::Look(bool night) {
  if (night) {
    return {false, engine::Color::FromRGBA8(10, 45, 70, 0), engine::Color::FromRGBA8(0, 0, 0, 255)};
  }
  return {true, engine::Color::FromRGBA8(47, 124, 164, 0),
          engine::Color::FromRGBA8(255, 255, 255, 255)};
}

SpawnPlan LevelSetup::PlanSpawns(const Level& level, engine::Random& random) {
  int n = level.levelNo + 1;
  SpawnPlan plan;
  if (n <= kLastFirstLevel) {
    // With 2 to hunt, the second mission gets 5 or 6 targets, since Range leaves out its upper
    // bound.
    int extra = level.levelNo == 0 ? 1 : random.Range(3, 5);
    plan.targets = level.animalToHunt + extra;
    plan.arrows = level.levelNo == 0;
    return plan;
  }
  plan.targets = level.animalToHunt + 1;
  // A fresh bound of 2 or 3 before each spawn: two others always, a third half of the time.
  while (plan.others < random.Range(2, 4)) ++plan.others;
  return plan;
}

engine::Vector3 LevelSetup::SpawnPosition(engine::Random& random) {
  float x = static_cast<float>(random.Range(-50, 50));
  float y = static_cast<float>(random.Range(0, 10));
  float z = static_cast<float>(random.Range(-30, 50));
  return {x, y, z};
}

std::vector<std::string> LevelSetup::GetRandomAnimal(const std::vector<std::string>& templateNames,
                                                     int selectedId) {
  // Names are compared as text, so a template must be named with the plain decimal id to be left
  // out.
  std::string hunted = std::to_string(selectedId);
  std::vector<std::string> pool;
  for (const std::string& name : templateNames) {
    if (name != hunted) pool.push_back(name);
  }
  return pool;
}

std::array<MinePlacement, 2> LevelSetup::MinePlacements(int environment) {
  if (environment <= 0) {
    return {{{{-196.4f, -192.5f, 879.6f}, {-179, 0, 21.51f}, 8.75f},
             {{65, -180, 679.6f}, {-179, 0, 74.91f}, 7.42f}}};
  }
  if (environment == 1) {
    return {{{{58.2f, -153.55f, 560.13f}, {-179.35f, 0, 74.91f}, 7.42f},
             {{-185.4f, -167.7f, 763}, {-179, 0, 1.69f}, 8.75f}}};
  }
  return {{{{-159.9f, -148.1f, 620.4f}, {-179, 0, 0}, 7.42f},
           {{48.9f, -120, 699.3f}, {-179, 0, 80}, 7.42f}}};
}

}  // namespace Longsight
