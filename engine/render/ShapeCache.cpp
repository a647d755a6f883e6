/*
 * Draws a flat-coloured polygon by rendering it once into a texture and blitting that texture on
 * later calls. DrawFan turns the vertices into half-pixel points, refuses shapes whose blit could
 * differ, and looks the rest up under a key holding size, colour and points relative to the
 * shape's own corner. A miss goes through Build, which borrows the renderer and restores its
 * state. EndFrame advances the frame counter that DrawFan stamps on entries, and Drop evicts by
 * that stamp.
 */
#include "engine/render/ShapeCache.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SamePoint(const SDL_Point& a, const SDL_Point& b) {
  return a.x == b.x && a.y == b.y;
}

// At most two distinct values among six.
bool TwoValues(const int (&v)[6]) {
  // While second equals first, no second value has been found; {0, 4, 4, 0, 0, 4} passes, and a 2
  // among them would fail.
  int first = v[0], second = v[0];
  for (int x : v) {
    if (x == first || x == second) continue;
    if (first != second) return false;
    second = x;
  }
  return true;
}

// Copies raw bytes, so T must have no padding or pointers: stray bytes would make equal shapes
// miss each other.
template <typename T>
void Append(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

}  // namespace

// Adds up the angles the triangles span at the apex; an empty fan passes.
bool ShapeCache::FanIsDisjoint(const std::vector<Triangle>& fan) {
  if (fan.empty()) return true;
  const SDL_Point apex = fan.front().p[0];
  int turn = 0;
  double swept = 0;
  for (const Triangle& t : fan) {
    // With two steps a pixel, the centre of pixel 3 lies at 3.5, step 7, so two odd coordinates
    // mean a centre.
    for (const SDL_Point& p : t.p)
      if ((p.x & 1) && (p.y & 1)) return false;  // on a pixel centre: on the edges of two
    if (!SamePoint(t.p[0], apex) || SamePoint(t.p[1], apex) || SamePoint(t.p[2], apex))
      return false;
    // Doubles, because steps reach about two million and their products would overflow an int.
    const double ax = t.p[1].x - apex.x, ay = t.p[1].y - apex.y;
    const double bx = t.p[2].x - apex.x, by = t.p[2].y - apex.y;
    const double cross = ax * by - ay * bx;
    const double dot = ax * bx + ay * by;
    // A triangle with its points in line has no turning direction, so it leaves turn as it was.
    if (cross != 0) {
      const int sign = cross > 0 ? 1 : -1;
      if (turn != 0 && sign != turn) return false;
      turn = sign;
    }
    swept += std::fabs(std::atan2(cross, dot));
  }
  // Each triangle must start on the edge where the last one ended, otherwise the summed angle
  // would not describe one continuous sweep.
  for (size_t i = 1; i < fan.size(); ++i)
    if (!SamePoint(fan[i].p[1], fan[i - 1].p[2])) return false;
  // Four quarter turns add up to a full turn and are refused; the margin absorbs rounding in the
  // sum.
  return swept < 2 * M_PI - 1e-6;
}

// (0,0) (4,0) (4,2) followed by (0,0) (4,2) (0,2) uses only x 0 and 4 and y 0 and 2, so it counts.
// A single triangle never does.
bool ShapeCache::HasRectanglePair(const std::vector<Triangle>& triangles) {
  for (size_t i = 1; i < triangles.size(); ++i) {
    const Triangle& a = triangles[i - 1];
    const Triangle& b = triangles[i];
    const int xs[6] = {a.p[0].x, a.p[1].x, a.p[2].x, b.p[0].x, b.p[1].x, b.p[2].x};
    const int ys[6] = {a.p[0].y, a.p[1].y, a.p[2].y, b.p[0].y, b.p[1].y, b.p[2].y};
    if (TwoValues(xs) && TwoValues(ys)) return true;
  }
  return false;
}

