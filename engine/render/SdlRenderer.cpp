/*
 * Paints a composed draw list with SDL, into a window or into an off-screen surface. Each frame
 * first fixes the screen and output sizes that all conversions to pixels rely on, then clears,
 * paints the world as one batch and the UI commands in list order, and finally closes the frame of
 * the caches. A window shows the result only after a separate Present; an off-screen frame is
 * flushed at once. Screenshots read the pixels back and write them through an image library loaded
 * on demand.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/platform/SdlLibrary.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/TextCache.h"

namespace engine {
namespace {

// Clamping comes before the cast because a Uint8 would wrap: 1.2 would give 306, stored as 50.
// Rounding takes 0.5 to 128.
SDL_Color ToSdl(const Color& c) {
  auto ch = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindow(int width, int height,
                                                       const std::string& title,
                                                       std::string* error) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // The unique_ptr owns the half-built renderer, so each failing return below runs the destructor,
  // which frees what was already made.
  r->window_ =
      sdl::SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!r->window_) {
    if (error) *error = std::string("cannot open a window: ") + sdl::SDL_GetError();
    return nullptr;
  }
  r->renderer_ = sdl::SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  // If no renderer synchronised to the display can be had, a software one is tried before giving
  // up.
  if (!r->renderer_) r->renderer_ = sdl::SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!r->renderer_) {
    if (error) *error = std::string("cannot create a renderer: ") + sdl::SDL_GetError();
    return nullptr;
  }
  sdl::SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->text_ = std::make_unique<TextCache>(r->renderer_);
  return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height,
                                                          std::string* error) {
  std::unique_ptr<SdlRenderer> r(new SdlRenderer());
  // A zero or negative size is raised to one pixel.
  r->surface_ = sdl::SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (!r->surface_) {
    if (error) *error = std::string("cannot create the off-screen surface: ") + sdl::SDL_GetError();
    return nullptr;
  }
  r->renderer_ = sdl::SDL_CreateSoftwareRenderer(r->surface_);
  if (!r->renderer_) {
    if (error) *error = std::string("cannot create the software renderer: ") + sdl::SDL_GetError();
    return nullptr;
  }
  sdl::SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
  r->text_ = std::make_unique<TextCache>(r->renderer_);
  // Only off-screen renderers get a shape cache; with a window shapes_ stays null, so each use
  // must check it.
  r->shapes_ = std::make_unique<ShapeCache>(r->renderer_);
  return r;
}

SdlRenderer::~SdlRenderer() {
  // Order matters: the caches were built on the renderer and go before it, and the surface it
  // paints into must outlive it.
  shapes_.reset();
  text_.reset();
  if (renderer_) sdl::SDL_DestroyRenderer(renderer_);
  if (surface_) sdl::SDL_FreeSurface(surface_);
  if (window_) sdl::SDL_DestroyWindow(window_);
}

// Measured in output pixels, which on a high-DPI display can exceed the window size asked for; 0
// without a renderer.
int SdlRenderer::width() const {
  int w = 0, h = 0;
  if (renderer_) sdl::SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::height() const {
  int w = 0, h = 0;
  if (renderer_) sdl::SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

// Screen y grows upwards and pixel y downwards, hence the subtraction. With a 540 x 960 screen on
// a 1080 x 1920 output, (270, 960) becomes (540, 0) and (0, 0) becomes (0, 1920).
Vector2 SdlRenderer::ToPixels(Vector2 p) const {
  return {p.x * output_.x / screen_.x, output_.y - p.y * output_.y / screen_.y};
}

SdlRenderer::PixelRect SdlRenderer::ToPixelRect(const DrawList::Rect& r) const {
  // A rect's y is its bottom edge, so its pixel top comes from y + h. At twice the scale on a 1920
  // pixel high output, {0, 0, 100, 50} becomes {0, 1820, 200, 100}.
  Vector2 topLeft = ToPixels({r.x, r.y + r.h});
  Vector2 bottomRight = ToPixels({r.x + r.w, r.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

void SdlRenderer::Draw(const DrawList& list) {
  // Both sizes must be set before any ToPixels call in this frame. Without a running process the
  // reference size stands in.
  screen_ = Process::Running() ? Process::Current().Get<Screen>().size()
                               : Vector2{Screen::kReferenceWidth, Screen::kReferenceHeight};
  output_ = {static_cast<float>(std::max(1, width())), static_cast<float>(std::max(1, height()))};
  // A clip left from earlier drawing would cut into the world.
  sdl::SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_Color clear = ToSdl(list.clearColor);
  sdl::SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  // The alpha of the clear colour is ignored: the background is opaque.
  sdl::SDL_RenderClear(renderer_);
  DrawWorld(list);
  for (const auto& c : list.ui) DrawUi(c);
  sdl::SDL_RenderSetClipRect(renderer_, nullptr);
  text_->EndFrame();
  if (shapes_) shapes_->EndFrame();
  // SDL queues draw calls; the flush makes the surface hold the finished frame, as Present does
  // nothing without a window.
  if (surface_) sdl::SDL_RenderFlush(renderer_);
}

void SdlRenderer::DrawWorld(const DrawList& list) {
  if (list.world.empty()) return;
  std::vector<SDL_Vertex> verts;
  verts.reserve(list.world.size() * 3);
  for (const auto& t : list.world) {
    SDL_Color c = ToSdl(t.color);
    for (const auto& p : t.p) {
      Vector2 px = ToPixels(p);
      verts.push_back({{px.x, px.y}, c, {0, 0}});
    }
  }
  // Every triangle brings its own three vertices, so no indices are needed. There is no depth
  // test: later triangles cover earlier ones, so the list order must be kept.
  sdl::SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), nullptr,
                          0);
}

void SdlRenderer::SetClip(const DrawList::Rect& clip) {
  // An empty clip means no clipping at all, not that everything is hidden.
  if (clip.empty()) {
    sdl::SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  PixelRect r = ToPixelRect(clip);
  SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
  sdl::SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::DrawUi(const DrawList::UiCommand& c) {
  using Kind = DrawList::UiCommand::Kind;
  // Set for every command, so a clip never carries over to the next one.
  SetClip(c.clip);
  SDL_Color col = ToSdl(c.color);
  if (c.kind == Kind::Fill) {
    if (c.rect.empty() || col.a == 0) return;
    PixelRect r = ToPixelRect(c.rect);
    SDL_FRect fr{r.x, r.y, r.w, r.h};
    sdl::SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
    sdl::SDL_RenderFillRectF(renderer_, &fr);
  } else if (c.kind == Kind::Polygon) {
    if (c.polygon.size() < 3 || col.a == 0) return;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (const auto& p : c.polygon) {
      Vector2 px = ToPixels(p);
      verts.push_back({{px.x, px.y}, col, {0, 0}});
    }
    // Fans out from point 0: five points give (0,1,2), (0,2,3), (0,3,4). This fills the outline
    // correctly only if it is convex.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i)
      idx.insert(idx.end(), {0, i, i + 1});
    DrawFan(verts, idx);
  } else if (c.kind == Kind::Triangles) {
    std::vector<SDL_Vertex> verts;
    verts.reserve(c.polygon.size());
    // Takes the points in threes; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < c.polygon.size(); i += 3) {
      // One colour per triangle: points 6 to 8 use colors[2]. A triangle beyond the end of the
      // colour list takes the command's colour.
      const SDL_Color tc = i / 3 < c.colors.size() ? ToSdl(c.colors[i / 3]) : col;
      if (tc.a == 0) continue;
      for (size_t k = i; k < i + 3; ++k) {
        const Vector2 px = ToPixels(c.polygon[k]);
        verts.push_back({{px.x, px.y}, tc, {0, 0}});
      }
    }
    if (!verts.empty())
      sdl::SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()),
                              nullptr, 0);
  } else {
    DrawText(c);
  }
}

void SdlRenderer::DrawFan(const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
  const int vertexCount = static_cast<int>(verts.size());
  const int indexCount = static_cast<int>(indices.size());
  // The cache may decline by returning false, and the fan is then drawn directly.
  if (shapes_ && shapes_->DrawFan(verts.data(), vertexCount, indices.data(), indexCount)) return;
  sdl::SDL_RenderGeometry(renderer_, nullptr, verts.data(), vertexCount, indices.data(),
                          indexCount);
}

void SdlRenderer::DrawText(const DrawList::UiCommand& c) {
  if (c.text.empty() || c.color.a <= 0) return;
  PixelRect box = ToPixelRect(c.rect);
  // Text scales with the output height alone: on a 960 unit screen shown 1920 pixels high, size 14
  // becomes 28 pixels.
  float scale = output_.y / screen_.y;
  int px = std::max(4, static_cast<int>(std::lround(c.fontSize * scale)));
  // The codes 0, 1 and 2 stand for left, centre and right, both for the texture and for placing it
  // below.
  int align = c.align == DrawList::Align::Center ? 1 : c.align == DrawList::Align::Right ? 2 : 0;
  const float wrapWidth = c.wrap && box.w >= 1 ? box.w : 0;
  // The layout has its own pixel size and line breaks, so the texture is made from those rather
  // than from px and the raw text, with a wrap width of 0.
  const TextLayout::Result& layout = text_->Layout(c.text, px, c.bold, wrapWidth, box.h);
  TextCache::Texture t = text_->Get(layout.joined(), layout.pixelSize, c.bold, 0, align);
  if (!t.texture) return;
  float x = box.x, y = box.y;
  float tw = static_cast<float>(t.width), th = static_cast<float>(t.height);
  // Text wider than its box sticks out equally on both sides: 120 pixels in a box of 100 start 10
  // to the left.
  if (align == 1) x += (box.w - tw) / 2;
  if (align == 2) x += box.w - tw;
  if (c.valign == DrawList::VAlign::Middle) y += (box.h - th) / 2;
  if (c.valign == DrawList::VAlign::Bottom) y += box.h - th;
  SDL_Color col = ToSdl(c.color);
  // The tint stays on the texture, which may be reused for text of another colour, so it is set
  // before each copy.
  sdl::SDL_SetTextureColorMod(t.texture, col.r, col.g, col.b);
  sdl::SDL_SetTextureAlphaMod(t.texture, col.a);
  // Whole-pixel positions keep the glyphs from being blurred by resampling.
  SDL_FRect dst{std::round(x), std::round(y), tw, th};
  sdl::SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
}

// Works in output pixels throughout and needs no screen size, so it can run before any Draw. It
// replaces the whole picture, and Present must follow to show it in a window.
void SdlRenderer::DrawNotice(const std::string& title, const std::string& text) {
  sdl::SDL_RenderSetClipRect(renderer_, nullptr);
  sdl::SDL_SetRenderDrawColor(renderer_, 12, 24, 44, 255);
  sdl::SDL_RenderClear(renderer_);
  const int w = width();
  const int h = height();
  // Sizes follow the width within limits: 560 pixels give a margin of 40, a wrap width of 480, a
  // title of 35 and text of 23.
  const int margin = std::max(8, w / 14);
  const int wrap = std::max(16, w - 2 * margin);
  const int titlePx = std::clamp(w / 16, 10, 40);
  const int textPx = std::clamp(w / 24, 9, 26);
  int y = std::max(margin, h / 6);
  const auto line = [&](const std::string& s, int px, bool bold) {
    const TextCache::Texture t = text_->Get(s, px, bold, wrap, 0);
    if (!t.texture) return;
    sdl::SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    sdl::SDL_SetTextureAlphaMod(t.texture, 255);
    // A texture wider than the wrap width is cropped on the right; source and target share one
    // width, so nothing is squeezed.
    const SDL_Rect dst{margin, y, std::min(t.width, wrap), t.height};
    const SDL_Rect src{0, 0, dst.w, t.height};
    sdl::SDL_RenderCopy(renderer_, t.texture, &src, &dst);
    // Moves the shared y below this line plus a gap of one font size; a line without a texture
    // takes no room.
    y += t.height + px;
  };
  line(title, titlePx, true);
  line(text, textPx, false);
}

void SdlRenderer::Present() {
  if (window_) sdl::SDL_RenderPresent(renderer_);
}

// The caller owns the returned surface and must free it; null means that it could not be created
// or read.
SDL_Surface* SdlRenderer::ReadPixels() const {
  int w = width(), h = height();
  SDL_Surface* shot = sdl::SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!shot) return nullptr;
  if (sdl::SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                shot->pitch) != 0) {
    sdl::SDL_FreeSurface(shot);
    return nullptr;
  }
  return shot;
}

std::uint32_t SdlRenderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
  SDL_Rect one{x, y, 1, 1};
  Uint32 argb = 0;
  if (sdl::SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0) return 0;
  // Turns ARGB into RGBA by moving alpha to the low byte: 0xFF112233 becomes 0x112233FF. A point
  // outside the output or a failed read gives 0, the same as transparent black.
  return (argb << 8) | (argb >> 24);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
  std::error_code ec;
  // An error here is not reported by itself; a folder that is still absent makes the write fail
  // later.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  SDL_Surface* shot = ReadPixels();
  if (!shot) {
    spdlog::error("screenshot {}: cannot read the frame: {}", file.string(), sdl::SDL_GetError());
    return false;
  }
  const bool written = WritePng(shot, file);
  // Freed before the result is tested, so a failed write does not leak it.
  sdl::SDL_FreeSurface(shot);
  if (!written) return false;
  spdlog::info("screenshot written: {}", file.string());
  return true;
}

bool SdlRenderer::WritePng(SDL_Surface* shot, const std::filesystem::path& file) {
  using SavePng = int(SDL_Surface*, const char*);
  // Opened at the first screenshot and kept for later ones; a failed load is tried again next
  // time.
  if (!image_.loaded())
    image_ = SharedLibrary::Open({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
  auto* save = image_.Function<SavePng>("IMG_SavePNG");
  if (!save) {
    spdlog::error("screenshot {}: no PNG writer", file.string());
    return false;
  }
  // The writer returns 0 on success, and its errors are read through SDL's own error text.
  if (save(shot, file.string().c_str()) != 0) {
    spdlog::error("screenshot {}: {}", file.string(), sdl::SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
