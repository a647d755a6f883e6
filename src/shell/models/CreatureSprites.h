#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/render/SpriteMeshResolver.h"

namespace engine {
class Process;
}

// The creature pictures of the 2D screens: a creature's icon ("Animal/Icon/i<id>", the round,
// chest and team-choice icons of the same form) and its front face ("Animal/FrontFace/pi<id>b")
// are drawn from the creature's own low-poly model, in the body plan, colour and age tint its 3D
// model has (CreatureLook). Every other sprite keeps its look; a creature sprite whose id is
// malformed or not in the catalogue keeps its placeholder and is reported once.
class CreatureSprites : public engine::SpriteMeshResolver {
 public:
  // Registers a resolver with the run's render registry.
  static void Install(engine::Process& process);

  // Whether the path has the form of a creature picture (whatever its id).
  static bool IsCreatureSprite(const std::string& sprite);
  // The product id a creature picture names; nullopt for other sprites and malformed ids.
  static std::optional<int> ProductIdOf(const std::string& sprite);

  std::optional<engine::SpriteMesh> Resolve(const std::string& sprite) override;

 private:
  void ReportOnce(const std::string& sprite, const char* why);

  std::set<std::string> reported_;
};
