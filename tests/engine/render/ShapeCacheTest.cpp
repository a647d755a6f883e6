/*
 * Checks that shapes drawn through ShapeCache match SDL's own triangles pixel for pixel. Each fan
 * goes to two software renderers prepared alike, one using SDL alone and the other the cache, with
 * SDL stepping in where the cache declines; then the surfaces are compared. Since a declined shape
 * matches as well, equal pixels don't prove that the cache did any work, so the tests also look at
 * what it kept. The usual order is Clear, Draw, then DifferentPixels.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/render/ShapeCache.h"
#include "engine/render/UiComposer.h"

namespace {

using engine::ShapeCache;

// Two software renderers over equal surfaces: one draws SDL's triangles, the other the kept
// shapes (SDL's triangles where the cache declines).
class UiShapeCacheTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 160;
  void SetUp() override {
    for (Target& t : targets_) {
      t.surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
      ASSERT_NE(t.surface, nullptr);
      t.renderer = SDL_CreateSoftwareRenderer(t.surface);
      ASSERT_NE(t.renderer, nullptr);
    }
    cache_ = std::make_unique<ShapeCache>(targets_[1].renderer);
  }
  void TearDown() override {
    // The cache goes first, as its textures belong to the second renderer; each renderer then goes
    // before the surface it draws into.
    cache_.reset();
    for (Target& t : targets_) {
      SDL_DestroyRenderer(t.renderer);
      SDL_FreeSurface(t.surface);
    }
  }
  void Clear(const SDL_Rect* clip) {
    for (Target& t : targets_) {
      SDL_RenderSetClipRect(t.renderer, nullptr);
      // Both targets get the same blend mode, ground colour and clip, so a difference can only
      // come from the fan. The coloured ground makes wrong blending of translucent shapes show.
      SDL_SetRenderDrawBlendMode(t.renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(t.renderer, 30, 60, 90, 255);
      SDL_RenderClear(t.renderer);
      // The clip stays set for the draws that follow; null means none.
      SDL_RenderSetClipRect(t.renderer, clip);
    }
  }
  // Draws the fan both ways; true when the cache drew it.
  bool Draw(const std::vector<SDL_FPoint>& points, SDL_Color color) {
    std::vector<SDL_Vertex> verts;
    for (const SDL_FPoint& p : points) verts.push_back({p, color, {0, 0}});
    std::vector<int> idx;
    // Each triangle joins the first point to two neighbours: four points give (0, 1, 2) and (0, 2,
    // 3). Fewer than three points give no triangles.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i)
      idx.insert(idx.end(), {0, i, i + 1});
    const int n = static_cast<int>(verts.size()), ni = static_cast<int>(idx.size());
    SDL_RenderGeometry(targets_[0].renderer, nullptr, verts.data(), n, idx.data(), ni);
    const bool kept = cache_->DrawFan(verts.data(), n, idx.data(), ni);
    // Keeps the second target complete after a refusal, so the comparison stays valid and later
    // fans blend over the same ground.
    if (!kept) SDL_RenderGeometry(targets_[1].renderer, nullptr, verts.data(), n, idx.data(), ni);
    return kept;
  }
  int DifferentPixels() {
    // SDL queues its drawing, so the surfaces may lack the latest fans until they are flushed.
    for (Target& t : targets_) SDL_RenderFlush(t.renderer);
    int n = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) n += Pixel(0, x, y) != Pixel(1, x, y);
    return n;
  }
  Uint32 Pixel(int target, int x, int y) const {
    const SDL_Surface* s = targets_[target].surface;
    // The pitch is in bytes, so it is divided by the 4 bytes of a pixel to step in whole rows.
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  }

  struct Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
  };
  // Index 0 is SDL's reference and index 1 is what the cache draws into.
  Target targets_[2];
  std::unique_ptr<ShapeCache> cache_;
};

std::vector<SDL_FPoint> RoundedBox(float x, float y, float w, float h, float radius) {
  std::vector<SDL_FPoint> out;
  for (const engine::Vector2& p : engine::UiComposer::RoundedRect({x, y, w, h}, radius))
    out.push_back({p.x, p.y});
  return out;
}

std::vector<SDL_FPoint> Ellipse(float cx, float cy, float rx, float ry, int n) {
  std::vector<SDL_FPoint> out;
  for (int i = 0; i < n; ++i) {
    // Equal steps of a full turn. The loop stops before the closing angle, so the first point is
    // not repeated. The outline is convex and goes round once, so its fan does not overlap itself.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return out;
}

TEST_F(UiShapeCacheTest, KeptShapesGiveSdlsPixelsAtEveryPlaceAndClip) {
  struct Case {
    std::string name;
    std::vector<SDL_FPoint> points;
    SDL_Color color;
  };
  const std::vector<Case> cases = {
      {"opaque rounded box", RoundedBox(10.3f, 20.7f, 90.2f, 30.6f, 9.5f), {200, 150, 60, 255}},
      {"translucent rounded box", RoundedBox(12.6f, 15.1f, 120.4f, 60.3f, 12), {10, 10, 10, 130}},
      // A shackle piece of the padlock icon: edges through pixel centres, half-pixel vertices.
      {"thin quad",
       {{54.903198f, 19.19696f},
        {52.071625f, 17.139709f},
        {50.679657f, 19.871643f},
        {54.008331f, 20.953186f}},
       {170, 176, 188, 255}},
      {"translucent ellipse", Ellipse(80.25f, 80.75f, 50.3f, 20.1f, 32), {240, 240, 255, 90}},
  };
  // Covers x 30..99 and y 25..64, so it cuts through the boxes and the ellipse.
  const SDL_Rect clip{30, 25, 70, 40};
  for (const Case& c : cases) {
    for (int shift = 0; shift < 6; ++shift) {
      for (const SDL_Rect* clipUsed : {static_cast<const SDL_Rect*>(nullptr), &clip}) {
        SCOPED_TRACE(c.name + " moved by " + std::to_string(shift) + (clipUsed ? " clipped" : ""));
        Clear(clipUsed);
        std::vector<SDL_FPoint> moved = c.points;
        for (SDL_FPoint& p : moved) {
          // Steps of 1.25 take the horizontal fraction through 0, 0.25, 0.5 and 0.75. At shift 4
          // it is back to 0, five whole pixels along, which is the same shape at another place.
          p.x += static_cast<float>(shift) * 1.25f;
          p.y += static_cast<float>(shift);
        }
        // Twice: once built, once from the kept texture.
        Draw(moved, c.color);
        // A translucent shape blends twice here, but on both targets, so they must still be equal.
        Draw(moved, c.color);
        EXPECT_EQ(DifferentPixels(), 0);
      }
    }
  }
  // Guards against a pass in which the cache declined every shape.
  EXPECT_GT(cache_->size(), 0u);
}

TEST_F(UiShapeCacheTest, RandomFansMatchSdl) {
  // A fixed seed keeps the run repeatable.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> centre(0, kSize), radius(2, 60);
  int kept = 0;
  for (int i = 0; i < 300; ++i) {
    Clear(nullptr);
    // Odd fans are opaque; even ones get an alpha of 0 to 254.
    const Uint8 alpha = i % 2 ? 255 : static_cast<Uint8>(rng() % 255);
    const SDL_Color color{static_cast<Uint8>(rng()), static_cast<Uint8>(rng()),
                          static_cast<Uint8>(rng()), alpha};
    kept += Draw(Ellipse(centre(rng), centre(rng), radius(rng), radius(rng),
                         3 + static_cast<int>(rng() % 30)),
                 color);
    // Stops at the first mismatch and names the fan, since the ground is cleared before each one.
    ASSERT_EQ(DifferentPixels(), 0) << "fan " << i;
  }
  // Centres lie anywhere on the surface and radii go up to 60, so many fans reach over an edge and
  // may be declined; over a third must still be kept.
  EXPECT_GT(kept, 100);
}

// The last fan turns about (40, 40) from 0 to 45 degrees, back to about 0.5, then on to about
// 89.5, so its triangles overlap.
TEST_F(UiShapeCacheTest, DeclinesWhatItCannotDrawTheSame) {
  Clear(nullptr);
  // An axis-aligned quad: SDL's software renderer fills it as a rectangle.
  EXPECT_FALSE(Draw({{10, 10}, {60, 10}, {60, 40}, {10, 40}}, {255, 0, 0, 128}));
  // Reaching left of the output.
  EXPECT_FALSE(Draw(RoundedBox(-5.5f, 10, 40, 30, 6), {0, 255, 0, 255}));
  // A translucent fan folding over itself covers pixels twice.
  EXPECT_FALSE(
      Draw({{40, 40}, {100, 40}, {100, 100}, {100, 40.5f}, {40.5f, 100}}, {0, 0, 255, 100}));
  // All three fans lie on one ground, each drawn by SDL on both targets, and a refusal must leave
  // nothing in the cache.
  EXPECT_EQ(DifferentPixels(), 0);
  EXPECT_EQ(cache_->size(), 0u);
}

TEST_F(UiShapeCacheTest, ShapesThatChangeEveryFrameDoNotPileUp) {
  for (int frame = 0; frame < 900; ++frame) {
    Clear(nullptr);
    // A bar sliding and growing: a new shape every frame.
    const float x = 5 + static_cast<float>(frame % 200) * 0.5f;
    // Widths go from 20 to 32 and the right edge stays below 134, so the bar never leaves the
    // 160-pixel output and isn't declined for that.
    const float width = 20 + static_cast<float>(frame / 200) * 3;
    Draw(RoundedBox(x, 40, width, 30, 8), {90, 200, 90, 255});
    cache_->EndFrame();
  }
  EXPECT_LE(cache_->size(), ShapeCache::kMaxShapes);
  // Every frame clears the ground, so this compares the last frame only: shapes must still come
  // out right after hundreds have passed through.
  EXPECT_EQ(DifferentPixels(), 0);
}

TEST(UiShapeCacheFan, DisjointOnlyForOneTurnRoundTheFirstPoint) {
  using T = ShapeCache::Triangle;
  const SDL_Color c{0, 0, 0, 100};
  // A 20 by 20 square split along its diagonal: the triangles share an edge but no area, and both
  // turn the same way.
  const std::vector<T> fan{{{{0, 0}, {20, 0}, {20, 20}}, c}, {{{0, 0}, {20, 20}, {0, 20}}, c}};
  EXPECT_TRUE(ShapeCache::FanIsDisjoint(fan));
  std::vector<T> backwards = fan;
  backwards.push_back({{{0, 0}, {0, 20}, {20, 20}}, c});  // turns back over the second
  EXPECT_FALSE(ShapeCache::FanIsDisjoint(backwards));
  std::vector<T> onCentre = fan;
  // Only the first triangle has this corner. The two still share the diagonal and turn one way, so
  // the corner's place alone causes the refusal.
  onCentre[0].p[1] = {21, 1};  // a vertex on a pixel centre
  EXPECT_FALSE(ShapeCache::FanIsDisjoint(onCentre));
}

}  // namespace
