/*
 * Builds a clip path from productID, looks for the file in the packaged assets and, when it is
 * there, writes its name into the override map; otherwise the map stays untouched. productID must
 * be set before Start runs.
 */
#include "src/shell/models/AnimSet.h"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <system_error>

#include "engine/core/Process.h"
#include "engine/platform/Platform.h"
#include "src/core/Log.h"

void AnimSet::Start() {
  loadPath = "Animal/Animations/" + productID + "/" + productID + "@wlk";
  Log::L("loadPath " + loadPath);
  const std::string clip = LoadClip(loadPath);
  if (clip.empty()) {
    spdlog::warn("[AnimSet] no walk clip at {}; the object keeps its own", loadPath);
    return;
  }
  Log::L("wlkClip " + clip);
  animatorOverrideController["wlk"] = clip;
}

std::string AnimSet::LoadClip(const std::string& path) {
  const std::filesystem::path assets = engine::Process::Current().platform().AssetsPath();
  for (const char* extension : {".anim", ".json"}) {
    // With an error_code, a path that cannot be queried counts as missing instead of throwing.
    std::error_code error;
    const std::filesystem::path file = assets / (path + extension);
    if (std::filesystem::is_regular_file(file, error)) return file.stem().string();
  }
  return {};
}