bool ShapeCache::DrawFan(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) {
  const int count = indexCount;
  if (!indices || count <= 0 || count % 3 != 0 || indices[0] < 0 || indices[0] >= vertexCount)
    return false;
  // Read before the loop checks the indices, hence the separate range check on the first one
  // above.
  const SDL_Color color = vertices[indices[0]].color;
  triangles_.clear();
  // The vertices in SDL's fixed point (half pixels, truncated); the shape's pixels lie within
  // the whole pixels from the lowest to the highest vertex.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The bounds start from the first vertex; starting from zero would stretch every box to the
  // output's corner.
  bool first = true;
  for (int i = 0; i < count; i += 3) {
    Triangle t;
    t.color = color;
    for (int k = 0; k < 3; ++k) {
      const int v = indices[i + k];
      if (v < 0 || v >= vertexCount) return false;
      // The range test below is written negated so that NaN fails it too, before the casts to int.
      const SDL_Vertex& vertex = vertices[v];
      // Only where the fixed point keeps its steps under a move by whole pixels.
      if (!(vertex.position.x >= 0 && vertex.position.y >= 0 && vertex.position.x < 1e6f &&
            vertex.position.y < 1e6f))
        return false;
      t.p[k] = {static_cast<int>(vertex.position.x * kFixedOne),
                static_cast<int>(vertex.position.y * kFixedOne)};
      if (!SameColor(vertex.color, color)) return false;
      if (first) {
        minX = maxX = t.p[k].x;
        minY = maxY = t.p[k].y;
        first = false;
      }
      minX = std::min(minX, t.p[k].x);
      maxX = std::max(maxX, t.p[k].x);
      minY = std::min(minY, t.p[k].y);
      maxY = std::max(maxY, t.p[k].y);
    }
    triangles_.push_back(t);
  }
  if (maxX == minX || maxY == minY || HasRectanglePair(triangles_)) return false;
  const bool opaque = color.a == 255;
  if (!opaque && !FanIsDisjoint(triangles_)) return false;
  // Steps 21 to 46 give origin 10 and width 23 + 1 - 10 = 14 pixels.
  const SDL_Point origin{minX / kFixedOne, minY / kFixedOne};
  const int width = maxX / kFixedOne + 1 - origin.x, height = maxY / kFixedOne + 1 - origin.y;

  key_.clear();
  Append(key_, width);
  Append(key_, height);
  Append(key_, color);
  for (const Triangle& t : triangles_) {
    for (const SDL_Point& p : t.p) {
      // Keeps the half-pixel offset: x 10.7 and 30.7 both leave 1 and can share a texture, while
      // 10.2 leaves 0 and needs its own.
      Append(key_, p.x - origin.x * kFixedOne);
      Append(key_, p.y - origin.y * kFixedOne);
    }
  }
  auto it = shapes_.find(key_);
  if (it == shapes_.end()) {
    Entry e;
    // A failed build stores nothing, so the next call with this shape tries again.
    e.texture.reset(Build(vertices, vertexCount, indices, indexCount, width, height, origin));
    if (!e.texture) return false;
    e.width = width;
    e.height = height;
    // Must match what Drop subtracts, or the pixel limit drifts.
    pixels_ += static_cast<long long>(width) * height;
    it = shapes_.emplace(key_, std::move(e)).first;
  }
  it->second.lastUsed = frame_;
  const SDL_Rect dst{origin.x, origin.y, width, height};
  return sdl::SDL_RenderCopy(renderer_, it->second.texture.get(), nullptr, &dst) == 0;
}

// The caller owns the returned texture. This runs in the middle of a frame, so the clip, blend
// mode, draw colour and target are saved first and put back.
SDL_Texture* ShapeCache::Build(const SDL_Vertex* vertices, int vertexCount, const int* indices,
                               int indexCount, int width, int height, SDL_Point origin) {
  SDL_Texture* texture = sdl::SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  // The same vertices moved by whole pixels to the texture's corner: the same fixed point steps.
  shifted_.assign(vertices, vertices + vertexCount);
  // All vertices are copied, used or not, so the indices stay valid.
  for (SDL_Vertex& v : shifted_) {
    v.position.x -= static_cast<float>(origin.x);
    v.position.y -= static_cast<float>(origin.y);
  }
  SDL_Rect clip;
  sdl::SDL_RenderGetClipRect(renderer_, &clip);
  // SDL reports an empty rectangle when clipping is off, so the flag is needed to restore that
  // state.
  const bool clipped = sdl::SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  sdl::SDL_GetRenderDrawBlendMode(renderer_, &blend);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  sdl::SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
  SDL_Texture* target = sdl::SDL_GetRenderTarget(renderer_);

  // Unblended into a clear texture: each covered pixel takes its triangle's colour and alpha,
  // what the blended path blits from its scratch surface.
  bool ok = sdl::SDL_SetRenderTarget(renderer_, texture) == 0;
  if (ok) {
    sdl::SDL_RenderSetClipRect(renderer_, nullptr);
    sdl::SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    sdl::SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    // Pixels the shape leaves uncovered keep alpha 0, so the later blit does not change what is
    // behind them.
    sdl::SDL_RenderClear(renderer_);
    ok = sdl::SDL_RenderGeometry(renderer_, nullptr, shifted_.data(), vertexCount, indices,
                                 indexCount) == 0;
    // The target goes back before the clip is restored, since SDL applies a clip to the current
    // target.
    sdl::SDL_SetRenderTarget(renderer_, target);
  }
  sdl::SDL_SetRenderDrawBlendMode(renderer_, blend);
  sdl::SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  sdl::SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!ok || sdl::SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0) {
    // No entry owns the texture yet, so it has to be freed here.
    sdl::SDL_DestroyTexture(texture);
    return nullptr;
  }
  return texture;
}

void ShapeCache::EndFrame(int frames) {
  // After frame 400 the counter is 401, so the default 300 keeps shapes last drawn in frames 101
  // to 400.
  ++frame_;
  // The shape count only triggers a sweep: recently drawn shapes stay even beyond it.
  if (shapes_.size() >= kMaxShapes || pixels_ > kMaxPixels) Drop(frame_ - frames);
  // Shapes that change every frame (a growing bar, a panel sliding in) must not pile up.
  if (pixels_ > kMaxPixels) Drop(frame_ - 1);
}

void ShapeCache::Drop(long long unusedSince) {
  std::erase_if(shapes_, [this, unusedSince](const auto& kv) {
    // A shape last drawn exactly in frame unusedSince is kept, which lets EndFrame pass frame_ - 1
    // to spare the frame just ended.
    if (kv.second.lastUsed >= unusedSince) return false;
    pixels_ -= static_cast<long long>(kv.second.width) * kv.second.height;
    return true;
  });
}

}  // namespace engine
