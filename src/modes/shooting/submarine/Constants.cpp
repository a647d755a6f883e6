/*
 * Holds the pool of enemy names, draws one from it at random and builds the key string for a map
 * index.
 */
#include "src/modes/shooting/submarine/Constants.h"

#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace Dunetrail {

// The count is part of the type, so adding a name means changing 36 here and in the header. Too
// few entries would leave null pointers at the end, from which GetBotNameList cannot build
// strings.
const std::array<const char*, 36> Constants::BotName = {
    "Marlo",     "Tessa",    "Brody",   "Ines",   "Kofi",    "Lena",    "Oskar",    "Priya",
    "Ruben",     "Sade",     "Tomas",   "Yuki",   "Ada",     "Nils",    "Reefr4t",  "D33pDiver",
    "Sh4rkBait", "KelpKing", "NoScope", "Tidal",  "GillGuy", "Abyss99", "Sonar",    "Wr3ckless",
    "Finn_Fast", "Coralyn",  "Bubbl3s", "Depth",  "Harpoon", "Mako",    "Nautilus", "Torpedo7",
    "Squidly",   "Br1ny",    "Ekko",    "Waverly"};

std::vector<std::string> Constants::GetBotNameList(int /*length*/) {
  const std::vector<std::string> all(BotName.begin(), BotName.end());
  const int pick = engine::Process::Current().random().Range(0, static_cast<int>(all.size()));
  return {all[static_cast<std::size_t>(pick)]};
}

std::string Constants::GetMapIndexKey(int mapIndex) {
  return "PlayCount" + std::to_string(mapIndex);
}

}  // namespace Dunetrail
