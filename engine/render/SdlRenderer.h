#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

class ShapeCache;
class TextCache;

// The SDL2 renderer: into a window, or off-screen into a surface with SDL's software renderer (no
// display needed). Screen units map onto the whole output (the screen has the output's aspect).
// World triangles are drawn flat in one geometry batch back to front, then the UI commands.
class SdlRenderer : public Renderer {
 public:
  // A resizable window; SDL video must be started. nullptr and `error` on failure.
  static std::unique_ptr<SdlRenderer> CreateWindow(int width, int height, const std::string& title,
                                                   std::string* error = nullptr);
  // An off-screen target of that pixel size.
  static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height,
                                                      std::string* error = nullptr);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  bool SaveScreenshot(const std::filesystem::path& file) override;
  int width() const override;
  int height() const override;
  bool windowed() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  // Shows the drawn frame in the window (nothing off-screen).
  void Present();
  // Draws, in place of the game, a notice for the player: a bold title and the text below it,
  // each broken into lines that fit the output's width, whatever the width is.
  void DrawNotice(const std::string& title, const std::string& text);
  // The colour of one output pixel of the last frame, as 0xRRGGBBAA (0 outside the output).
  std::uint32_t PixelAt(int x, int y) const;

 protected:
  void Draw(const DrawList& list) override;

 private:
  SdlRenderer() = default;
  void DrawWorld(const DrawList& list);
  void DrawUi(const DrawList::UiCommand& c);
  void DrawText(const DrawList::UiCommand& c);
  // A blended flat polygon as a fan; off-screen, through the kept shapes where they give the same
  // pixels.
  void DrawFan(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices);
  void SetClip(const DrawList::Rect& clip);
  // Screen units (y up) to output pixels (y down).
  Vector2 ToPixels(Vector2 screen) const;
  struct PixelRect {
    float x, y, w, h;
  };
  PixelRect ToPixelRect(const DrawList::Rect& r) const;
  SDL_Surface* ReadPixels() const;
  // Writes a surface as PNG through the image library, loaded at the first screenshot.
  bool WritePng(SDL_Surface* shot, const std::filesystem::path& file);

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the off-screen target
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextCache> text_;
  std::unique_ptr<ShapeCache> shapes_;  // off-screen only
  SharedLibrary image_;                 // the PNG writer, opened at the first screenshot
  Vector2 screen_{1080, 1920};          // screen size of the frame being drawn
  Vector2 output_{1, 1};                // output size in pixels of the frame being drawn
};

}  // namespace engine
