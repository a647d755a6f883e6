/*
 * Keeps the bots' nicknames in one constant table and hands them out as fresh lists, so a caller
 * may remove names without touching the table.
 */
#include "src/modes/arena/breach/GameConstants.h"

#include <iterator>

#include "engine/core/Process.h"
#include "engine/core/Random.h"

namespace Reefgulp {

namespace {
// Must hold exactly kBotNameCount names: one too many fails to compile, while one too few leaves a
// null pointer from which BotNames() would build a string.
constexpr const char* kNames[GameConstants::kBotNameCount] = {
    "Jack",   "Sara",  "Julian",    "n00b",     "H4ck3r",    "eliteSlayer", "Fragger", "Lee",
    "Mia",    "Oscar", "Zed",       "Nina",     "Ghost",     "Viper",       "Lee",     "Ruby",
    "Tom",    "Kai",   "Leo",       "Ava",      "Finn",      "Pixel",       "Rex",     "Luna",
    "Max",    "Zoe",   "Bolt",      "Sniper99", "Ivy",       "Noah",        "Ella",    "Dash",
    "Hunter", "Blaze", "Milo",      "Quinn",    "Shadow",    "Tank",        "Ace",     "Rio",
    "Sam",    "Nova",  "Jaws4Life", "Omar",     "Pro_Gamer", "Chloe"};
}  // namespace

std::vector<std::string> GameConstants::BotNames() {
  return {std::begin(kNames), std::end(kNames)};
}

// The length is ignored; the list holds one name whatever is asked for.
std::vector<std::string> GameConstants::GetBotNameList(int /*length*/) {
  const auto names = BotNames();
  const int index = engine::Process::Current().random().Range(0, static_cast<int>(names.size()));
  return {names[static_cast<size_t>(index)]};
}

}  // namespace Reefgulp
