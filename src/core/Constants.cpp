/*
 * Builds preference keys, arena rewards and random picks; the draws here and in the header's
 * templates share the current process's random source, so an added draw shifts the ones after it.
 */
#include "src/core/Constants.h"

#include <algorithm>
#include <random>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

std::vector<std::string> Constants::GetBotNameList(int length) {
  // The upper limit is what lets the loop end: repeated names are rejected, so more than BotName
  // holds could never be reached.
  const int wanted = std::clamp(length, 0, static_cast<int>(BotName.size()));
  std::vector<std::string> names;
  while (static_cast<int>(names.size()) < wanted) {
    std::string name =
        BotName[static_cast<std::size_t>(RandomIndex(static_cast<int>(BotName.size())))];
    if (std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  }
  return names;
}

std::string Constants::GetMapIndexKey(int mapIndex) {
  return "PlayCount" + std::to_string(mapIndex);
}

int Constants::CoinLevelMultiplier(int score, int mapIndex) {
  return score * (mapIndex + 1);
}

std::string Constants::GetAdViewCountTag(int productId) {
  return std::to_string(productId) + adViewCount;
}

double Constants::UnitRandom() {
  return std::uniform_real_distribution<double>(
      0.0, 1.0)(engine::Process::Current().random().Generator());
}

int Constants::RandomIndex(int count) {
  return engine::Process::Current().random().Range(0, count);
}
