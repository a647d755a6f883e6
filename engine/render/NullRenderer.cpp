/*
 * Adds each frame's list sizes to running totals instead of painting; a text command counts both
 * as a UI command and as a text.
 */
#include "engine/render/NullRenderer.h"

#include <spdlog/spdlog.h>

namespace engine {

void NullRenderer::Draw(const DrawList& list) {
  triangles_ += static_cast<long long>(list.world.size());
  meshes_ += list.meshesDrawn;
  for (const auto& c : list.ui) {
    ++ui_;
    if (c.kind == DrawList::UiCommand::Kind::Text) ++texts_;
  }
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
  shots_.push_back(file);
  spdlog::warn("screenshot {} not written: the null renderer makes no pictures", file.string());
  return false;
}

}  // namespace engine
