/*
 * Drives the UI controls with injected pointer, wheel and key input and checks their values,
 * events and looks. Each test builds its widgets under one canvas, attaches listeners that write
 * to local variables, then lets host() play gestures or step frames before it reads the results.
 * Positions are screen points with y counted upward, and the expected numbers follow from where a
 * press lands in a widget laid out around the screen centre. Since the listeners hold references
 * to locals, those locals must stay in place while events can still fire.
 */
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::UiFactory;
using engine::Vector2;

// Half of 1080 by 1920: a widget that is given no position is centred here.
constexpr Vector2 kCentre{540, 960};

class ControlsTest : public UiFixture {
 protected:
  // Made on the first call and then reused, so the widgets of a test share one canvas. The pointer
  // is not reset, so a test that replaced the scene would be left with a stale one.
  engine::Canvas& canvas() {
    if (!canvas_) canvas_ = &UiFactory::CreateCanvas("Canvas");
    return *canvas_;
  }

 private:
  engine::Canvas* canvas_ = nullptr;
};

// A 400x600 view in the middle of the screen over a column of ten 200-high rows, each a button.
struct ScrollView {
  engine::ScrollRect* scroll;
  RectTransform* content;
  std::vector<int> clicks = std::vector<int>(10, 0);
};

// The result is returned by value, so no listener may capture `v` in here. The caller adds the
// rows and binds their clicks to its own ScrollView.
ScrollView MakeScrollView(engine::Canvas& canvas) {
  ScrollView v;
  auto& view = UiFactory::CreateImage("View", &canvas.transform(), Color::gray(), {400, 600});
  view.gameObject().AddComponent<engine::RectMask2D>();
  v.scroll = &view.gameObject().AddComponent<engine::ScrollRect>();
  GameObject& content = UiFactory::CreateElement("Content", &view.transform());
  v.content = &RectTransform::Of(content);
  // Anchored along the top edge with the pivot there too: width delta 0 means as wide as the view,
  // and an anchored y of 0 means scrolled to the top. The scroll range is 2000 - 600 = 1400.
  v.content->setAnchors({0, 1}, {1, 1});
  v.content->setPivot({0.5f, 1});
  v.content->setSizeDelta({0, 2000});
  auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
  column.setChildControlWidth(true);
  column.setChildForceExpandWidth(true);
  v.scroll->setContent(v.content);
  v.scroll->setHorizontal(false);
  // Without inertia the content stops where a drag leaves it, so offsets can be checked exactly.
  v.scroll->setInertia(false);
  return v;
}

TEST_F(ControlsTest, ScrollViewDragsItsContentWithinBounds) {
  ScrollView v = MakeScrollView(canvas());
  for (int i = 0; i < 10; ++i) {
    auto& row =
        UiFactory::CreateButton("Row" + std::to_string(i), &v.content->transform(), "", {100, 200});
    row.onClick.AddListener([&v, i] { ++v.clicks[i]; });
  }
  EXPECT_FLOAT_EQ(v.scroll->verticalNormalizedPosition(), 1);  // at the top

  // The view spans y 660..1260; the top row is at 1060..1260.
  host().TapAt({540, 1160});
  EXPECT_EQ(v.clicks[0], 1);

  // Dragging up by 300 moves the content up by 300, and presses no button.
  host().DragAt({540, 800}, {540, 1100}, 0.2f);
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 300);
  // The drag starts on row 2 (660..860), which moves along to 960..1160, so the pointer is still
  // over it at 1100. Its count stays 0 because of the drag, not because the release missed it.
  EXPECT_EQ(v.clicks, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NEAR(v.scroll->verticalNormalizedPosition(), 1 - 300.0f / 1400.0f, 1e-4f);

  // Far beyond the end: clamped to the last row at the bottom of the view.
  host().DragAt({540, 700}, {540, 1250}, 0.2f);
  host().DragAt({540, 700}, {540, 1250}, 0.2f);
  // The first two drags take the offset from 300 to 850 and then 1400; this one asks for 1950 and
  // is cut back.
  host().DragAt({540, 700}, {540, 1250}, 0.2f);
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 1400);
  EXPECT_FLOAT_EQ(v.scroll->verticalNormalizedPosition(), 0);
  // At offset 1400 the content top is at 2660, so the last row spans 660..860 and is hit in its
  // middle.
  host().TapAt({540, 760});
  EXPECT_EQ(v.clicks[9], 1);

  // Rows scrolled out of the view are clipped: a tap above the view reaches nothing.
  host().TapAt({540, 1400});
  EXPECT_EQ(v.clicks[2], 0);

  v.scroll->setVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 0);

  // The mouse wheel over the view scrolls it; wheel down shows what is further down.
  auto& input = host().process().Get<engine::Input>();
  // The wheel goes to what lies under the pointer, so the pointer has to be moved there first.
  input.InjectPointerMove(0, kCentre);
  input.InjectScroll({0, -2});
  host().Step();
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 2 * v.scroll->scrollSensitivity());
  input.InjectPointerMove(0, {100, 100});  // outside the view: nothing scrolls
  input.InjectScroll({0, -2});
  host().Step();
  EXPECT_FLOAT_EQ(v.content->anchoredPosition().y, 2 * v.scroll->scrollSensitivity());
}

