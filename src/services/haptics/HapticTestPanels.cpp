/*
 * Builds the two haptic developer panels in code and registers their builders by name with the
 * panel registry. Each builder makes a full-size backdrop, adds the panel's behaviour to it,
 * creates the controls as children and stores their handles in the behaviour's fields. The
 * behaviours finish the work in their own Start methods, which read those handles, so a control
 * that is not assigned here stays unused there.
 */
#include "src/services/haptics/HapticTestPanels.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "src/services/haptics/MySlider.h"
#include "src/services/haptics/PanelHapticMagTester.h"
#include "src/services/haptics/PanelHapticTester.h"
#include "src/shell/home/PanelRegistry.h"

namespace Tovrik {

namespace {

using engine::RectTransform;
using engine::UiFactory;

constexpr engine::Color kBackground{0.05f, 0.1f, 0.2f, 0.95f};

// Stretches the image over its parent; the returned object becomes the panel's root, and
// destroying it takes the controls below it along.
engine::GameObject& Backdrop(const std::string& name, engine::Transform* parent) {
  engine::Image& back = UiFactory::CreateImage(name, parent, kBackground);
  RectTransform::Of(back.gameObject()).Stretch();
  return back.gameObject();
}

// Both labels start empty: the title is set by PanelHapticMagTester::Start and the number by
// MySlider::Start. That Start gives up when the slider handle is empty, so the handles are filled
// before the row is returned.
MySlider& Slider(const std::string& name, engine::Transform* parent, float y, float max) {
  engine::GameObject& row = UiFactory::CreateElement(name, parent, {900, 160});
  RectTransform::Of(row).setAnchoredY(y);
  auto& mySlider = row.AddComponent<MySlider>();
  engine::Text& title = UiFactory::CreateText("Title", &row.transform(), "", 40, {400, 70});
  RectTransform::Of(title.gameObject()).setAnchoredPosition({-250, 40});
  engine::Text& value = UiFactory::CreateText("Value", &row.transform(), "", 40, {200, 70});
  RectTransform::Of(value.gameObject()).setAnchoredPosition({350, 40});
  engine::Image& track = UiFactory::CreateImage("Slider", &row.transform(),
                                                engine::Color{0.4f, 0.4f, 0.5f, 1}, {800, 40});
  RectTransform::Of(track.gameObject()).setAnchoredY(-30);
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.setMaxValue(max);
  mySlider.txtTitle = title.handle<engine::Text>();
  mySlider.txtSliderValue = value.handle<engine::Text>();
  mySlider.slider = slider.handle<engine::Slider>();
  return mySlider;
}

}  // namespace

// Stores builders only; a panel comes into being when the registry calls its builder with a
// parent.
void HapticTestPanels::Register() {
  auto& registry = PanelRegistry::Current();
  registry.RegisterTemplate(kTester, [](engine::Transform* parent) -> engine::GameObject& {
    return BuildTester(parent);
  });
  registry.RegisterTemplate(kMagTester, [](engine::Transform* parent) -> engine::GameObject& {
    return BuildMagTester(parent);
  });
}

engine::GameObject& HapticTestPanels::BuildTester(engine::Transform* parent) {
  engine::GameObject& root = Backdrop(kTester, parent);
  // This button plays nothing itself. PanelHapticTester::Start takes its parent as the place for
  // the real buttons and then hides it.
  engine::Button& templateButton =
      UiFactory::CreateButton("ButtonTemplate", &root.transform(), "clip", {700, 110});
  engine::GameObject& inputObject =
      UiFactory::CreateElement("InputPattern", &root.transform(), {700, 100});
  RectTransform::Of(inputObject).setAnchoredY(-700);
  auto& input = inputObject.AddComponent<engine::InputField>();
  auto& tester = root.AddComponent<PanelHapticTester>();
  tester.buttonTemplate = templateButton.handle<engine::Button>();
  tester.inputPattern = input.handle<engine::InputField>();
  // Each pair becomes one button, in this order from top to bottom. The pattern is the fallback
  // used while the input field is empty.
  for (const auto& [clip, pattern] : {std::pair{"ButtonSFX", "o"}, std::pair{"AttackSFX", "O-O"},
                                      std::pair{"evolveSFX", "o-o-O"}}) {
    tester.cNps.push_back({engine::AudioClip::Load(clip), pattern});
  }
  return root;
}

engine::GameObject& HapticTestPanels::BuildMagTester(engine::Transform* parent) {
  engine::GameObject& root = Backdrop(kMagTester, parent);
  engine::Transform* t = &root.transform();
  auto& tester = root.AddComponent<PanelHapticMagTester>();
  // The controls step down by 200 units, from 500 for the first row to -500 for the play button.
  // Duration runs up to 3 seconds, the other sliders up to 1.
  tester.sliderIntensity = Slider("Intensity", t, 500, 1).handle<MySlider>();
  tester.sliderSharpness = Slider("Sharpness", t, 300, 1).handle<MySlider>();
  tester.sliderDuration = Slider("Duration", t, 100, 3).handle<MySlider>();
  tester.sliderDelay = Slider("Delay", t, -100, 1).handle<MySlider>();
  engine::Image& box = UiFactory::CreateImage("Continuous", t, engine::Color::white(), {80, 80});
  RectTransform::Of(box.gameObject()).setAnchoredY(-300);
  auto& toggle = box.gameObject().AddComponent<engine::Toggle>();
  // Sets discrete mode as the starting state without raising the change event; the listener that
  // hides the delay slider is added later, in the tester's Start.
  toggle.SetIsOnWithoutNotify(false);
  tester.isContinuous = toggle.handle<engine::Toggle>();
  engine::Button& play = UiFactory::CreateButton("PlayButton", t, "Play", {360, 130});
  RectTransform::Of(play.gameObject()).setAnchoredY(-500);
  // The listener holds a plain reference to the tester, so the button must not outlive it; both
  // sit under the same root.
  play.onClick.AddListener([&tester] { tester.PlayHaptic(); });
  return root;
}

}  // namespace Tovrik
