#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

// Low-poly sea creatures built in code, one mesh per body plan, all facing +Z with the back up,
// about one unit long (extent -0.5..0.5 along Z) so that a model's scale is its length. Fins,
// flippers and bellies carry their own shade so that one flat colour still shows the parts; eyes
// are near black.
class CreatureMeshes {
 public:
  // "Shark", "Hammerhead", "FlatShark", "Whale", "Orca", "Ray", "Fish", "Billfish", "Anglerfish",
  // "Eel", "Squid", "Octopus", "Turtle", "Ammonite", "Plesiosaur", "Mosasaur", "ArmouredFish".
  static std::vector<std::string> Names();
  static bool Known(const std::string& name);
  // The mesh of a body plan; an unknown name gives the shark.
  static Mesh Build(const std::string& name);

  static Mesh Shark();
  static Mesh Hammerhead();
  static Mesh FlatShark();
  static Mesh Whale();
  static Mesh Orca();
  static Mesh Ray();
  static Mesh Fish();
  static Mesh Billfish();
  static Mesh Anglerfish();
  static Mesh Eel();
  static Mesh Squid();
  static Mesh Octopus();
  static Mesh Turtle();
  static Mesh Ammonite();
  static Mesh Plesiosaur();
  static Mesh Mosasaur();
  static Mesh ArmouredFish();
};

}  // namespace engine
