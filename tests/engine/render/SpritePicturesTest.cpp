// Sprites drawn as pictures of their models: fitted into the image's rect, tinted by its colour,
// in the UI's draw order, and the usual placeholder for what the resolver does not know.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/CreatureMeshes.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/UiComposer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::UiDrawItem;

constexpr const char* kFish = "Models/fish";

class FishResolver : public engine::SpriteMeshResolver {
 public:
  std::optional<engine::SpriteMesh> Resolve(const std::string& sprite) override {
    ++asked;
    if (sprite != kFish) return std::nullopt;
    return engine::SpriteMesh{mesh, Color{0.2f, 0.6f, 0.9f, 1}, {1, 1, 1}};
  }
  std::shared_ptr<const engine::Mesh> mesh =
      std::make_shared<const engine::Mesh>(engine::CreatureMeshes::Fish());
  int asked = 0;
};

class SpritePicturesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    resolver = std::make_shared<FishResolver>();
    pictures().SetResolver(resolver);
  }
  static engine::SpritePictures& pictures() {
    return engine::Process::Current().Get<engine::RenderRegistry>().spritePictures();
  }
  static UiDrawItem Image(const std::string& sprite, engine::Rect rect) {
    UiDrawItem item;
    item.sprite = sprite;
    item.screenRect = rect;
    item.color = Color::white();
    return item;
  }
  static DrawList Compose(const std::vector<UiDrawItem>& items) {
    DrawList list;
    engine::UiComposer::Compose(list, items);
    return list;
  }
  std::shared_ptr<FishResolver> resolver;
};

TEST_F(SpritePicturesTest, ModelSpriteIsItsShadedTrianglesFittedInsideTheRect) {
  const engine::Rect rect{100, 200, 400, 150};
  UiDrawItem fish = Image(kFish, rect);
  fish.clipped = true;
  fish.clip = {0, 0, 300, 1000};
  UiDrawItem above = Image("", {0, 0, 50, 50});
  const DrawList list = Compose({fish, above});
  // One batch of triangles for the picture, then the box above it.
  ASSERT_EQ(list.ui.size(), 2u);
  const DrawList::UiCommand& c = list.ui[0];
  ASSERT_EQ(c.kind, DrawList::UiCommand::Kind::Triangles);
  ASSERT_GT(c.colors.size(), 20u);
  ASSERT_EQ(c.polygon.size(), c.colors.size() * 3);
  EXPECT_EQ(c.clip.w, 300);  // a scroll mask still cuts it
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const auto& p : c.polygon) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  std::set<std::tuple<float, float, float>> tones;
  for (const Color& t : c.colors) tones.insert({t.r, t.g, t.b});
  EXPECT_GE(minX, rect.x);
  EXPECT_LE(maxX, rect.xMax());
  EXPECT_GE(minY, rect.y);
  EXPECT_LE(maxY, rect.yMax());
  // It fills the rect along one side at its own aspect, centred.
  const float margin = rect.height * engine::UiComposer::kPictureMargin;
  const bool fullWidth = maxX - minX > rect.width - 2 * margin - 0.5f;
  const bool fullHeight = maxY - minY > rect.height - 2 * margin - 0.5f;
  EXPECT_TRUE(fullWidth || fullHeight);
  EXPECT_NEAR((minX + maxX) / 2, rect.center().x, 0.5f);
  EXPECT_NEAR((minY + maxY) / 2, rect.center().y, 0.5f);
  EXPECT_GE(tones.size(), 3u);      // lit faces, shaded fins and the dark eye tell apart
  EXPECT_EQ(list.ui[1].clip.w, 0);  // the box, drawn over it
}

