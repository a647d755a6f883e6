#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/SdlLibrary.h"

namespace engine {

// Flat-coloured polygons (rounded boxes, icon layers, radial fills) drawn by SDL's software
// renderer, kept as textures between frames. That renderer fills each blended triangle through a
// scratch surface of the triangle's bounds, so a rounded box costs twenty box-sized passes; a kept
// shape is one blit. A shape is kept only where the blit gives the same pixels as the triangles:
// SDL itself rasterises them, unblended, into the texture, and either the colour is opaque (a
// pixel covered twice takes the same colour) or no pixel is covered twice (a fan turning one way
// round its first point, less than a full turn). Anything else, a shape reaching left of or above
// the output, and any two triangles SDL would draw as a rectangle are left to the caller.
class ShapeCache {
 public:
  explicit ShapeCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  // Draws the fan (three indices a triangle, one colour) with blending as SDL_RenderGeometry
  // would; false, with nothing drawn, when the shape cannot be kept.
  bool DrawFan(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Drops shapes not drawn during the last `frames` frames once there are many, and every shape
  // not drawn in the frame just ended while they hold too many pixels; call once per frame.
  void EndFrame(int frames = 300);
  static constexpr size_t kMaxShapes = 512;
  static constexpr long long kMaxPixels = 16 << 20;  // 64 MB of textures
  size_t size() const { return shapes_.size(); }

  // SDL's software renderer places vertices on half pixels (truncated) and samples pixel centres.
  static constexpr int kFixedOne = 2;
  struct Triangle {
    SDL_Point p[3];  // in half output pixels, as SDL's software renderer reads the vertices
    SDL_Color color;
  };
  // True when no two triangles of this fan (all sharing their first point) cover the same pixel:
  // they turn one way round the shared point, less than a full turn in all.
  static bool FanIsDisjoint(const std::vector<Triangle>& fan);
  // True when two triangles in a row lie on two columns and two rows of points only (SDL's
  // software renderer draws such a pair as a filled rectangle).
  static bool HasRectanglePair(const std::vector<Triangle>& triangles);

 private:
  struct TextureDestroyer {
    void operator()(SDL_Texture* t) const { sdl::SDL_DestroyTexture(t); }
  };
  struct Entry {
    std::unique_ptr<SDL_Texture, TextureDestroyer> texture;
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  void Drop(long long unusedSince);
  SDL_Texture* Build(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount, int width, int height, SDL_Point origin);

  SDL_Renderer* renderer_;
  std::vector<Triangle> triangles_;  // the shape being drawn
  std::string key_;
  std::vector<SDL_Vertex> shifted_;
  std::unordered_map<std::string, Entry> shapes_;
  long long frame_ = 0;
  long long pixels_ = 0;  // of all kept textures
};

}  // namespace engine
