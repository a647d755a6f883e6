/*
 * Assembles the creature from code: a root with body, collider, rules, steering and end detection,
 * and below it a visual that holds a model for every form in every look. One table gives name,
 * mesh, colours and size, and the public lookups read it through the same range check. Model also
 * serves the gates, so a gate's display and the creature's own model come from the same code.
 * Everything that can be worn is created up front and hidden; showing a form is then a matter of
 * switching objects on.
 */
#include "src/modes/runner/crestshift/QXCreature.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshView.h"
#include "src/modes/runner/crestshift/QXCollsion.h"
#include "src/modes/runner/crestshift/QXController.h"
#include "src/modes/runner/crestshift/QXEType.h"
#include "src/modes/runner/crestshift/QXEndDetector.h"

namespace Quakestride {

namespace {

using engine::Color;
using engine::GameObject;

// One row of the table: colours are indexed by look, and size is a uniform scale that the parts
// hung under the mesh inherit.
struct FormLook {
  const char* name;
  const char* mesh;
  std::array<Color, QXCreature::kLooks> colors;
  float size;
};

// Row order is the contract here: the index is the numeric value of QXEType, so row 2 is Bird and
// row 5 is Obsticle. A row moved without the enum would give a gate the wrong name, mesh and
// colour.
std::array<FormLook, QXCreature::kForms> Looks() {
  return {{
      {"FISH",
       "Fish",
       {Color::FromRGBA8(255, 150, 50), Color::FromRGBA8(255, 110, 70),
        Color::FromRGBA8(250, 190, 60)},
       1.4f},
      {"SWIM",
       "Eel",
       {Color::FromRGBA8(40, 150, 255), Color::FromRGBA8(30, 200, 230),
        Color::FromRGBA8(80, 120, 250)},
       1.8f},
      {"FLY",
       "Ray",
       {Color::FromRGBA8(250, 250, 255), Color::FromRGBA8(200, 230, 255),
        Color::FromRGBA8(255, 220, 240)},
       1.9f},
      {"CLIMB",
       "Octopus",
       {Color::FromRGBA8(90, 220, 90), Color::FromRGBA8(150, 230, 70),
        Color::FromRGBA8(60, 190, 130)},
       1.5f},
      {"ROCK",
       "ArmouredFish",
       {Color::FromRGBA8(140, 130, 125), Color::FromRGBA8(120, 110, 100),
        Color::FromRGBA8(165, 150, 135)},
       1.7f},
      {"SPIKY",
       "Ammonite",
       {Color::FromRGBA8(200, 90, 230), Color::FromRGBA8(230, 80, 170),
        Color::FromRGBA8(160, 100, 250)},
       1.5f},
  }};
}

// A form outside 0 to kForms - 1 falls back to row 0, so the lookups never index past the table.
FormLook LookOf(int form) {
  return Looks()[static_cast<std::size_t>(form >= 0 && form < QXCreature::kForms ? form : 0)];
}

}  // namespace

std::string QXCreature::FormName(int form) {
  return LookOf(form).name;
}

Color QXCreature::FormColor(int form, int look) {
  return LookOf(form).colors[static_cast<std::size_t>(look >= 0 && look < kLooks ? look : 0)];
}

// Returns the mesh object still active; Build and the gates hide it themselves. The extras for a
// rock or a spiky form are children of the mesh, so they turn, scale and hide with it.
GameObject& QXCreature::Model(int form, int look, engine::Transform* parent) {
  const FormLook l = LookOf(form);
  GameObject& mesh = GameObject::Create("Look" + std::to_string(look), parent);
  mesh.transform().setLocalScale({l.size, l.size, l.size});
  mesh.transform().setLocalPosition({0, 0.55f, 0});
  // The models face the creature's forward, its local +x.
  mesh.transform().setLocalEulerAngles({0, 90, 0});
  mesh.AddComponent<engine::MeshView>(l.mesh, FormColor(form, look));
  const Color c = FormColor(form, look);
  if (form == static_cast<int>(QXEType::Bird)) {
    // A flyer keeps clear of the road.
    mesh.transform().setLocalPosition({0, 1.1f, 0});
  } else if (form == static_cast<int>(QXEType::Rock)) {
    // A rock is a boulder with the creature's face in front.
    GameObject& shell = GameObject::Create("Shell", &mesh.transform());
    // Local to the mesh, so the form's size multiplies it: with 1.7 for the rock the shell is
    // about 0.71 wide.
    shell.transform().setLocalScale({0.42f, 0.34f, 0.5f});
    shell.transform().setLocalPosition({0, 0.02f, -0.05f});
    shell.AddComponent<engine::MeshView>("Sphere", Color{c.r * 0.8f, c.g * 0.75f, c.b * 0.7f, 1});
  } else if (form == static_cast<int>(QXEType::Obsticle)) {
    for (int i = 0; i < 4; ++i) {
      GameObject& spike = GameObject::Create("Spike", &mesh.transform());
      spike.transform().setLocalScale({0.08f, 0.22f, 0.08f});
      // The four spikes stand in a row along the mesh's z, at -0.25, -0.08, 0.09 and 0.26 before
      // the form's scale.
      spike.transform().setLocalPosition({0, 0.18f, -0.25f + 0.17f * static_cast<float>(i)});
      spike.AddComponent<engine::MeshView>("Cone", Color::white());
    }
  }
  return mesh;
}

GameObject& QXCreature::Build(engine::Transform* parent) {
  GameObject& root = GameObject::Create("QXPlayer", parent);
  // QXEnemy and QXGem compare this tag on the collider's object, so the tag and the collider must
  // stay on the same object.
  root.setTag("Player");
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.setUseGravity(true);
  body.setConstraints(engine::RigidbodyConstraints::FreezeRotation);
  auto& hit = root.AddComponent<engine::SphereCollider>();
  hit.setRadius(0.5f);
  // Centre height equals the radius, so the sphere's lowest point is at the root's origin.
  hit.setCenter({0, 0.5f, 0});
  GameObject& visual = GameObject::Create("Visual", &root.transform());
  auto& rules = root.AddComponent<QXCollsion>();
  for (int form = 0; form < kForms; ++form) {
    GameObject& model = GameObject::Create("Model" + std::to_string(form), &visual.transform());
    for (int look = 0; look < kLooks; ++look)
      Model(form, look, &model.transform()).SetActive(false);
    model.SetActive(false);
    // Pushed in form order, so an index into EvolveModels is the form's number.
    rules.EvolveModels.push_back(model.handle<GameObject>());
  }
  auto& steering = root.AddComponent<QXController>();
  // Position goes to the root, which carries the body and collider, and the tilt goes to the
  // visual alone, so turning the look does not turn the collider.
  steering._playerChild = root.transform().handle<engine::Transform>();
  steering._playerVisual = visual.transform().handle<engine::Transform>();
  root.AddComponent<QXEndDetector>();
  return root;
}

}  // namespace Quakestride