TEST_F(SpritePicturesTest, ImageColourMultipliesThePicture) {
  UiDrawItem black = Image(kFish, {0, 0, 200, 200});
  black.color = Color{0, 0, 0, 1};
  UiDrawItem faded = Image(kFish, {0, 0, 200, 200});
  faded.color = Color{1, 1, 1, 0.5f};
  const DrawList silhouette = Compose({black});
  ASSERT_EQ(silhouette.ui.size(), 1u);
  ASSERT_FALSE(silhouette.ui[0].colors.empty());
  for (const Color& c : silhouette.ui[0].colors) {
    EXPECT_EQ(std::tie(c.r, c.g, c.b), std::make_tuple(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(c.a, 1.0f);
  }
  const DrawList half = Compose({faded});
  ASSERT_EQ(half.ui.size(), 1u);
  for (const Color& c : half.ui[0].colors) EXPECT_FLOAT_EQ(c.a, 0.5f);
}

// Drawn off-screen as the headless screenshots are: the silhouette inside its rect, nothing round
// it.
TEST_F(SpritePicturesTest, ABlackTintedPictureIsABlackSilhouetteOnScreen) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(540, 960);
  ASSERT_TRUE(renderer);
  engine::GameObject& canvas = scene().CreateGameObject("Canvas");
  engine::RectTransform::Of(canvas);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  engine::GameObject& backdrop = scene().CreateGameObject("Backdrop", &canvas.transform());
  engine::RectTransform::Of(backdrop).setSizeDelta({1080, 1920});
  backdrop.AddComponent<engine::Image>().setColor(Color::white());
  engine::GameObject& icon = scene().CreateGameObject("Icon", &canvas.transform());
  engine::RectTransform::Of(icon).setSizeDelta({400, 200});
  auto& image = icon.AddComponent<engine::Image>();
  image.setSprite(kFish);
  image.setColor(Color{0, 0, 0, 1});
  Frame();
  renderer->RenderFrame();
  // The screen's middle (270, 480 in pixels) is inside the fish's body.
  EXPECT_EQ(renderer->PixelAt(270, 480) >> 8, 0u);
  int black = 0;
  for (int y = 430; y < 530; y += 4)
    for (int x = 170; x < 370; x += 4) black += (renderer->PixelAt(x, y) >> 8) == 0;
  EXPECT_GT(black, 250);  // of 1250 samples in its rect: a body, not a dot
  EXPECT_EQ(renderer->PixelAt(165, 480) >> 8, 0xffffffu);  // left of its rect: the backdrop
  EXPECT_EQ(renderer->PixelAt(172, 432) >> 8, 0xffffffu);  // the rect's corner: not a square
}

TEST_F(SpritePicturesTest, HiddenImagesDrawNothingAndUnknownSpritesKeepTheirPlaceholder) {
  UiDrawItem clear = Image(kFish, {0, 0, 200, 200});
  clear.color.a = 0;
  UiDrawItem empty = Image(kFish, {0, 0, 200, 200});
  empty.imageType = engine::Image::Type::Filled;
  empty.fillAmount = 0;
  UiDrawItem flat = Image(kFish, {0, 0, 0, 200});
  EXPECT_TRUE(Compose({clear, empty, flat}).ui.empty());

  const DrawList other = Compose({Image("Models/rock", {0, 0, 200, 200})});
  ASSERT_EQ(other.ui.size(), 1u);  // one placeholder shape
  pictures().SetResolver(nullptr);
  EXPECT_EQ(Compose({Image(kFish, {0, 0, 200, 200})}).ui.size(), 1u);
}

TEST_F(SpritePicturesTest, APictureIsMadeOnceAndReusedEveryFrame) {
  Compose({Image(kFish, {0, 0, 100, 100})});
  Compose({Image(kFish, {50, 50, 300, 100})});
  EXPECT_EQ(resolver->asked, 1);
  const engine::MeshPicture* picture = pictures().Find(kFish);
  ASSERT_NE(picture, nullptr);
  // A fish seen from the side is longer than it is high; its box has a longer side of 1.
  EXPECT_FLOAT_EQ(picture->width(), 1.0f);
  EXPECT_LT(picture->height(), 0.9f);
}

}  // namespace
