/*
 * Renders text through SDL_ttf into textures and measures it for layout, keeping fonts, textures
 * and layouts in maps keyed by what shaped them. Get and the measuring calls share the fonts,
 * which Font opens on demand, and Layout measures through LineWidth and LineHeight. Each use
 * stamps a texture or layout with the current frame; EndFrame advances that frame and evicts by
 * the stamp.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/platform/SdlLibrary.h"

namespace engine {

void TextCache::FontCloser::operator()(TTF_Font* f) const {
  // Once SDL_ttf has shut down a font can no longer be closed, so it is left alone.
  if (sdl::TTF_WasInit()) sdl::TTF_CloseFont(f);
}
void TextCache::TextureDestroyer::operator()(SDL_Texture* t) const {
  sdl::SDL_DestroyTexture(t);
}

// The renderer is borrowed and must outlive the cache, whose textures belong to it.
TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = sdl::TTF_Init() == 0;
  if (!ttfReady_) spdlog::error("text: SDL_ttf failed to start: {}", sdl::TTF_GetError());
}

TextCache::~TextCache() {
  // Cleared by hand because the members' own destructors run after this body, when TTF_Quit has
  // already been called.
  textures_.clear();
  fonts_.clear();
  if (ttfReady_) sdl::TTF_Quit();
}

std::filesystem::path TextCache::FontFile(bool bold) {
  const char* dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                        "/usr/share/fonts/dejavu"};
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* d : dirs) {
    std::filesystem::path p = std::filesystem::path(d) / file;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return p;
  }
  // With no file found the first path is still returned, so that opening it fails and the log can
  // name it.
  return std::filesystem::path(dirs[0]) / file;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
  auto key = std::make_pair(pixelSize, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  TTF_Font* font = sdl::TTF_OpenFont(FontFile(bold).string().c_str(), pixelSize);
  if (!font && !warned_) {
    warned_ = true;
    spdlog::error("text: cannot open the font {}: {}", FontFile(bold).string(),
                  sdl::TTF_GetError());
  }
  // A failed open is stored as null too, so the file is not tried again for this size and weight.
  fonts_.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(font));
  return font;
}

TextCache::Texture TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                  int align) {
  if (!ttfReady_ || text.empty()) return {};
  // Clamped before the key is built, so requests for 500 and 400 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 400);
  // The text comes last, where its own digits or colons cannot be mistaken for the numbers: size
  // 24, bold, wrap 0, align 1 and text "7" give "24b0:1:7".
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) +
                    ":" + std::to_string(align) + ":" + text;
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), it->second.width, it->second.height};
  }
  TTF_Font* font = Font(pixelSize, bold);
  if (!font) return {};
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* surface = nullptr;
  // The plain renderer draws a single line, so a line break in the text needs the wrapped one even
  // at width 0.
  if (wrapWidth > 0 || text.find('\n') != std::string::npos) {
    // The alignment is state of the shared font, so it is set again before each wrapped render.
    sdl::TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                       : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                    : TTF_WRAPPED_ALIGN_LEFT);
    surface = sdl::TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                  static_cast<Uint32>(wrapWidth));
  } else {
    surface = sdl::TTF_RenderUTF8_Blended(font, text.c_str(), white);
  }
  if (!surface) return {};
  Entry e;
  e.texture.reset(sdl::SDL_CreateTextureFromSurface(renderer_, surface));
  e.width = surface->w;
  e.height = surface->h;
  e.lastUsed = frame_;
  sdl::SDL_FreeSurface(surface);
  if (!e.texture) return {};
  sdl::SDL_SetTextureBlendMode(e.texture.get(), SDL_BLENDMODE_BLEND);
  // Taken before the move below empties e; the pointer stays good until EndFrame evicts the entry.
  Texture out{e.texture.get(), e.width, e.height};
  textures_.emplace(std::move(key), std::move(e));
  return out;
}

float TextCache::LineWidth(std::string_view line, int pixelSize, bool bold) {
  TTF_Font* font = ttfReady_ ? Font(std::clamp(pixelSize, 4, 400), bold) : nullptr;
  if (!font || line.empty()) return 0;
  int w = 0, h = 0;
  // Copied into a string because a view need not end in a zero byte.
  if (sdl::TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

float TextCache::LineHeight(int pixelSize, bool bold) {
  TTF_Font* font = ttfReady_ ? Font(std::clamp(pixelSize, 4, 400), bold) : nullptr;
  return font ? static_cast<float>(sdl::TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

const TextLayout::Result& TextCache::Layout(const std::string& text, int pixelSize, bool bold,
                                            float boxWidth, float boxHeight) {
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") +
                    std::to_string(static_cast<int>(boxWidth)) + "x" +
                    std::to_string(static_cast<int>(boxHeight)) + ":" + text;
  auto it = layouts_.find(key);
  if (it == layouts_.end()) {
    auto width = [this, bold](std::string_view line, int size) {
      return LineWidth(line, size, bold);
    };
    auto height = [this, bold](int size) { return LineHeight(size, bold); };
    LayoutEntry e{TextLayout::Fit(text, pixelSize, boxWidth, boxHeight, width, height), 0};
    it = layouts_.emplace(std::move(key), std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  // The map keeps its elements in place when it grows, so the reference holds until EndFrame drops
  // the entry.
  return it->second.result;
}

void TextCache::EndFrame(int frames) {
  ++frame_;
  // With frames 300 and frame_ now 1000 the cutoff is 700: an entry last used in frame 699 may go,
  // one used in 700 stays. Small maps are not swept at all.
  long long cutoff = frame_ - frames;
  if (layouts_.size() >= 512)
    std::erase_if(layouts_, [cutoff](const auto& kv) { return kv.second.lastUsed < cutoff; });
  if (textures_.size() < 256) return;
  std::erase_if(textures_, [cutoff](const auto& kv) { return kv.second.lastUsed < cutoff; });
}

}  // namespace engine
