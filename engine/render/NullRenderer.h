#pragma once

#include <filesystem>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A renderer that draws nothing and counts what it would have drawn (for headless runs without
// pictures, and tests). Screenshots are recorded and reported as not written.
class NullRenderer : public Renderer {
 public:
  NullRenderer(int width = 540, int height = 960) : width_(width), height_(height) {}

  bool SaveScreenshot(const std::filesystem::path& file) override;
  int width() const override { return width_; }
  int height() const override { return height_; }

  // Totals over every frame rendered.
  long long trianglesDrawn() const { return triangles_; }
  long long meshesDrawn() const { return meshes_; }
  long long uiCommandsDrawn() const { return ui_; }
  long long textsDrawn() const { return texts_; }
  const std::vector<std::filesystem::path>& screenshotsAsked() const { return shots_; }

 protected:
  void Draw(const DrawList& list) override;

 private:
  int width_, height_;
  long long triangles_ = 0, meshes_ = 0, ui_ = 0, texts_ = 0;
  std::vector<std::filesystem::path> shots_;
};

}  // namespace engine
