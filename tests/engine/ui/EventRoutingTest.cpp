/*
 * Checks which object receives a pointer event and what happens when that object changes or
 * vanishes. The tests stack buttons and images at known points, send taps, drags or raw pointer
 * input through host(), and count the clicks that arrive. An event goes to the topmost UI element
 * that accepts raycasts, then up its parents to a handler; with no UI there, it goes to the world.
 * Counters mostly keep running within a test, so an unchanged number means that the last tap was
 * not delivered. Changes to tint and scene are read after a step, as they take effect during a
 * frame.
 */
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiPath.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::UiFactory;
using engine::Vector2;

// Widgets created without a position are stacked here, so a tap at this point shows which one is
// on top.
constexpr Vector2 kCentre{540, 960};

// A game behaviour that counts clicks arriving at its object (bubbled from the children).
class ClickCounter : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { ++clicks; }
  int clicks = 0;
};

class EventRoutingTest : public UiFixture {};

TEST_F(EventRoutingTest, TapGoesToTheHigherSortingOrderWhateverTheCreationOrder) {
  for (bool highFirst : {true, false}) {
    SCOPED_TRACE(highFirst ? "high canvas made first" : "high canvas made last");
    // Clears the canvases of the previous round, whose listeners point at counters that have gone
    // out of scope.
    host().Restart();
    int low = 0, high = 0;
    auto make = [&](const char* name, int order, int* counter) {
      auto& canvas = UiFactory::CreateCanvas(name, order);
      auto& b = UiFactory::CreateButton("Button", &canvas.transform(), "", {300, 300});
      b.onClick.AddListener([counter] { ++*counter; });
    };
    // Only the order of creation differs between the rounds; the expected result is the same.
    if (highFirst) make("High", 5, &high);
    make("Low", 0, &low);
    if (!highFirst) make("High", 5, &high);
    host().TapAt(kCentre);
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
  }
}

TEST_F(EventRoutingTest, LaterSiblingIsOnTopWithinACanvas) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  int first = 0, second = 0;
  UiFactory::CreateButton("A", &canvas.transform()).onClick.AddListener([&] { ++first; });
  UiFactory::CreateButton("B", &canvas.transform()).onClick.AddListener([&] { ++second; });
  // Both buttons have the same size and place, so only their order under the canvas decides.
  host().TapAt(kCentre);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(EventRoutingTest, OnlyRaycastTargetsBlock) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  int clicks = 0;
  UiFactory::CreateButton("Button", &canvas.transform()).onClick.AddListener([&] { ++clicks; });
  // Larger than the button and created after it, so it covers the button completely.
  auto& cover = UiFactory::CreateImage("Cover", &canvas.transform(), Color::clear(), {500, 500});

  cover.setRaycastTarget(false);
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 1) << "a non-raycast image does not block";

  // Alpha plays no part in hit testing: a clear image is left out of drawing but still takes the
  // tap.
  cover.setRaycastTarget(true);
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 1) << "a transparent raycast image blocks";

  cover.gameObject().SetActive(false);
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 2) << "an inactive image does not block";
}

TEST_F(EventRoutingTest, FallsThroughToTheWorldWhereNoUiIs) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& button = UiFactory::CreateButton("Button", &canvas.transform());
  Place(button.gameObject(), {0, 600}, {200, 200});
  GameObject& fish = GameObject::Create("Fish");
  auto& fishClicks = fish.AddComponent<ClickCounter>();

  auto& events = host().process().Get<engine::EventSystem>();
  // The world answers with the fish below y 1000 and with nothing above it. The button spans y
  // 1460..1660.
  events.SetWorldRaycaster([&fish](Vector2 p) { return p.y < 1000 ? &fish : nullptr; });
  std::vector<engine::WorldPointerEvent::Kind> kinds;
  std::vector<GameObject*> targets;
  events.onWorldPointer.AddListener([&](const engine::WorldPointerEvent& e) {
    kinds.push_back(e.kind);
    targets.push_back(e.target);
  });

  host().TapAt({540, 1560});  // on the button
  // The UI took the tap, so no world event is sent at all, not even one without a target.
  EXPECT_TRUE(kinds.empty());
  EXPECT_EQ(fishClicks.clicks, 0);

  host().TapAt({540, 300});  // on the fish
  using K = engine::WorldPointerEvent::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::Down, K::Up, K::Click}));
  EXPECT_EQ(targets.front(), &fish);
  // Besides the three world events, the fish's own click handler is called, as for a UI object.
  EXPECT_EQ(fishClicks.clicks, 1);

  kinds.clear();
  // `targets` is not cleared with `kinds`, so its last entry belongs to this tap.
  host().TapAt({540, 1200});  // empty water: still a world tap, without a target
  EXPECT_EQ(kinds.size(), 3u);
  EXPECT_EQ(targets.back(), nullptr);
  EXPECT_EQ(fishClicks.clicks, 1);
}

