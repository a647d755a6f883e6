#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/CreatureMeshes.h"
#include "engine/render/MeshView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteIcons.h"
#include "engine/render/UiComposer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteIcons;
using engine::Vector2;
using engine::Vector3;

struct Rgb {
  int r, g, b;
};
Rgb Split(std::uint32_t p) {
  return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xff),
          static_cast<int>((p >> 8) & 0xff)};
}

constexpr Color kBackground = Color::FromRGBA8(10, 20, 30);

// A camera and nothing else; the tests add what they draw. Pictures are 540x960 pixels of the
// 1080x1920 screen (half a screen unit a pixel, y down).
class GeneratedLookTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    GameObject& cam = scene().CreateGameObject("Main Camera");
    cam.setTag("MainCamera");
    camera = &cam.AddComponent<engine::Camera>();
    camera->backgroundColor = kBackground;
    renderer = engine::SdlRenderer::CreateOffscreen(540, 960);
    ASSERT_TRUE(renderer);
  }

  GameObject& MeshAt(const char* shape, Vector3 position, Vector3 scale, Color color) {
    GameObject& obj = scene().CreateGameObject(shape);
    obj.transform().setPosition(position);
    obj.transform().setLocalScale(scale);
    obj.AddComponent<engine::MeshView>(shape, color);
    return obj;
  }
  // The pixel of the last frame where a world point shows.
  Rgb PixelOf(Vector3 world) const {
    const Vector3 s = camera->WorldToScreenPoint(world);
    return Split(renderer->PixelAt(static_cast<int>(s.x / 2), static_cast<int>(960 - s.y / 2)));
  }
  Rgb Pixel(int x, int y) const { return Split(renderer->PixelAt(x, y)); }

  engine::Camera* camera = nullptr;
  std::unique_ptr<engine::SdlRenderer> renderer;
};

bool IsBackground(Rgb p) {
  return p.r == 10 && p.g == 20 && p.b == 30;
}

// The arena's view of a police zone: a disc 28 units wide one unit above a floor of 30-unit tiles,
// seen from high behind. The floor's large triangles are nearer the camera than parts of the disc,
// and a disc sorted among them by depth showed holes; the zone is painted over the ground whole.
TEST_F(GeneratedLookTest, ZoneOnTheTiledFloorIsAWholeDiscWithAPalerRim) {
  camera->transform().setPosition({0, 55, -38});
  camera->transform().LookAt({0, 0, 0});
  camera->fieldOfView = 50;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j)
      MeshAt("Plane", {-105.0f + 30 * i, -1, -105.0f + 30 * j}, {30, 1, 30},
             Color::FromRGBA8(40, 120, 150));
  MeshAt("Zone", {0, 0, 0}, {28, 0.05f, 28}, Color::FromRGBA8(210, 40, 210));
  renderer->RenderFrame();
  // Its edge is round: 13.7 from the centre is inside it all the way round (a polygon of 12 sides
  // 14 wide leaves the floor showing there between its corners).
  for (float r : {0.0f, 3.0f, 6.0f, 9.0f, 11.5f, 13.7f}) {
    for (int k = 0; k < 24; ++k) {
      const float a = 2 * engine::Mathf::PI * (static_cast<float>(k) + 0.5f) / 24;
      const Rgb p = PixelOf({r * std::cos(a), 0, r * std::sin(a)});
      EXPECT_GT(p.r, p.g + 50) << "radius " << r << " angle " << k;
      EXPECT_GT(p.b, p.g + 50) << "radius " << r << " angle " << k;
    }
  }
  // The rim (between 12.3 and 14 from the centre) is lighter than the inside; beyond it the floor.
  const Rgb inside = PixelOf({0, 0, 9});
  const Rgb rim = PixelOf({0, 0, 13.2f});
  const Rgb floor = PixelOf({0, -1, 17});
  EXPECT_GT(rim.r + rim.g + rim.b, inside.r + inside.g + inside.b + 60);
  EXPECT_GT(floor.g, floor.r);
}

