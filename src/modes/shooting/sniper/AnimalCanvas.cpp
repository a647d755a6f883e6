/*
 * Builds the label over a target from coloured meshes and updates it on request. Build creates the
 * parts and keeps handles to them, with the alert and warning signs hidden. InitAnimalCanvas then
 * records the starting health, against which each later bar update is measured.
 */
#include "src/modes/shooting/sniper/AnimalCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"
#include "src/modes/shooting/sniper/Animal.h"
#include "src/modes/shooting/sniper/AnimalState.h"
#include "src/modes/shooting/sniper/BillBoard.h"

namespace Longsight {

using engine::Color;
using engine::GameObject;

namespace {
GameObject& Part(const std::string& name, engine::Transform* parent, const std::string& shape,
                 Color color, engine::Vector3 scale, engine::Vector3 local) {
  GameObject& obj = GameObject::Create(name, parent);
  obj.transform().setLocalPosition(local);
  obj.transform().setLocalScale(scale);
  auto& view = obj.AddComponent<engine::MeshView>(shape, color);
  // This sets the part apart from the posed body, which also keeps it out of the red tint given to
  // a shot target.
  view.followsPose = false;
  return obj;
}
}  // namespace

GameObject& AnimalCanvas::Build(engine::Transform* parent) {
  GameObject& root = GameObject::Create("AnimalCanvas", parent);
  root.transform().setLocalPosition({0, 2.2f, 0});
  root.AddComponent<BillBoard>();
  auto& canvas = root.AddComponent<AnimalCanvas>();
  // The back is 0.2 wider and 0.08 taller than the fill, so a dark rim frames a full bar.
  Part("BarBack", &root.transform(), "Box", Color::FromRGBA8(30, 30, 30, 255), {2.4f, 0.3f, 0.1f},
       {0, 0, 0.05f});
  canvas.imgFill = Part("imgFill", &root.transform(), "Box", Color::FromRGBA8(80, 230, 90, 255),
                        {2.2f, 0.22f, 0.12f}, {0, 0, 0})
                       .handle<GameObject>();
  GameObject& alert = Part("imgAlert", &root.transform(), "Cone",
                           Color::FromRGBA8(255, 200, 0, 255), {0.5f, 0.7f, 0.5f}, {0, 0.8f, 0});
  alert.SetActive(false);
  canvas.imgAlert = alert.handle<GameObject>();
  GameObject& warning = Part("txtWarningText", &root.transform(), "Sphere",
                             Color::FromRGBA8(255, 40, 40, 255), {0.6f, 0.6f, 0.6f}, {0, 1.6f, 0});
  warning.SetActive(false);
  canvas.txtWarningText = warning.handle<GameObject>();
  return root;
}

void AnimalCanvas::InitAnimalCanvas(const Animal& animal) {
  healtAmount = animal.health;
  txtName = animal.productName;
  fill = 1;
  WarningText(false);
}

void AnimalCanvas::UpadateHealthBar(float currentHealth) {
  fill = AnimalState::HealthFill(currentHealth, healtAmount);
  if (auto* bar = imgFill.get()) {
    auto scale = bar->transform().localScale();
    // The factor 2.2 is the width Build gives the fill, so the two must change together. Health 5
    // of a starting 20 gives a fill of 0.25 and a width of 0.55.
    scale.x = 2.2f * fill;
    bar->transform().setLocalScale(scale);
  }
}

void AnimalCanvas::AlertSwitch(bool on) {
  if (auto* icon = imgAlert.get()) icon->SetActive(on);
}

void AnimalCanvas::WarningText(bool shown) {
  if (auto* sign = txtWarningText.get()) sign->SetActive(shown);
}

}  // namespace Longsight
