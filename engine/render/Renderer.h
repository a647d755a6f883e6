#pragma once

#include <filesystem>

#include "engine/render/DrawList.h"

namespace engine {

// Draws frames of the current run: the world through the main camera, then the UI canvases on top
// in sort order. A host owns one renderer and calls RenderFrame once per frame (or only when it
// needs a picture, in headless runs).
class Renderer {
 public:
  virtual ~Renderer() = default;
  // Composes and draws one frame of the current run.
  void RenderFrame();
  // The last frame as a PNG file (folders are created). False, with a log line, on failure.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // Size of the output in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // What the last frame drew.
  const DrawList& lastFrame() const { return list_; }
  int framesRendered() const { return frames_; }

 protected:
  virtual void Draw(const DrawList& list) = 0;

 private:
  DrawList list_;
  int frames_ = 0;
};

}  // namespace engine