TEST_F(ControlsTest, ScrollViewGlidesOnWithInertiaAndStops) {
  ScrollView v = MakeScrollView(canvas());
  v.scroll->setInertia(true);
  host().DragAt({540, 800}, {540, 1100}, 0.1f);
  float released = v.content->anchoredPosition().y;
  host().Advance(0.2f);
  float later = v.content->anchoredPosition().y;
  EXPECT_GT(later, released);
  host().Advance(10);
  // The glide may fade out or run into the end of the range; either way the offset stays within
  // bounds and the speed ends at 0.
  EXPECT_LE(v.content->anchoredPosition().y, 1400);
  EXPECT_FLOAT_EQ(v.scroll->velocity().y, 0);
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
  auto& track = UiFactory::CreateImage("Slider", &canvas().transform(), Color::gray(), {1000, 50});
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  auto& fill = UiFactory::CreateImage("Fill", &track.transform(), Color::green());
  RectTransform::Of(fill.gameObject()).Stretch();
  // Keeps the fill out of hit testing, so presses land on the track.
  fill.setRaycastTarget(false);
  slider.setFillRect(&RectTransform::Of(fill.gameObject()));
  slider.setMaxValue(10);
  std::vector<float> seen;
  // Added after the range is set, so `seen` holds nothing from the setup.
  slider.onValueChanged.AddListener([&](float value) { seen.push_back(value); });

  // Track spans x 40..1040.
  host().TapAt({290, 960});
  // 250 of 1000 units along the track is a quarter, and a quarter of 0..10 is 2.5. The fill shows
  // the same quarter through its right anchor.
  EXPECT_FLOAT_EQ(slider.value(), 2.5f);
  EXPECT_FLOAT_EQ(RectTransform::Of(fill.gameObject()).anchorMax().x, 0.25f);

  host().DragAt({290, 960}, {1500, 960}, 0.2f);  // past the end: the maximum
  EXPECT_FLOAT_EQ(slider.value(), 10);
  ASSERT_FALSE(seen.empty());
  EXPECT_FLOAT_EQ(seen.back(), 10);

  slider.setWholeNumbers(true);
  host().TapAt({40 + 333, 960});
  // 333 of 1000 would be 3.33, rounded to 3.
  EXPECT_FLOAT_EQ(slider.value(), 3);

  seen.clear();
  slider.SetValueWithoutNotify(7);
  // The silent call has already stored 7, so setting 7 again is no change and raises no event.
  slider.setValue(7);
  EXPECT_TRUE(seen.empty());
  slider.setInteractable(false);
  // With interaction on, this press would have moved the value close to the maximum.
  host().TapAt({1000, 960});
  EXPECT_FLOAT_EQ(slider.value(), 7);
}

TEST_F(ControlsTest, TogglesFlipAndGroupsKeepOneOn) {
  auto& group = canvas().gameObject().AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    auto& img = UiFactory::CreateImage("T" + std::to_string(i), &canvas().transform());
    // The centres come out at x 240, 540 and 840, so the 200-wide toggles do not overlap.
    Place(img.gameObject(), {-300.0f + 300 * i, 0}, {200, 200});
    auto& check = UiFactory::CreateImage("Check", &img.transform(), Color::black(), {50, 50});
    auto& t = img.gameObject().AddComponent<engine::Toggle>();
    t.setGraphic(&check);
    t.SetIsOnWithoutNotify(i == 0);
    t.setGroup(&group);
    // Attached last: the initial state and joining the group are not counted, only what the taps
    // cause.
    t.onValueChanged.AddListener([&changes, i](bool) { ++changes[i]; });
    toggles.push_back(&t);
  }
  EXPECT_TRUE(toggles[0]->isOn());
  ASSERT_TRUE(host().Tap("Canvas/T2"));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_FALSE(toggles[0]->graphic()->enabled());
  // One tap makes two changes: T2 goes on and the group turns T0 off. T1 was off already and hears
  // nothing.
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));

  ASSERT_TRUE(host().Tap("Canvas/T2"));  // the one on cannot be clicked off
  EXPECT_TRUE(toggles[2]->isOn());

  group.setAllowSwitchOff(true);
  ASSERT_TRUE(host().Tap("Canvas/T2"));
  EXPECT_FALSE(group.AnyTogglesOn());

  // Without a group a toggle just flips.
  toggles[1]->setGroup(nullptr);
  ASSERT_TRUE(host().Tap("Canvas/T1"));
  // T0 is still in the group, but turning it on leaves T1 alone, since T1 has left.
  ASSERT_TRUE(host().Tap("Canvas/T0"));
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_TRUE(toggles[0]->isOn());
}

struct Field {
  engine::InputField* field;
  engine::Text* label;
  std::vector<std::string> ended;
  int selects = 0;
};

