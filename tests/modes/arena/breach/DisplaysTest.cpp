// The rules of the round's displays and camera: the joystick's mapping, the evolution bar's
// segments and the field of view by screen shape.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "src/modes/arena/breach/CameraController.h"
#include "src/modes/arena/breach/screens/FA_EvolveBar.h"
#include "src/modes/arena/breach/screens/FloatingJoystick.h"

namespace Reefgulp {
namespace {

TEST(BreachJoystick, ADragMapsToAnInputOfAtMostOne) {
  // (drag, radius, direction, input)
  const std::vector<std::tuple<engine::Vector2, int, engine::Vector2>> cases = {
      {{300, 0}, 2, {1, 0}},                                    // twice the radius: length 1
      {{75, 0}, 2, {0.5f, 0}},                                  // half the radius: 0.5
      {{0, -600}, 2, {0, -1}},                                  // far down
      {{90, 120}, 2, {0.6f, 0.8f}}, {{90, 120}, 0, {0.6f, 0}},  // horizontal only
      {{90, 120}, 1, {0, 0.8f}},                                // vertical only
  };
  for (const auto& [drag, direction, input] : cases) {
    const engine::Vector2 got = FloatingJoystick::Map(drag, 150, direction);
    EXPECT_NEAR(got.x, input.x, 1e-4f) << drag.x << "," << drag.y << " " << direction;
    EXPECT_NEAR(got.y, input.y, 1e-4f) << drag.x << "," << drag.y << " " << direction;
  }
}

TEST(BreachEvolveBar, TheSegmentFilledFollowsTheFishCount) {
  // (fish, segment, fill)
  const std::vector<std::tuple<int, int, float>> cases = {
      {0, 0, 0},     {15, 0, 0.5f},        {29, 0, 29 / 30.0f}, {30, 1, 0},
      {45, 1, 0.5f}, {149, 4, 29 / 30.0f}, {150, 4, 1},         {170, 4, 1}};
  for (const auto& [fish, segment, fill] : cases) {
    EXPECT_EQ(FA_EvolveBar::SegmentOf(fish, 30), segment) << fish;
    EXPECT_NEAR(FA_EvolveBar::FillOf(fish, 30), fill, 1e-4f) << fish;
  }
}

TEST(BreachCamera, APortraitScreenSeesWiderThanASquareOrLandscapeOne) {
  EXPECT_EQ(CameraController::FieldOfViewFor({1080, 1920}), 70);
  EXPECT_EQ(CameraController::FieldOfViewFor({1079, 1080}), 70);
  EXPECT_EQ(CameraController::FieldOfViewFor({1080, 1080}), 40);
  EXPECT_EQ(CameraController::FieldOfViewFor({1920, 1080}), 40);
}

}  // namespace
}  // namespace Reefgulp
