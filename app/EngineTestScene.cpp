/*
 * Builds the engine test scene in two independent halves: a 3D world of placeholder meshes, and a
 * canvas of UI elements laid out by anchors. Small helpers create each object, place it and return
 * it, so the caller can add behaviours or images in the same statement. Nothing here runs per
 * frame; after the build, motion comes from the Spinner and FillCycler components, and the tap
 * counter changes through the button's listener. InstallGame registers the build function rather
 * than calling it.
 */
#include "app/EngineTestScene.h"

#include <memory>
#include <string>

#include "app/FillCycler.h"
#include "app/Spinner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

// Returns the object rather than the MeshView, so that callers can chain a Spinner onto it.
GameObject& Mesh(Scene& scene, const std::string& name, const std::string& shape, Vector3 at,
                 Vector3 scale, Color color) {
  GameObject& obj = scene.CreateGameObject(name);
  obj.transform().setPosition(at);
  obj.transform().setLocalScale(scale);
  obj.AddComponent<engine::MeshView>(shape, color);
  return obj;
}

// Where the two anchors differ on an axis, the size is added to the parent's span; where they are
// equal, it is the size itself. A width of -80 across a 900 wide parent gives 820.
RectTransform& Element(Scene& scene, const std::string& name, engine::Transform& parent,
                       Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 pos,
                       Vector2 size) {
  GameObject& obj = scene.CreateGameObject(name, &parent);
  RectTransform& rt = RectTransform::Of(obj);
  rt.setAnchors(anchorMin, anchorMax);
  rt.setPivot(pivot);
  rt.setAnchoredPosition(pos);
  rt.setSizeDelta(size);
  return rt;
}