TEST_F(GeneratedLookTest, EffectsAreSeeThrough) {
  camera->transform().setPosition({0, 0, -6});
  MeshAt("Box", {0, 0, 2}, {6, 6, 1}, Color::FromRGBA8(230, 20, 20));
  MeshAt("Burst", {0, 0, -2}, {1, 1, 1}, Color::white());
  renderer->RenderFrame();
  const Rgb mid = Pixel(270, 480);
  // Neither the white effect nor the red wall alone: the wall shows through.
  EXPECT_GT(mid.r, 150);
  EXPECT_GT(mid.g, 60);
  EXPECT_LT(mid.g, 200);
  for (const char* effect : {"Burst", "Streaks", "Zone"})
    EXPECT_LT(engine::Mesh::Shared(effect)->opacity, 1.0f) << effect;
}

TEST_F(GeneratedLookTest, OutlinedModelKeepsItsColourAndShowsTheOutlineAtItsEdge) {
  camera->transform().setPosition({0, 0, -6});
  GameObject& ball = MeshAt("Sphere", {0, 0, 0}, {2, 2, 2}, Color::FromRGBA8(30, 30, 230));
  auto* view = ball.GetComponent<engine::MeshView>();
  view->outline = true;
  view->outlineColor = Color::FromRGBA8(0, 255, 0);
  renderer->RenderFrame();
  const Rgb centre = Pixel(270, 480);
  EXPECT_GT(centre.b, 100);
  EXPECT_LT(centre.g, 60);
  int outlineAt = -1, backgroundAt = -1;
  for (int x = 270; x < 540 && backgroundAt < 0; ++x) {
    const Rgb p = Pixel(x, 480);
    if (outlineAt < 0 && p.g > 200 && p.r < 40 && p.b < 40) outlineAt = x;
    if (IsBackground(p)) backgroundAt = x;
  }
  ASSERT_GT(outlineAt, 0);
  EXPECT_GT(backgroundAt, outlineAt);
  view->outline = false;
  renderer->RenderFrame();
  EXPECT_FALSE(Pixel(outlineAt, 480).g > 200);
}

