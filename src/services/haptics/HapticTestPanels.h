#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tovrik {

// The two developer panels of the haptics, as named templates of the home's panel registry:
// "PanelHapticTester" (a button per clip and pattern) and "PanelHapticMagTester" (intensity,
// sharpness, duration and delay sliders, a continuous toggle and a play button).
class HapticTestPanels {
 public:
  static constexpr const char* kTester = "PanelHapticTester";
  static constexpr const char* kMagTester = "PanelHapticMagTester";

  static void Register();
  static engine::GameObject& BuildTester(engine::Transform* parent);
  static engine::GameObject& BuildMagTester(engine::Transform* parent);
};

}  // namespace Tovrik