// The text fills its parent: the anchors span it from corner to corner and the size adds nothing.
engine::Text& Label(Scene& scene, const std::string& name, engine::Transform& parent,
                    const std::string& text, int size, Color color) {
  RectTransform& rt = Element(scene, name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  auto& label = rt.gameObject().AddComponent<engine::Text>();
  label.setText(text);
  label.setFontSize(size);
  label.setColor(color);
  label.setAlignment(engine::TextAnchor::MiddleCenter);
  // The label covers its whole parent, so as a raycast target it would take the taps meant for the
  // button under it.
  label.setRaycastTarget(false);
  return label;
}

void BuildWorld(Scene& scene) {
  GameObject& cam = scene.CreateGameObject("Main Camera");
  cam.setTag("MainCamera");
  // The meshes stand at z 0 to 1.5, so the camera looks at them from the negative side, six units
  // from the ball.
  cam.transform().setPosition({0, 0, -6});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.backgroundColor = Color::FromRGBA8(30, 60, 110);

  GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().setEulerAngles({50, -30, 0});
  sun.AddComponent<engine::Light>();

  Mesh(scene, "Ball", "Sphere", {0, 0, 0}, {2, 2, 2}, Color::FromRGBA8(220, 40, 40));
  Mesh(scene, "Crate", "Box", {-1.3f, 1.8f, 1}, {0.9f, 0.9f, 0.9f}, Color::FromRGBA8(230, 150, 50))
      .AddComponent<Spinner>();
  Mesh(scene, "Cone", "Cone", {1.3f, 1.8f, 1}, {0.9f, 1.2f, 0.9f}, Color::FromRGBA8(240, 220, 60));
  Mesh(scene, "Drum", "Cylinder", {-1.3f, -1.6f, 1}, {0.8f, 1, 0.8f},
       Color::FromRGBA8(150, 90, 200));
  Mesh(scene, "Fish", "Fish", {1.35f, -1.45f, 1}, {1.1f, 1.1f, 1.1f},
       Color::FromRGBA8(80, 200, 230))
      .AddComponent<Spinner>();
  // Overrides Spinner's default of 45 degrees per second: at -30 the shark turns the other way and
  // needs 12 seconds for a full turn instead of 8.
  Mesh(scene, "Shark", "Shark", {0, 2.3f, 1.5f}, {1.8f, 1.8f, 1.8f},
       Color::FromRGBA8(140, 150, 165))
      .AddComponent<Spinner>()
      .degreesPerSecond = {0, -30, 0};
}

void BuildUi(Scene& scene) {
  GameObject& canvasObj = scene.CreateGameObject("Canvas");
  RectTransform::Of(canvasObj);
  canvasObj.AddComponent<engine::Canvas>();
  canvasObj.AddComponent<engine::CanvasScaler>();
  engine::Transform& canvas = canvasObj.transform();

  RectTransform& top = Element(scene, "TopBar", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 220});
  top.gameObject().AddComponent<engine::Image>().setColor(Color::FromRGBA8(230, 120, 40));
  Label(scene, "Title", top.transform(), "Deepfin engine test", 64, Color::white())
      .setFontStyle(engine::Text::FontStyle::Bold);

  RectTransform& panel =
      Element(scene, "Panel", canvas, {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 80}, {900, 460});
  panel.gameObject().AddComponent<engine::Image>().setColor(Color::FromRGBA8(20, 30, 50, 210));

  // Stretched across the panel's top edge, 20 units down and 90 high, which keeps it clear of the
  // button below.
  RectTransform& counterRt =
      Element(scene, "Counter", panel.transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {0, 90});
  auto& counter = counterRt.gameObject().AddComponent<engine::Text>();
  counter.setText("Taps: 0");
  counter.setFontSize(52);
  counter.setAlignment(engine::TextAnchor::MiddleCenter);

  // Button and timer share a row. The button is 500 wide around -90 and ends at 160; the timer is
  // 150 wide around 270 and starts at 195, leaving a gap of 35.
  RectTransform& buttonRt = Element(scene, "PlayButton", panel.transform(), {0.5f, 0.5f},
                                    {0.5f, 0.5f}, {0.5f, 0.5f}, {-90, -30}, {500, 150});
  buttonRt.gameObject().AddComponent<engine::Image>().setColor(Color::FromRGBA8(60, 180, 90));
  auto& button = buttonRt.gameObject().AddComponent<engine::Button>();
  Label(scene, "Label", buttonRt.transform(), "Tap me", 60, Color::white());
  auto counterHandle = counter.handle<engine::Text>();
  // The count is on the heap because the listener outlives this function and has to keep the
  // number between taps.
  auto taps = std::make_shared<int>(0);
  button.onClick.AddListener([counterHandle, taps] {
    // The handle is asked on each tap instead of keeping a bare pointer to the text. If it gives
    // null, the count does not rise either. The increment comes first, so the first tap shows 1.
    if (auto* c = counterHandle.get()) c->setText("Taps: " + std::to_string(++*taps));
  });

  RectTransform& timer = Element(scene, "Timer", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {0.5f, 0.5f}, {270, -30}, {150, 150});
  auto& timerImage = timer.gameObject().AddComponent<engine::Image>();
  timerImage.setColor(Color::FromRGBA8(250, 210, 80));
  timerImage.setType(engine::Image::Type::Filled);
  timerImage.setFillMethod(engine::Image::FillMethod::Radial360);
  // FillCycler finds the Image on its own object and does nothing without one, so both belong on
  // the same element.
  timer.gameObject().AddComponent<FillCycler>();

  RectTransform& barBack =
      Element(scene, "BarBack", panel.transform(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-80, 40});
  barBack.gameObject().AddComponent<engine::Image>().setColor(Color::FromRGBA8(60, 70, 90));
  RectTransform& bar =
      Element(scene, "Bar", barBack.transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  auto& barImage = bar.gameObject().AddComponent<engine::Image>();
  barImage.setColor(Color::FromRGBA8(90, 200, 250));
  barImage.setType(engine::Image::Type::Filled);
  barImage.setFillMethod(engine::Image::FillMethod::Horizontal);
  // A period of 5 instead of the default 3 makes the two fills run apart: at 7 seconds this bar
  // stands at 0.4 and the timer at about 0.33.
  bar.gameObject().AddComponent<FillCycler>().period = 5.0f;
}

}  // namespace

void BuildEngineTestScene(Scene& scene) {
  BuildWorld(scene);
  BuildUi(scene);
}

}  // namespace app