TEST_F(EventRoutingTest, ButtonClicksOncePerTapOnlyWhenReleasedOverIt) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  int clicks = 0;
  auto& button = UiFactory::CreateButton("Button", &canvas.transform(), "Go", {300, 300});
  button.onClick.AddListener([&] { ++clicks; });

  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 1);
  // The button covers y 810..1110, so the release at 100 is off it.
  host().DragAt(kCentre, {540, 100}, 0.2f);  // dragged off before the release
  EXPECT_EQ(clicks, 1);
  host().Hold(kCentre, 1.0f);  // a long press released over it still clicks
  EXPECT_EQ(clicks, 2);

  button.setInteractable(false);
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, CanvasGroupSwitchesOffInteractionAndBlocking) {
  auto& back = UiFactory::CreateCanvas("Back", 0);
  int backClicks = 0;
  UiFactory::CreateButton("Under", &back.transform()).onClick.AddListener([&] { ++backClicks; });
  auto& front = UiFactory::CreateCanvas("Front", 1);
  int frontClicks = 0;
  UiFactory::CreateButton("Over", &front.transform()).onClick.AddListener([&] { ++frontClicks; });
  auto& group = front.gameObject().AddComponent<engine::CanvasGroup>();

  // The tap is swallowed: the button in front does not react, and the one behind does not get it
  // either.
  group.setInteractable(false);
  host().TapAt(kCentre);
  EXPECT_EQ(frontClicks, 0);
  EXPECT_EQ(backClicks, 0) << "a non-interactable group still blocks";

  // Interaction is still off; blocking is a separate switch, and only this one lets the tap
  // through.
  group.setBlocksRaycasts(false);
  host().TapAt(kCentre);
  EXPECT_EQ(backClicks, 1) << "a group that does not block lets the pointer through";
}

// A button redoes its tint only when something under it changed; every such change still shows on
// the next frame: its own state, a group above switched, added or removed, a move under another
// group, and a tint set on its graphic by other code.
TEST_F(EventRoutingTest, ButtonTintFollowsEveryChangeAboveIt) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& panel = UiFactory::CreateElement("Panel", &canvas.transform(), {1080, 1920});
  auto& other = UiFactory::CreateElement("Other", &canvas.transform(), {1080, 1920});
  Button& button = UiFactory::CreateButton("Button", &panel.transform());
  engine::Graphic& graphic = *button.targetGraphic();
  const Color normal = button.colors().normalColor;
  const Color disabled = button.colors().disabledColor;
  // Tints are applied during a frame, so each change below is followed by a step before it is
  // read.
  host().Step();
  ASSERT_EQ(graphic.tint(), normal);

  auto& group = panel.AddComponent<engine::CanvasGroup>();
  group.setInteractable(false);
  host().Step();
  EXPECT_EQ(graphic.tint(), disabled) << "a group made not interactable above it";
  group.setInteractable(true);
  host().Step();
  EXPECT_EQ(graphic.tint(), normal);
  group.setInteractable(false);
  // Both changes fall into one frame, so only their combined result shows: the group is off and
  // its setting does not count.
  group.setEnabled(false);
  host().Step();
  EXPECT_EQ(graphic.tint(), normal) << "a switched-off group counts for nothing";
  group.setEnabled(true);
  host().Step();
  EXPECT_EQ(graphic.tint(), disabled);

  // Nothing on the button itself changes here, only its parent, and the tint still has to follow.
  button.transform().SetParent(&other.transform());
  host().Step();
  EXPECT_EQ(graphic.tint(), normal) << "moved out from under the group";
  other.AddComponent<engine::CanvasGroup>().setInteractable(false);
  host().Step();
  EXPECT_EQ(graphic.tint(), disabled) << "a group added above it";

  // The button's own switch does not outweigh the group above it, so the red tint gives way to the
  // disabled colour, not the normal one.
  button.setInteractable(true);
  graphic.setTint(Color::red());
  host().Step();
  EXPECT_EQ(graphic.tint(), disabled) << "a tint set by other code is put back";
}

TEST_F(EventRoutingTest, ClickBubblesToTheNearestHandlerUpTheHierarchy) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& card = UiFactory::CreateImage("Card", &canvas.transform(), Color::white(), {400, 400});
  auto& outer = canvas.gameObject().AddComponent<ClickCounter>();
  auto& inner = card.gameObject().AddComponent<ClickCounter>();
  UiFactory::CreateImage("Icon", &card.transform(), Color::red(), {100, 100});

  host().TapAt(kCentre);  // on the icon, which has no handler
  EXPECT_EQ(inner.clicks, 1);
  // The click stops at the first handler found; the canvas further up does not get it as well.
  EXPECT_EQ(outer.clicks, 0);

  inner.setEnabled(false);  // a disabled handler is passed over
  host().TapAt(kCentre);
  EXPECT_EQ(outer.clicks, 1);
}

