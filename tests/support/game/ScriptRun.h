#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/TempDir.h"

namespace engine {
class Process;
}

namespace e2e {

// Where a road's screenshots go: $DEEPFIN_SHOT_DIR/<name> when it is set (to look at them), else
// the test folder's shots/<name>.
std::filesystem::path ShotDir(const testsupport::TempDir& dir, const std::string& name);

// Plays an input script in a full headless run on a data folder, as
// `deepfin --headless --seed 7 --data-dir D --input-script S --screenshot-dir O` does.
// `beforeHome` runs once the game is installed, before the home scene loads (a test's A/B bucket,
// say). `firstScene` starts the run in that scene instead of home, as `--scene NAME` does. The
// run's exit code; -1 (with a test failure) when the script does not load or the host does not
// open.
int PlayScript(const std::filesystem::path& script, const std::filesystem::path& dataDir,
               const std::filesystem::path& shots,
               const std::function<void(engine::Process&)>& beforeHome = {},
               const std::string& firstScene = {});

}  // namespace e2e
