/*
 * Injects pointer and key events and steps a test host frame by frame to see what Input reports in
 * each one. Injected events wait in a queue until the next Step, and a press and its release are
 * spread over two frames so that game code can see both. Touches and keys therefore pass through a
 * down, a held and an up state, and an ended touch stays listed for one frame. Longer strokes go
 * through the injector, which plays them over several steps. The last tests cover key names and
 * the mapping between window and screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestHost.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public ::testing::Test {
 protected:
  // The host needs a scene to start in, so an empty one is registered in setup and named as the
  // first; setup is handed over before Start.
  void SetUp() override {
    engine::TestHostOptions o;
    o.setup = [](engine::Process& p) { p.scenes().Register("Empty", 0, [](engine::Scene&) {}); };
    o.firstScene = "Empty";
    host = std::make_unique<engine::TestHost>(o);
    host->Start();
  }
  // Looks Input up again on every call, so no reference is held across a Restart.
  Input& input() { return engine::Process::Current().Get<Input>(); }
  void Step(int n = 1) { host->Step(n); }

  std::unique_ptr<engine::TestHost> host;
};

// The first frame takes just the press at (100, 200). The move and the release share the second,
// so its delta runs from the press to the release: (150 - 100, 250 - 200) = (50, 50). In the third
// the touch is gone.
TEST_F(InputTest, PressAndReleaseInjectedTogetherAreSeenInTwoFrames) {
  input().InjectPointerDown(0, {100, 200});
  input().InjectPointerMove(0, {150, 200});
  input().InjectPointerUp(0, {150, 250});
  Step();
  EXPECT_TRUE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButton(0));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
  EXPECT_EQ(input().mousePosition2D(), (Vector2{100, 200}));
  Step();
  EXPECT_FALSE(input().GetMouseButtonDown(0));
  EXPECT_TRUE(input().GetMouseButtonUp(0));
  EXPECT_FALSE(input().GetMouseButton(0));
  EXPECT_EQ(input().mousePosition2D(), (Vector2{150, 250}));
  EXPECT_EQ(input().GetTouch(0).deltaPosition, (Vector2{50, 50}));
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().GetMouseButtonUp(0));
}

TEST_F(InputTest, TracksSeveralTouchesByTheirIds) {
  input().InjectPointerDown(1, {100, 100});
  input().InjectPointerDown(2, {500, 500});
  Step();
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
  // GetTouch takes a place in the list, FindTouch a finger id: finger 2 sits at index 1.
  EXPECT_EQ(input().GetTouch(1).fingerId, 2);

  input().InjectPointerMove(2, {520, 480});
  Step();
  EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::Stationary);
  EXPECT_EQ(input().FindTouch(2)->phase, TouchPhase::Moved);
  EXPECT_EQ(input().FindTouch(2)->deltaPosition, (Vector2{20, -20}));
  EXPECT_EQ(input().DragDelta(2), (Vector2{20, -20}));

  // A release without a position keeps the last known one, so finger 1 ends at (100, 100).
  input().InjectPointerUp(1);
  input().InjectPointerDown(3, {900, 900});
  Step();
  EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::Ended);
  EXPECT_EQ(input().FindTouch(1)->position, (Vector2{100, 100}));
  EXPECT_EQ(input().FindTouch(3)->phase, TouchPhase::Began);
  EXPECT_FALSE(input().GetMouseButton(0)) << "touch 0 (the mouse) was never pressed";
  Step();
  // Finger 1 was listed for its Ended frame and is now dropped; fingers 2 and 3 remain.
  EXPECT_EQ(input().touchCount(), 2);
  EXPECT_EQ(input().FindTouch(1), nullptr);
  EXPECT_EQ(input().FindTouch(2)->phase, TouchPhase::Stationary);

  // Canceled differs from Ended, so game code can tell a forced release from a lifted finger.
  // Canceled touches also stay for one frame.
  input().ReleaseAll();
  Step();
  EXPECT_EQ(input().FindTouch(2)->phase, TouchPhase::Canceled);
  Step();
  EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputTest, KeysDownHeldAndUp) {
  // InjectKey queues press and release together, and they show in consecutive frames as with
  // pointers. RightArrow gets just a press, so it stays held until InjectKeyUp.
  input().InjectKey(KeyCode::R);
  input().InjectKeyDown(KeyCode::RightArrow);
  Step();
  EXPECT_TRUE(input().GetKeyDown(KeyCode::R));
  EXPECT_TRUE(input().GetKey("r"));
  EXPECT_FALSE(input().GetKeyUp("R"));
  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 1);
  Step();
  EXPECT_FALSE(input().GetKeyDown(KeyCode::R));
  EXPECT_TRUE(input().GetKeyUp(KeyCode::R));
  EXPECT_FALSE(input().GetKey(KeyCode::R));
  EXPECT_TRUE(input().GetKey(KeyCode::RightArrow));
  // An unknown key name reads as not pressed instead of failing.
  EXPECT_FALSE(input().GetKeyDown("no such key"));
  input().InjectKeyUp(KeyCode::RightArrow);
  Step();
  EXPECT_FLOAT_EQ(input().GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, MouseAxesFollowPointerZero) {
  input().InjectPointerDown(0, {100, 100});
  Step();
  input().InjectPointerMove(0, {130, 80});
  Step();
  // The axis is a tenth of the pointer's movement in that frame: 30 across gives 3, 20 down gives
  // -2. A frame without movement gives 0.
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse Y"), -2);
  Step();
  EXPECT_FLOAT_EQ(input().GetAxis("Mouse X"), 0);
}

TEST_F(InputTest, GesturesFromStrokes) {
  using Dir = engine::SwipeDirection;
  struct Case {
    const char* what;
    Vector2 from, to;
    float seconds;
    int taps;
    Dir swipe;
  };
  // The cases part taps from swipes by distance and time: about 11 units in 0.1 s is still a tap,
  // 0.6 s in place is not, and 200 units over 2 s is too slow for a swipe.
  const Case cases[] = {
      {"tap", {500, 500}, {500, 500}, 0, 1, Dir::None},
      {"small wobble is still a tap", {500, 500}, {510, 505}, 0.1f, 1, Dir::None},
      {"long press is no tap", {500, 500}, {500, 500}, 0.6f, 0, Dir::None},
      {"swipe left", {800, 500}, {300, 520}, 0.15f, 0, Dir::Left},
      {"swipe up", {500, 500}, {530, 1100}, 0.15f, 0, Dir::Up},
      {"swipe down", {500, 1100}, {500, 500}, 0.15f, 0, Dir::Down},
      {"slow drag is no swipe", {300, 500}, {500, 500}, 2.0f, 0, Dir::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the pause a tap could pair with the one before it as a double tap.
    host->Advance(1);  // well apart from the previous stroke
    input().injector().Drag(c.from, c.to, c.seconds);
    int taps = 0;
    Dir swipe = Dir::None;
    // Steps until the injector has nothing left to play and the last touch has been dropped; the
    // limit of 400 stops a stroke that never ends.
    for (int i = 0; i < 400 && !(input().injector().idle() && input().touchCount() == 0); ++i) {
      Step();
      // taps() and swipes() hold the current frame's gestures, so they are gathered after each
      // step.
      taps += static_cast<int>(input().taps().size());
      if (!input().swipes().empty()) swipe = input().swipes().front().direction;
    }
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(swipe, c.swipe);
  }
}

TEST_F(InputTest, SecondQuickTapIsADoubleTap) {
  input().injector().TapAt({300, 300});
  input().injector().TapAt({310, 300});
  bool doubled = false;
  int secondCount = 0;
  for (int i = 0; i < 10; ++i) {
    Step();
    // The count is read in the frame a touch begins, so the last value kept belongs to the second
    // tap.
    if (input().touchCount() && input().GetTouch(0).phase == TouchPhase::Began)
      secondCount = input().GetTouch(0).tapCount;
    doubled = doubled || input().doubleTapped();
  }
  EXPECT_TRUE(doubled);
  EXPECT_EQ(secondCount, 2);

  host->Advance(1);  // too late for a third
  input().injector().TapAt({310, 300});
  bool again = false;
  for (int i = 0; i < 5; ++i) {
    Step();
    again = again || input().doubleTapped();
  }
  EXPECT_FALSE(again);
}

TEST_F(InputTest, ANewRunStartsWithNothingHeld) {
  input().InjectPointerDown(0, {10, 10});
  input().InjectKeyDown(KeyCode::Space);
  Step();
  // No Step follows before the restart, so this release is still queued; the new run must drop it
  // along with the held touch and key.
  input().InjectPointerUp(0);  // pending when the run ends
  host->Restart();
  Step();
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().GetKey(KeyCode::Space));
  EXPECT_FALSE(input().GetMouseButtonUp(0));
}

TEST(KeyCodeTest, NamesRoundTrip) {
  struct Case {
    const char* name;
    KeyCode key;
  };
  // Names are matched without regard to case, and some keys have short or second names, such as
  // "esc" and "Enter".
  const Case cases[] = {{"a", KeyCode::A},
                        {"Z", KeyCode::Z},
                        {"1", KeyCode::Alpha1},
                        {"space", KeyCode::Space},
                        {"Enter", KeyCode::Return},
                        {"esc", KeyCode::Escape},
                        {"left", KeyCode::LeftArrow},
                        {"F12", KeyCode::F12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(engine::KeyCodeFromName(c.name), c.key);
    // The name given back may differ from the one asked for, so the round trip compares keys, not
    // text.
    EXPECT_EQ(engine::KeyCodeFromName(engine::KeyCodeName(c.key)), c.key);
  }
  for (const char* bad : {"", "f13", "f0", "fx", "shiftt", "ab"})
    EXPECT_FALSE(engine::KeyCodeFromName(bad).has_value()) << bad;
}

TEST(ScreenTest, WindowPixelsMapToScreenUnitsWithYUp) {
  engine::Screen screen;
  // A 540 by 960 window maps to 1080 by 1920 units, a factor of 2. Window y runs down and screen y
  // runs up, so (270, 960) on the bottom edge becomes (270 * 2, (960 - 960) * 2) = (540, 0).
  screen.FitWindow(540, 960);
  EXPECT_EQ(screen.size(), (Vector2{1080, 1920}));
  EXPECT_EQ(screen.WindowToScreen({0, 0}, {540, 960}), (Vector2{0, 1920}));
  EXPECT_EQ(screen.WindowToScreen({270, 960}, {540, 960}), (Vector2{540, 0}));
  EXPECT_EQ(screen.ScreenToWindow({540, 0}, {540, 960}), (Vector2{270, 960}));
  screen.FitWindow(0, 100);  // ignored
  EXPECT_EQ(screen.size(), (Vector2{1080, 1920}));
}

}  // namespace
