#pragma once

#include <string>

#include "engine/math/Color.h"

// The placeholder look of a creature model: a mesh shape chosen from the creature's name (sharks,
// rays, squids, turtles, eels, other fish) and a colour of its own drawn from its id, and the tint
// that each age texture ("a" young, "b" adult, "c" old) gives that colour.
class CreatureLook {
 public:
  // The body shape of the shared placeholder meshes ("Shark", "Fish", "Cone", "Sphere",
  // "Cylinder").
  static std::string ShapeFor(const std::string& productName);
  // Body proportions (x, y, z stretch of the mesh) for the shape and name.
  static void BodyStretch(const std::string& productName, float& x, float& y, float& z);
  // A stable, well spread colour per creature id.
  static engine::Color ColorFor(int productId);
  // The colour a texture path gives the base colour: paler for "a", as is for "b", deeper for
  // "c"; a path without a known suffix leaves it as is.
  static engine::Color Tinted(engine::Color base, const std::string& texturePath);
};