// Fills a Field owned by the caller instead of returning one, because the listeners keep its
// address. `f` must not move, and the tests call host().End() before it goes out of scope.
void MakeField(engine::Canvas& canvas, Field& f) {
  auto& box = UiFactory::CreateImage("Name", &canvas.transform(), Color::white(), {600, 100});
  f.field = &box.gameObject().AddComponent<engine::InputField>();
  f.label = &UiFactory::CreateText("Text", &box.transform(), "");
  f.label->setRaycastTarget(false);
  auto& placeholder = UiFactory::CreateText("Placeholder", &box.transform(), "Enter user name");
  placeholder.setRaycastTarget(false);
  f.field->setTextComponent(f.label);
  f.field->setPlaceholder(&placeholder);
  f.field->onEndEdit.AddListener([&f](const std::string& s) { f.ended.push_back(s); });
  f.field->onSelect.AddListener([&f](const std::string&) { ++f.selects; });
}

TEST_F(ControlsTest, InputFieldTakesTypedTextWhileFocused) {
  Field f;
  MakeField(canvas(), f);
  host().Type("ignored");  // not focused yet
  EXPECT_EQ(f.field->text(), "");
  EXPECT_TRUE(f.field->placeholder()->enabled());

  ASSERT_TRUE(host().Tap("Canvas/Name"));
  EXPECT_TRUE(f.field->isFocused());
  EXPECT_EQ(f.selects, 1);
  host().Type("Finn");
  // Takes the last "n" off "Finn", so the "!" that follows gives "Fin!".
  host().PressKey(engine::KeyCode::Backspace);
  host().Type("!");
  EXPECT_EQ(f.field->text(), "Fin!");
  EXPECT_EQ(f.label->text(), "Fin!");
  EXPECT_FALSE(f.field->placeholder()->enabled());
  host().PressKey(engine::KeyCode::Return);
  EXPECT_FALSE(f.field->isFocused());
  EXPECT_EQ(f.ended, (std::vector<std::string>{"Fin!"}));

  // Escape ends the edit with the text from before it.
  ASSERT_TRUE(host().Tap("Canvas/Name"));
  host().Type("xyz");
  host().PressKey(engine::KeyCode::Escape);
  EXPECT_EQ(f.field->text(), "Fin!");

  // A press elsewhere ends the edit too.
  ASSERT_TRUE(host().Tap("Canvas/Name"));
  host().Type("n");
  // The box covers x 240..840 and y 910..1010, so this point is well outside.
  host().TapAt({100, 100});
  EXPECT_FALSE(f.field->isFocused());
  // Only the latest entry is read, so the check does not depend on whether Escape reported an end
  // of its own.
  EXPECT_EQ(f.ended.back(), "Fin!n");
  host().End();
}

TEST_F(ControlsTest, InputFieldLimitsCharactersAndDropsBadText) {
  Field f;
  MakeField(canvas(), f);
  // The limit counts characters, not bytes: h, é, € and l make four in seven bytes. Dropped bytes
  // use up none of it, and "o!" no longer fits.
  f.field->setCharacterLimit(4);
  ASSERT_TRUE(host().Tap("Canvas/Name"));
  host().Type(
      "h\xC3\xA9\xFF\xFE"
      "\xE2\x82\xAC"
      "\x01"
      "lo!");  // é, bad bytes, €, a control
  EXPECT_EQ(f.field->text(),
            "h\xC3\xA9\xE2\x82\xAC"
            "l");
  EXPECT_EQ(engine::InputField::CharacterCount(f.field->text()), 4);
  host().PressKey(engine::KeyCode::Backspace);
  host().PressKey(engine::KeyCode::Backspace);
  // The second Backspace takes away all three bytes of the €.
  EXPECT_EQ(f.field->text(), "h\xC3\xA9");  // removes whole characters

  f.field->setText("");
  f.field->setContentType(engine::InputField::ContentType::IntegerNumber);
  // The field still has the focus. The letter is refused, and so is a minus that is not at the
  // front; the "-123" that remains just fits the limit of four.
  host().Type("-1a2-3");
  EXPECT_EQ(f.field->text(), "-123");
  host().End();  // while `f`, which the listeners write to, is alive
}

TEST_F(ControlsTest, ButtonTintsWhilePressedAndWhenDisabled) {
  auto& button = UiFactory::CreateButton("B", &canvas().transform());
  auto* image = button.gameObject().GetComponent<engine::Image>();
  auto& input = host().process().Get<engine::Input>();
  // Press and release are injected in separate frames, so the pressed look can be read in between.
  input.InjectPointerDown(0, kCentre);
  host().Step();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(image->tint(), button.colors().pressedColor);
  EXPECT_EQ(image->color(), Color::white()) << "the game's colour is left alone";
  input.InjectPointerUp(0, kCentre);
  host().Step();
  EXPECT_EQ(image->tint(), button.colors().normalColor);
  button.setInteractable(false);
  host().Step();
  EXPECT_EQ(image->tint(), button.colors().disabledColor);
}

}  // namespace
}  // namespace uitest
