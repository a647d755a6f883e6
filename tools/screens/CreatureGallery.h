#pragma once

namespace engine {
class Process;
class Scene;
}  // namespace engine

namespace screens {

// Pages of the creatures of the catalogue side by side, each model from the creature model
// factory at the adult age, turned to show its side and back, its name under it; the first page
// starts with the starting creature at its three ages. Page n is the scene "CreatureGallery<n>".
class CreatureGallery {
 public:
  static constexpr const char* kScene = "CreatureGallery";
  static constexpr int kBuildIndex = 900;
  static constexpr int kColumns = 3;
  static constexpr int kRows = 5;
  static constexpr int kPages = 6;

  static void Register(engine::Process& process);
  // The pages the catalogue of the current run fills (at most kPages).
  static int PageCount();
  static void Build(engine::Scene& scene, int page);
};

}  // namespace screens