// An icon in a 300x300 box at screen (390..690, 810..1110): pixels 195..345 across, 405..555 down.
class IconRenderTest : public GeneratedLookTest {
 protected:
  void Show(const std::string& sprite) {
    if (!canvas) {
      canvas = &scene().CreateGameObject("Canvas");
      engine::RectTransform::Of(*canvas);
      canvas->AddComponent<engine::Canvas>();
      canvas->AddComponent<engine::CanvasScaler>();
      GameObject& icon = scene().CreateGameObject("Icon", &canvas->transform());
      auto& rt = engine::RectTransform::Of(icon);
      rt.setSizeDelta({300, 300});
      image = &icon.AddComponent<engine::Image>();
    }
    image->setSprite(sprite);
    Frame();
    renderer->RenderFrame();
  }
  GameObject* canvas = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(IconRenderTest, EveryIconIsItsOwnPictureNotASquare) {
  std::set<std::tuple<int, int, int, int, int, int>> looks;
  for (const char* sprite :
       {SpriteIcons::kCoins, SpriteIcons::kFoods, SpriteIcons::kBucks, SpriteIcons::kEvo,
        SpriteIcons::kXp, SpriteIcons::kKeys, SpriteIcons::kStars}) {
    Show(sprite);
    // The corners of the box stay clear: the icon has a shape of its own.
    for (auto [x, y] : {std::pair{197, 407}, {343, 407}, {197, 553}, {343, 553}})
      EXPECT_TRUE(IsBackground(Pixel(x, y))) << sprite << " at " << x << "," << y;
    int drawn = 0;
    for (int y = 405; y < 555; y += 5)
      for (int x = 195; x < 345; x += 5) drawn += !IsBackground(Pixel(x, y));
    EXPECT_GT(drawn, 100) << sprite;  // of 900 samples
    const Rgb a = Pixel(270, 480), b = Pixel(230, 450);
    looks.insert({a.r, a.g, a.b, b.r, b.g, b.b});
  }
  EXPECT_EQ(looks.size(), 7u);  // no two icons alike
}

TEST_F(IconRenderTest, CoinLooksTheSameUnderEveryCoinName) {
  // The gold band of the coin, between its rim and its middle.
  Show(SpriteIcons::kCoins);
  const Rgb bar = Pixel(270, 426);
  EXPECT_GT(bar.r, 180);
  EXPECT_GT(bar.g, 100);
  EXPECT_LT(bar.b, 120);
  Show("Images/Store/coin-pack");
  const Rgb store = Pixel(270, 426);
  EXPECT_EQ(std::tie(bar.r, bar.g, bar.b), std::tie(store.r, store.g, store.b));
}

// A single word too wide for its tile ("SharkDefense") is drawn on one line, smaller, inside the
// tile: a break inside the word would put letters on a second line.
TEST_F(GeneratedLookTest, AWordTooWideForItsBoxStaysOnOneLineInsideIt) {
  GameObject& canvas = scene().CreateGameObject("Canvas");
  engine::RectTransform::Of(canvas);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  GameObject& label = scene().CreateGameObject("Label", &canvas.transform());
  engine::RectTransform::Of(label).setSizeDelta({190, 100});  // pixels 222..317, rows 455..505
  auto& text = label.AddComponent<engine::Text>();
  text.setText("SharkDefense");
  text.setFontSize(44);
  text.setAlignment(engine::TextAnchor::MiddleCenter);
  text.setColor(Color::white());
  Frame();
  renderer->RenderFrame();
  int top = 960, bottom = -1, outside = 0;
  for (int y = 400; y < 560; ++y) {
    for (int x = 150; x < 390; ++x) {
      const Rgb p = Pixel(x, y);
      if (p.r < 150) continue;
      top = std::min(top, y), bottom = std::max(bottom, y);
      outside += x < 221 || x > 318;
    }
  }
  ASSERT_GE(bottom, top);
  EXPECT_EQ(outside, 0);
  EXPECT_LT(bottom - top, 22);  // one line of the 22-pixel font at most
  EXPECT_GT(bottom - top, 6);   // and still readable
}

TEST(SpriteIconNames, IconsAreKnownByTheWordsOfTheirFileName) {
  using K = SpriteIcons::Kind;
  const std::pair<const char*, K> table[] = {
      {SpriteIcons::kCoins, K::Coin},
      {"Images/Store/coin-pack", K::Coin},
      {SpriteIcons::kFoods, K::Food},
      {SpriteIcons::kBucks, K::Bucks},
      {SpriteIcons::kEvo, K::Evo},
      {SpriteIcons::kXp, K::Xp},
      {"Images/Chest/Keys", K::Key},
      {SpriteIcons::kStars, K::Star},
      {SpriteIcons::kLock, K::Lock},
      {SpriteIcons::kCrown, K::Crown},
      {"Animal/ChestIcon/chest10", K::Chest},
      {"Images/Store/Quest/quest-103", K::Quest},
      {"Images/Farm/3a-static", K::Farm},
      {"Images/ProductLand/l2", K::Land},
      {"Images/Store/starterpack", K::None},
      {"Images/Zoo/monkey", K::None},
      {"Images/Button/expand", K::None},
      {"Images/coins/background", K::None},     // the folder does not name the picture
      {"Images/Buttons/buy-bg-coin", K::None},  // a button's plate, with its icon beside it
      {"Images/Store/background-coin", K::None},
      {"", K::None},
  };
  for (auto [name, kind] : table) EXPECT_EQ(SpriteIcons::KindOf(name), kind) << name;
}

TEST(GeneratedMeshes, LoftsAndDiscsFaceOutAndCreaturesFitTheirUnit) {
  const engine::Mesh body = engine::Mesh::Loft(
      {{-0.5f, 0, 0, 0}, {-0.2f, 0.1f, 0.2f, 0}, {0.2f, 0.2f, 0.1f, 0}, {0.5f, 0.1f, 0.1f, 0}}, 8,
      1.3f);
  int belly = 0;
  for (const auto& t : body.triangles) {
    const Vector3 a = body.vertices[t.a], b = body.vertices[t.b], c = body.vertices[t.c];
    const Vector3 mid = (a + b + c) / 3.0f;
    const Vector3 n = Vector3::Cross(b - a, c - a);
    // Outward: away from the body's axis (the caps: along it).
    const Vector3 away = mid.z >= 0.49f ? Vector3::forward() : Vector3{mid.x, mid.y, 0};
    EXPECT_GT(Vector3::Dot(n, away), 0) << mid.x << "," << mid.y << "," << mid.z;
    belly += t.shade > 1.0f;
  }
  EXPECT_GT(belly, 0);
  const engine::Mesh disc = engine::Mesh::Disc();
  float area = 0;
  for (const auto& t : disc.triangles) {
    const Vector3 n = Vector3::Cross(disc.vertices[t.b] - disc.vertices[t.a],
                                     disc.vertices[t.c] - disc.vertices[t.a]);
    EXPECT_GT(n.y, 0);
    area += n.magnitude() / 2;
  }
  EXPECT_NEAR(area, engine::Mathf::PI / 4, 0.01f);  // a round disc, not a polygon of a few sides
  EXPECT_EQ(disc.layer, engine::Mesh::Layer::Marking);
  EXPECT_EQ(engine::Mesh::Plane().layer, engine::Mesh::Layer::Ground);
  for (const std::string& name : engine::CreatureMeshes::Names()) {
    const auto mesh = engine::Mesh::Shared(name);
    ASSERT_GT(mesh->triangleCount(), 100) << name;
    float minZ = 1, maxZ = -1, maxSide = 0;
    for (const Vector3& v : mesh->vertices) {
      minZ = std::min(minZ, v.z), maxZ = std::max(maxZ, v.z);
      maxSide = std::max({maxSide, std::fabs(v.x), std::fabs(v.y)});
    }
    EXPECT_LT(minZ, -0.2f) << name;
    EXPECT_GT(maxZ, 0.2f) << name;
    EXPECT_LT(maxZ - minZ, 1.5f) << name;
    EXPECT_LT(maxSide, 0.65f) << name;
  }
}

TEST(UiCorners, BoxesAreRoundWhileScreenWideOnesStaySquare) {
  engine::UiDrawItem box;
  box.screenRect = {100, 100, 300, 120};
  box.color = Color::white();
  engine::UiDrawItem strip = box;
  strip.screenRect = {0, 1700, 1080, 220};
  engine::DrawList list;
  engine::UiComposer::Compose(list, {box, strip});
  ASSERT_EQ(list.ui.size(), 2u);
  EXPECT_EQ(list.ui[0].kind, engine::DrawList::UiCommand::Kind::Polygon);
  EXPECT_EQ(list.ui[1].kind, engine::DrawList::UiCommand::Kind::Fill);
  for (const Vector2& p : list.ui[0].polygon) {
    EXPECT_GE(p.x, 100 - 0.01f);
    EXPECT_LE(p.x, 400 + 0.01f);
    EXPECT_GE(p.y, 100 - 0.01f);
    EXPECT_LE(p.y, 220 + 0.01f);
    // No point in the square corner itself.
    EXPECT_FALSE(p.x < 101 && p.y < 101);
  }
  // A radius never passes half the smaller side.
  const auto pill = engine::UiComposer::RoundedRect({0, 0, 100, 10}, 40);
  for (const Vector2& p : pill) EXPECT_LE(std::fabs(p.y - 5), 5.01f);
}

}  // namespace
