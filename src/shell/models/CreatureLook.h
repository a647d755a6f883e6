#pragma once

#include <string>

#include "engine/math/Color.h"

// The generated look of a creature model: the body plan its name gives (a mesh of
// engine::CreatureMeshes), its own colour and the tint that each age texture ("a" young, "b" adult,
// "c" old) gives that colour.
class CreatureLook {
 public:
  // The body plan of a creature name: "Shark", "Hammerhead", "FlatShark", "Whale", "Orca", "Ray",
  // "Fish", "Billfish", "Anglerfish", "Eel", "Squid", "Octopus", "Turtle", "Ammonite",
  // "Plesiosaur", "Mosasaur" or "ArmouredFish"; a name of no known kind is a fish.
  static std::string ShapeFor(const std::string& productName);
  // Body proportions (x, y, z stretch of the mesh) for the name: slimmer, deeper or larger kin.
  static void BodyStretch(const std::string& productName, float& x, float& y, float& z);
  // The creature's colour: the one its name says ("Blue Shark", "Lemon Shark", "Orca" ...), else
  // a stable, well spread colour drawn from its id.
  static engine::Color ColorFor(int productId, const std::string& productName = "");
  // The colour a texture path gives the base colour: paler for "a", as is for "b", darker for
  // "c", always of the base colour's hue; a path without a known suffix leaves it as is.
  static engine::Color Tinted(engine::Color base, const std::string& texturePath);
};
