/*
 * Renders a small fixed scene and checks it through an offscreen SDL picture, the draw list and
 * counters of a null renderer, and the camera's own projection. The fixture builds the scene and
 * runs one frame first; a test then changes what it needs, calls RenderFrame and reads the result.
 * Pictures are 540x960, half the 1080x1920 screen, and rows count down from the top, so screen
 * point (x, y) lands on pixel (x / 2, 960 - y / 2). The last two tests need no scene: they check
 * fill outlines and mesh winding directly.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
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
using engine::Vector2;
using engine::Vector3;

// Packed as red, green, blue, alpha from the top byte down, the form PixelAt is compared in: 0x0A,
// 0x14, 0x1E are 10, 20, 30. It must match the camera's backgroundColor in SetUp.
constexpr std::uint32_t kClear = 0x0A141EFF;   // (10, 20, 30)
constexpr std::uint32_t kSwatch = 0x00FF00FF;  // pure green

std::uint8_t R(std::uint32_t p) {
  return static_cast<std::uint8_t>(p >> 24);
}
std::uint8_t G(std::uint32_t p) {
  // The cast drops the bytes above the wanted one: 0x0A141EFF >> 16 is 0x0A14, which leaves 0x14,
  // or 20.
  return static_cast<std::uint8_t>(p >> 16);
}
std::uint8_t B(std::uint32_t p) {
  return static_cast<std::uint8_t>(p >> 8);
}

// A camera at z -6 looking at a red box at the origin; a canvas with a green swatch at screen
// (100..300, 100..300) (bottom-left origin, 1080x1920 screen) and a label.
class RenderTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    GameObject& cam = scene().CreateGameObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -6});
    camera = &cam.AddComponent<engine::Camera>();
    camera->backgroundColor = Color::FromRGBA8(10, 20, 30);

    box = &scene().CreateGameObject("Box");
    box->transform().setLocalScale({2, 2, 2});
    box->AddComponent<engine::MeshView>("Box", Color::FromRGBA8(230, 20, 20));

    GameObject& canvas = scene().CreateGameObject("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    GameObject& swatch = scene().CreateGameObject("Swatch", &canvas.transform());
    auto& rt = engine::RectTransform::Of(swatch);
    // With both anchors and the pivot at the bottom left, the anchored position is the swatch's
    // own corner: it starts at 100 and ends at 100 + 200 = 300 on both axes.
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setAnchoredPosition({100, 100});
    rt.setSizeDelta({200, 200});
    swatch.AddComponent<engine::Image>().setColor(Color::FromRGBA8(0, 255, 0));
    GameObject& label = scene().CreateGameObject("Label", &canvas.transform());
    auto& lrt = engine::RectTransform::Of(label);
    // Anchors and pivot keep their defaults here, so the offset runs from the canvas centre to the
    // label's centre: (540, 960 + 600).
    lrt.setAnchoredPosition({0, 600});
    lrt.setSizeDelta({800, 120});
    auto& text = label.AddComponent<engine::Text>();
    text.setText("Hello reef");
    text.setFontSize(60);
    text.setColor(Color::white());
    // Runs after everything is built, so each test starts from a scene that has already been
    // through a frame.
    Frame();
  }

  // Both pointers are borrowed from objects made through the scene; the fixture never deletes
  // them, and they are no use once a test destroys the object.
  engine::Camera* camera = nullptr;
  GameObject* box = nullptr;
};

TEST_F(RenderTest, OffscreenFrameHasClearColourMeshAndUiAtKnownPixels) {
  std::string err;
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960, &err);
  ASSERT_TRUE(r) << err;
  r->RenderFrame();
  EXPECT_EQ(r->PixelAt(0, 0), kClear);
  EXPECT_EQ(r->PixelAt(539, 959), kClear);
  // The middle of the picture shows the box. Bounds are tested instead of the exact (230, 20, 20),
  // which leaves room for shading.
  std::uint32_t mid = r->PixelAt(270, 480);
  EXPECT_GT(R(mid), 80);
  EXPECT_LT(G(mid), 40);
  EXPECT_LT(B(mid), 40);
  // Swatch: screen x 100..300 -> pixels 50..150; screen y 100..300 -> pixel rows 810..910, with
  // round corners.
  EXPECT_EQ(r->PixelAt(100, 860), kSwatch);
  // Two pixels inside the left edge at mid height, then ten pixels in from the top left corner on
  // both axes: both must still be fully green, so the rounding stays small.
  EXPECT_EQ(r->PixelAt(52, 860), kSwatch);
  EXPECT_EQ(r->PixelAt(60, 820), kSwatch);
  // One pixel in from two opposite corners lies in the part that the rounding cuts away.
  EXPECT_NE(r->PixelAt(51, 811), kSwatch);
  EXPECT_NE(r->PixelAt(149, 909), kSwatch);
  // Three pixels beyond the left edge at 50, and three rows below the bottom edge at 910.
  EXPECT_NE(r->PixelAt(47, 860), kSwatch);
  EXPECT_NE(r->PixelAt(100, 913), kSwatch);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheFrame) {
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(r);
  r->RenderFrame();
  auto file = dir.path() / "shots" / "frame.png";
  ASSERT_TRUE(r->SaveScreenshot(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The loader picks a pixel format to suit the PNG, so the picture is converted to a known 32-bit
  // layout before pixels are read. The conversion makes a new surface, which is why the loaded one
  // can be freed at once.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 540);
  EXPECT_EQ(argb->h, 960);
  auto at = [argb](int x, int y) {
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its pixels.
    auto* row = static_cast<std::uint8_t*>(argb->pixels) + y * argb->pitch;
    std::uint32_t p = reinterpret_cast<std::uint32_t*>(row)[x];
    // Turns ARGB into the RGBA order of the constants: 0xFF0A141E shifted by 8 is 0x0A141E00, and
    // the last byte is set to 0xFF. The file's own alpha is therefore not compared.
    return (p << 8) | 0xFF;
  };
  EXPECT_EQ(at(0, 0), kClear);
  EXPECT_EQ(at(100, 860), kSwatch);
  SDL_FreeSurface(argb);
}

TEST_F(RenderTest, TextIsDrawnInsideItsBox) {
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(r);
  r->RenderFrame();
  // The label's box is centred at screen (540, 1560): pixel rows 150..210, columns 70..470.
  int bright = 0;
  // Samples every second column. Asking for both red and green above 200 rules out the clear
  // colour, the box and the swatch, so what counts is the white lettering.
  for (int y = 150; y < 210; ++y)
    for (int x = 70; x < 470; x += 2)
      if (R(r->PixelAt(x, y)) > 200 && G(r->PixelAt(x, y)) > 200) ++bright;
  EXPECT_GT(bright, 50);
}

// The sphere is 4 units from the camera and the box 6. The middle pixel could come out right by
// creation order alone, as the sphere is made last, so the list itself is also checked to run from
// far to near.
TEST_F(RenderTest, NearerMeshIsPaintedOverFartherOne) {
  GameObject& front = scene().CreateGameObject("Front");
  front.transform().setPosition({0, 0, -2});
  front.transform().setLocalScale({0.5f, 0.5f, 0.5f});
  front.AddComponent<engine::MeshView>("Sphere", Color::FromRGBA8(20, 20, 240));
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  r->RenderFrame();
  std::uint32_t mid = r->PixelAt(270, 480);
  EXPECT_GT(B(mid), R(mid));
  // Without at least two triangles the loop below would compare nothing and pass.
  ASSERT_GE(r->lastFrame().world.size(), 2u);
  for (size_t i = 1; i < r->lastFrame().world.size(); ++i)
    EXPECT_GE(r->lastFrame().world[i - 1].depth, r->lastFrame().world[i].depth);
}

// The camera looks level from a height of 0 at a plane lying at -1. A corner behind the camera has
// a negative depth, and dividing by it would mirror the corner to above the horizon, so triangles
// have to be cut before they are projected.
TEST_F(RenderTest, GroundReachingBehindTheCameraIsCutAtTheNearPlane) {
  GameObject& ground = scene().CreateGameObject("Ground");
  ground.transform().setPosition({0, -1, 0});
  ground.transform().setLocalScale({100, 1, 100});
  ground.AddComponent<engine::MeshView>("Plane", Color::FromRGBA8(200, 180, 120));
  // With the box off, the triangles in the world list can only come from the ground.
  box->SetActive(false);
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  r->RenderFrame();
  EXPECT_GT(r->lastFrame().world.size(), 0u);
  // The bottom middle of the picture looks down at the ground right in front of the camera.
  std::uint32_t low = r->PixelAt(270, 950);
  EXPECT_NE(low, kClear);
  EXPECT_GT(R(low), B(low));
  EXPECT_EQ(r->PixelAt(270, 10), kClear) << "the sky above the horizon";
}

TEST_F(RenderTest, NullRendererCountsWhatItWouldDraw) {
  engine::NullRenderer r;
  r.RenderFrame();
  // Used for the first frame only; after the second RenderFrame the checks ask lastFrame() again.
  const auto& f = r.lastFrame();
  EXPECT_TRUE(f.hasCamera);
  EXPECT_EQ(f.meshesDrawn, 1);
  // A box seen face on shows one face (2 triangles); the rest are culled.
  EXPECT_EQ(f.world.size(), 2u);
  // Six faces of two triangles make 12, less the 2 that are drawn.
  EXPECT_EQ(f.trianglesCulled, 10);
  ASSERT_EQ(f.ui.size(), 2u);
  EXPECT_EQ(f.ui[0].source, "Swatch");
  EXPECT_EQ(f.ui[1].kind, engine::DrawList::UiCommand::Kind::Text);
  EXPECT_EQ(f.ui[1].text, "Hello reef");

  box->SetActive(false);
  camera->backgroundColor = Color::black();
  r.RenderFrame();
  EXPECT_EQ(r.lastFrame().meshesDrawn, 0);
  EXPECT_EQ(r.lastFrame().clearColor, Color::black());
  // The counters on the renderer add up over frames, unlike those in lastFrame(): meshes 1 + 0,
  // texts 1 + 1.
  EXPECT_EQ(r.framesRendered(), 2);
  EXPECT_EQ(r.meshesDrawn(), 1);
  EXPECT_EQ(r.textsDrawn(), 2);
  // There is no picture to save, so the call reports failure, yet the request is still recorded
  // for tests to look at.
  EXPECT_FALSE(r.SaveScreenshot(dir.path() / "x.png"));
  EXPECT_EQ(r.screenshotsAsked().size(), 1u);
}

TEST_F(RenderTest, DestroyedCameraLeavesNoWorld) {
  GameObject::Destroy(camera->gameObject());
  // Lets the destroy take effect before rendering. The fixture's camera pointer must not be used
  // from here on.
  Frame();
  engine::NullRenderer r;
  r.RenderFrame();
  EXPECT_FALSE(r.lastFrame().hasCamera);
  EXPECT_TRUE(r.lastFrame().world.empty());
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

TEST_F(RenderTest, CameraProjectsAndUnprojectsOnTheScreen) {
  Vector3 s = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 960, 1e-3);
  EXPECT_NEAR(s.z, 6, 1e-4);
  // Higher in the world is higher on the screen (y up).
  EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 960);
  // The same checks hold for perspective and orthographic; the flag is printed on failure to tell
  // which one broke.
  for (bool ortho : {false, true}) {
    camera->orthographic = ortho;
    Vector3 p{1.2f, -0.7f, 3.0f};
    // The round trip works because the screen point keeps its depth in z: here 3 - (-6) = 9.
    Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
    EXPECT_NEAR(back.x, p.x, 1e-3) << ortho;
    EXPECT_NEAR(back.y, p.y, 1e-3) << ortho;
    EXPECT_NEAR(back.z, p.z, 1e-3) << ortho;
    engine::Ray ray = camera->ScreenPointToRay({540, 960});
    EXPECT_NEAR(ray.direction.z, 1, 1e-4) << ortho;
    // The ray through a point's screen position passes through the point.
    Vector3 sp = camera->WorldToScreenPoint(p);
    engine::Ray r2 = camera->ScreenPointToRay({sp.x, sp.y});
    // Solves origin.z + t * direction.z = p.z, so the ray is followed to the point's own depth
    // before x and y are compared.
    float t = (p.z - r2.origin.z) / r2.direction.z;
    EXPECT_NEAR(r2.GetPoint(t).x, p.x, 1e-3) << ortho;
    EXPECT_NEAR(r2.GetPoint(t).y, p.y, 1e-3) << ortho;
  }
}

TEST_F(RenderTest, AChangedFieldOfViewShowsInTheNextProjection) {
  // The projection keeps what it computed from the field of view: a new one is taken at once.
  const Vector3 p{1.2f, -0.7f, 3.0f};
  // Must come before the change, so that a projection has already been computed and could go
  // stale.
  const Vector3 wide = camera->WorldToScreenPoint(p);
  camera->fieldOfView = 30;
  const Vector3 narrow = camera->WorldToScreenPoint(p);
  // The offset from the middle grows with 1 / tan(fov / 2), about 3.73 at 30 degrees, so a factor
  // of 1.5 needs a starting angle above roughly 44 degrees.
  EXPECT_GT(std::abs(narrow.x - 540), std::abs(wide.x - 540) * 1.5f);
  EXPECT_NEAR(camera->ScreenToWorldPoint(narrow).x, p.x, 1e-3);
  // Given the screen size, the projection is the same to the bit.
  const Vector3 sized = camera->WorldToScreenPoint(p, engine::Camera::ScreenSize());
  EXPECT_TRUE(sized.x == narrow.x && sized.y == narrow.y && sized.z == narrow.z);
}

TEST(UiComposerFill, FilledImagesShowTheirPart) {
  engine::UiDrawItem item;
  item.screenRect = {100, 200, 400, 100};
  item.imageType = engine::Image::Type::Filled;
  struct Case {
    engine::Image::FillMethod method;
    int origin;
    float amount;
    float minX, maxX, minY, maxY;
  };
  using M = engine::Image::FillMethod;
  // The rect spans x 100..500 and y 200..300, y up. Origin 0 fills from the left or bottom and 1
  // from the right or top: a quarter of 400 is 100, giving x 100..200 or 400..500.
  const Case cases[] = {
      {M::Horizontal, 0, 0.25f, 100, 200, 200, 300}, {M::Horizontal, 1, 0.25f, 400, 500, 200, 300},
      {M::Vertical, 0, 0.5f, 100, 500, 200, 250},    {M::Vertical, 1, 0.5f, 100, 500, 250, 300},
      {M::Radial360, 0, 0.5f, 100, 300, 200, 300},  // clockwise from the bottom: the left half
      {M::Radial360, 0, 1.0f, 100, 500, 200, 300},
  };
  for (const auto& c : cases) {
    item.fillMethod = c.method;
    item.fillOrigin = c.origin;
    item.fillAmount = c.amount;
    auto pts = engine::UiComposer::FillShape(item);
    ASSERT_FALSE(pts.empty());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto p : pts) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    std::string what = std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin);
    EXPECT_NEAR(minX, c.minX, 0.5f) << what;
    EXPECT_NEAR(maxX, c.maxX, 0.5f) << what;
    EXPECT_NEAR(minY, c.minY, 0.5f) << what;
    EXPECT_NEAR(maxY, c.maxY, 0.5f) << what;
  }
  // The item still holds the last case, a full radial fill; with nothing filled the outline must
  // have no points at all.
  item.fillAmount = 0;
  EXPECT_TRUE(engine::UiComposer::FillShape(item).empty());
}

TEST(MeshShapes, ClosedShapesFaceOutwards) {
  auto plane = engine::Mesh::Plane(3);
  // Three cells a side, two triangles each: 3 * 3 * 2.
  EXPECT_EQ(plane.triangleCount(), 18);
  for (const auto& t : plane.triangles) {
    Vector3 n = Vector3::Cross(plane.vertices[t.b] - plane.vertices[t.a],
                               plane.vertices[t.c] - plane.vertices[t.a]);
    EXPECT_GT(n.y, 0);
  }
  for (const char* shape : {"Box", "Sphere", "Cone", "Cylinder"}) {
    auto mesh = engine::Mesh::Shared(shape);
    ASSERT_GT(mesh->triangleCount(), 0) << shape;
    for (const auto& t : mesh->triangles) {
      Vector3 a = mesh->vertices[t.a], b = mesh->vertices[t.b], c = mesh->vertices[t.c];
      Vector3 n = Vector3::Cross(b - a, c - a);
      // For a convex shape around the origin, the triangle's centre points outwards, so a normal
      // on the same side means outward winding. Being strict, the test also rejects triangles
      // without area.
      EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3.0f), 0) << shape;
    }
  }
}

}  // namespace
