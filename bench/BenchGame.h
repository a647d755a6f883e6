#pragma once

// The start every whole-game bench makes before its timed part: the game's process on a data folder
// of its own, seeded, at a fixed wall-clock start, with no telemetry host and the player database
// open, so the timed frames pay for none of it.
#include <filesystem>

#include "engine/core/Process.h"
#include "src/data/resources/ResourcesData.h"
#include "src/services/networking/TelemetrySettings.h"

namespace bench {

inline engine::Process& StartBenchGame(const std::filesystem::path& dataDir) {
  engine::ProcessOptions options;
  options.dataDir = dataDir;
  options.assetsDir = DEEPFIN_ASSETS_DIR;
  options.seed = 42;
  options.wallClockStart = 1709294400;
  engine::Process& process = engine::Process::Start(options);
  Tovrik::TelemetrySettings::Current().host.clear();
  ResourcesData::sharedManager().AmountOfResources(1);  // the player database, opened
  return process;
}

}  // namespace bench