TEST_F(EventRoutingTest, DestroyingTheButtonInItsClickIsSafe) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& button = UiFactory::CreateButton("Close", &canvas.transform(), "X");
  // Taken beforehand because `button` may not be used after the tap; the handle can still be asked
  // whether the object lives.
  auto handle = button.gameObject().handle();
  int clicks = 0;
  button.onClick.AddListener([&] {
    ++clicks;
    GameObject::Destroy(button.gameObject());
  });
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(handle);
  // Nothing is left at this point, so the count stays at 1.
  host().TapAt(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, SceneReplacedAtOnceInsideAClickIsSafe) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& reload = UiFactory::CreateButton("Reload", &canvas.transform());
  Place(reload.gameObject(), {-300, 0}, {200, 200});
  auto& other = UiFactory::CreateButton("Other", &canvas.transform());
  Place(other.gameObject(), {300, 0}, {200, 200});
  int reloads = 0;
  reload.onClick.AddListener([&] {
    ++reloads;
    // Loads at once, not at the end of the frame, so the objects are gone while the click is still
    // being handled.
    host().process().scenes().LoadSceneNow("UiTest");
  });
  other.onClick.AddListener([] { ADD_FAILURE() << "destroyed with the old scene"; });
  auto& input = host().process().Get<engine::Input>();
  input.InjectPointerDown(0, {240, 960});
  // The second finger rests on Other at x 840 while the first is on Reload at 240.
  input.InjectPointerDown(1, {840, 960});
  host().Step();
  input.InjectPointerUp(0);
  // Both releases fall into one frame. Pointer 0 has to be handled first: it replaces the scene,
  // and pointer 1 then holds a press on a destroyed button that must not click.
  input.InjectPointerUp(1);
  host().Step(2);
  EXPECT_EQ(reloads, 1);
  // The freshly loaded scene contains no canvas; finding one would mean that the old objects had
  // survived.
  EXPECT_EQ(engine::UiPath::Find("Canvas"), nullptr);
}

TEST_F(EventRoutingTest, TapByPathFindsActiveObjectsOnly) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  auto& panel = UiFactory::CreateElement("Panel", &canvas.transform(), {1080, 1920});
  int clicks = 0;
  auto& play = UiFactory::CreateButton("PlayButton", &panel.transform(), "Play");
  Place(play.gameObject(), {0, -500}, {300, 120});
  play.onClick.AddListener([&] { ++clicks; });

  EXPECT_TRUE(host().Tap("Canvas/Panel/PlayButton"));
  EXPECT_TRUE(host().Tap("Panel/PlayButton"));  // a trailing part of the path
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(host().TextOf("Canvas/Panel/PlayButton"), "Play");

  EXPECT_FALSE(host().Tap("Canvas/Panel/Missing"));
  EXPECT_NE(host().lastError().find("Canvas/Panel"), std::string::npos) << host().lastError();

  panel.SetActive(false);
  // The button itself is still active, but its inactive parent hides it from the lookup; the tap
  // fails and sends no click.
  EXPECT_FALSE(host().Tap("Canvas/Panel/PlayButton"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventRoutingTest, PathLookupSearchesThePersistentScene) {
  auto& canvas = UiFactory::CreateCanvas("Overlay", 100);
  // Moves the canvas out of the current scene, so the load below does not destroy it.
  host().process().scenes().DontDestroyOnLoad(canvas.gameObject());
  UiFactory::CreateButton("Kept", &canvas.transform());
  host().process().scenes().LoadScene("UiTest");
  // LoadScene is not immediate like LoadSceneNow; the steps let the change of scene happen.
  host().Step(2);
  ASSERT_NE(engine::UiPath::Find("Overlay/Kept"), nullptr);
  // The path starts at the canvas with no scene name in front, so it can be passed to Find again.
  EXPECT_EQ(engine::UiPath::PathOf(*engine::UiPath::Find("Overlay/Kept")), "Overlay/Kept");
}

TEST_F(EventRoutingTest, IsPointerOverGameObjectReadsTheUiUnderThePointer) {
  auto& canvas = UiFactory::CreateCanvas("Canvas");
  // A plain image without a handler is enough: the question is whether UI lies under the pointer,
  // not whether it reacts.
  UiFactory::CreateImage("Box", &canvas.transform());
  auto& input = host().process().Get<engine::Input>();
  auto& events = host().process().Get<engine::EventSystem>();
  // Ids 3 and 4 show that the answer is given per pointer: one is on the 100x100 box, the other
  // near the screen corner.
  input.InjectPointerDown(3, kCentre);
  input.InjectPointerDown(4, {10, 10});
  host().Step();
  EXPECT_TRUE(events.IsPointerOverGameObject(3));
  EXPECT_FALSE(events.IsPointerOverGameObject(4));
  EXPECT_FALSE(events.IsPointerOverGameObject(9));  // no such pointer
}

}  // namespace
}  // namespace uitest
