// Creature icons and front faces drawn from the creature's own model.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "engine/core/Process.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderRegistry.h"
#include "src/shell/models/AnimPreFabsList.h"
#include "src/shell/models/CreatureLook.h"
#include "src/shell/models/CreatureSprites.h"
#include "tests/shell/settings/ShellRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/game/GameRun.h"

namespace {

// The two functions answer separate questions. A name can belong to the creature pictures and
// still carry no usable id, and such a name must give true from IsCreatureSprite and nullopt from
// ProductIdOf.
TEST(CreatureSpriteNames, CreaturePicturesAreKnownByFolderAndId) {
  // Front faces need an age letter a, b or c after the number, while the icons allow nothing after
  // it: pi2808b gives 2808 but i2808b gives no id. A sign is refused, and so is 99999999999, which
  // is above the 32-bit limit of 2147483647.
  const std::pair<const char*, std::optional<int>> table[] = {
      {"Animal/Icon/i2808", 2808},
      {"Animal/Icon_Round/i17", 17},
      {"Animal/Icon_Chest/i2810", 2810},
      {"Animal/ChooseTeamIcon/i2900", 2900},
      {"Animal/FrontFace/pi2808b", 2808},
      {"Animal/FrontFace/pi2808a", 2808},
      {"Animal/FrontFace/pi2808c", 2808},
      // Creature pictures with a malformed id.
      {"Animal/Icon/i", std::nullopt},
      {"Animal/Icon/i-5", std::nullopt},
      {"Animal/Icon/i28x8", std::nullopt},
      {"Animal/Icon/i2808b", std::nullopt},
      {"Animal/Icon/i99999999999", std::nullopt},
      {"Animal/FrontFace/pi2808", std::nullopt},
      {"Animal/FrontFace/pib", std::nullopt},
      {"Animal/FrontFace/pi2808d", std::nullopt},
  };
  for (const auto& [sprite, id] : table) {
    EXPECT_TRUE(CreatureSprites::IsCreatureSprite(sprite)) << sprite;
    EXPECT_EQ(CreatureSprites::ProductIdOf(sprite), id) << sprite;
  }
  // Other sprites, the creature folders' other files included, keep their own look.
  for (const char* other :
       {"", "Images/ResourceBar/coins", "Animal/2808/2808a", "Animal/ChestIcon/chest-1",
        "Animal/Icon/x2808", "Images/Icon/i2808", "animal/icon/i2808", "Animal/Animations/2808"}) {
    // Folder, prefix letter and case must all match: x2808 fails on its prefix, animal/icon on its
    // case, and Images/Icon on its first folder.
    EXPECT_FALSE(CreatureSprites::IsCreatureSprite(other)) << other;
    EXPECT_EQ(CreatureSprites::ProductIdOf(other), std::nullopt) << other;
  }
}

class CreatureSpritesRun : public settingstest::ShellRun {
 protected:
  void SetUp() override { StartRun(); }
};

// A picture shows the creature as its 3D model does: the same mesh, stretch and age colour.
TEST_F(CreatureSpritesRun, PictureHasTheModelsMeshAndAgeColour) {
  CreatureSprites sprites;
  auto& factory = AnimPreFabsList::Ensure();
  const auto& prefab = factory.GetProductPrefab("2808");
  // The letters a, b and c stand for ages 1, 4 and 7 in the factory's colour scale. An icon name
  // has no letter and takes the adult colour, the same age 4 as pi2808b.
  const std::pair<const char*, int> ages[] = {{"Animal/FrontFace/pi2808a", 1},
                                              {"Animal/FrontFace/pi2808b", 4},
                                              {"Animal/FrontFace/pi2808c", 7},
                                              {"Animal/Icon/i2808", 4}};
  for (const auto& [sprite, age] : ages) {
    const auto look = sprites.Resolve(sprite);
    // The result is empty when a sprite cannot be resolved, so the test stops here before look is
    // dereferenced.
    ASSERT_TRUE(look) << sprite;
    EXPECT_EQ(look->mesh, engine::Mesh::Shared(prefab.shape)) << sprite;
    const engine::Color own = factory.AgeColorOf(2808, age);
    // The channels are compared without a tolerance, so the picture has to get its colour by the
    // same calculation as the model; a close approximation would fail.
    EXPECT_EQ(std::tie(look->color.r, look->color.g, look->color.b), std::tie(own.r, own.g, own.b))
        << sprite;
    EXPECT_EQ(std::tie(look->stretch.x, look->stretch.y, look->stretch.z),
              std::tie(prefab.stretchX, prefab.stretchY, prefab.stretchZ));
  }
}

TEST_F(CreatureSpritesRun, UnknownCreaturesKeepThePlaceholderAndAreReportedOnce) {
  CreatureSprites sprites;
  testsupport::LogCapture log;
  // The same names are asked for three times, as a screen would do frame after frame. Each failing
  // creature name may log on the first request only, otherwise a missing picture would fill the
  // log.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_FALSE(sprites.Resolve("Animal/Icon/i987654"));
    EXPECT_FALSE(sprites.Resolve("Animal/Icon/i28x8"));
    EXPECT_FALSE(sprites.Resolve("Images/ResourceBar/coins"));
  }
  EXPECT_EQ(log.Count("Animal/Icon/i987654"), 1);
  EXPECT_EQ(log.Count("Animal/Icon/i28x8"), 1);
  // A sprite outside the creature folders also resolves to nothing, but silently, because it is
  // not a creature picture that failed.
  EXPECT_EQ(log.Count("coins"), 0);
}

// The installed game draws the creature pictures from their models.
TEST(CreatureSpritesInstalled, TheGameResolvesCreaturePictures) {
  // Locals are destroyed in reverse order, so dir has to come before game: the game then ends
  // while its data directory object still exists.
  testsupport::TempDir dir{"deepfin-shell-creature-sprites"};
  e2e::GameRun game(dir.path() / "data");
  game.Start();
  auto& pictures = engine::Process::Current().Get<engine::RenderRegistry>().spritePictures();
  const engine::MeshPicture* face = pictures.Find("Animal/FrontFace/pi2808b");
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->empty());
  EXPECT_NE(pictures.Find("Animal/Icon/i2808"), nullptr);
  // An id without a creature yields a null pointer, not an empty picture, so callers of Find have
  // to check for null before reading the result.
  EXPECT_EQ(pictures.Find("Animal/Icon/i987654"), nullptr);
}

}  // namespace
