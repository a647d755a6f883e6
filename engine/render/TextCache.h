#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts and rendered text textures of one SDL renderer. Text is rendered white once per (text,
// size, weight, wrap width) and tinted when drawn; textures unused for a while are dropped.
class TextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0, height = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The regular and bold font files: the DejaVu fonts of the system.
  static std::filesystem::path FontFile(bool bold);

  // The texture of a text at a pixel size; wrapWidth 0 breaks lines only at the text's own line
  // breaks. Null texture when the text is empty or no font could be opened.
  Texture Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int align);
  // The layout of a text in a box of that pixel size (TextLayout::Fit with this font), kept for
  // the frames that draw it again.
  const TextLayout::Result& Layout(const std::string& text, int pixelSize, bool bold,
                                   float boxWidth, float boxHeight);
  // Width in pixels of one line, and the line height, of the font at a size (0 without a font).
  float LineWidth(std::string_view line, int pixelSize, bool bold);
  float LineHeight(int pixelSize, bool bold);
  // Drops textures not used during the last `frames` frames; call once per frame.
  void EndFrame(int frames = 300);
  size_t size() const { return textures_.size(); }

 private:
  struct FontCloser {
    void operator()(TTF_Font* f) const;
  };
  struct TextureDestroyer {
    void operator()(SDL_Texture* t) const;
  };
  struct Entry {
    std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  struct LayoutEntry {
    TextLayout::Result result;
    long long lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize, bool bold);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  bool warned_ = false;
  std::map<std::pair<int, bool>, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
  std::unordered_map<std::string, Entry> textures_;
  std::unordered_map<std::string, LayoutEntry> layouts_;
  long long frame_ = 0;
};

}  // namespace engine
