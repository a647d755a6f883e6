// A screen full of creature pictures (a market page: 40 cells, each a creature drawn from its
// model): composing the UI draw list once the pictures are made, making the pictures the first
// time a page shows, and full frames through SDL's software renderer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/CreatureMeshes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshPicture.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/UiComposer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kCells = 40;

// "Creature/<n>" is the n-th body plan, in a colour of its own.
class BodyPlans : public engine::SpriteMeshResolver {
 public:
  // The text after the nine characters of "Creature/" must start with a number, since std::stoul
  // throws otherwise. The modulo wraps numbers past the last plan round to the first, so every
  // cell gets a picture however few plans there are.
  std::optional<engine::SpriteMesh> Resolve(const std::string& sprite) override {
    if (!sprite.starts_with("Creature/")) return std::nullopt;
    const auto names = engine::CreatureMeshes::Names();
    const size_t n = std::stoul(sprite.substr(9)) % names.size();
    const float k = static_cast<float>(n) / static_cast<float>(names.size());
    return engine::SpriteMesh{
        engine::Mesh::Shared(names[n]), {0.3f + 0.6f * k, 0.5f, 0.9f - k, 1}, {1, 1, 1}};
  }
};

// Holds one engine run for as long as a benchmark needs it: the constructor starts the process and
// shows the scene, the destructor ends it. The process id in the folder name keeps two benchmark
// programs running at once out of each other's data.
class IconRun {
 public:
  IconRun()
      : dir_(std::filesystem::temp_directory_path() /
             ("deepfin-bench-icons-" + std::to_string(getpid()))) {
    engine::ProcessOptions o;
    o.dataDir = dir_;
    o.assetsDir = DEEPFIN_ASSETS_DIR;
    o.headless = true;
    engine::Process& p = engine::Process::Start(o);
    // The resolver goes in before the scene is loaded, because the cells built there name sprites
    // that only it can turn into meshes.
    p.Get<engine::RenderRegistry>().spritePictures().SetResolver(std::make_shared<BodyPlans>());
    p.scenes().Register("Bench", 0, [](engine::Scene& s) { Build(s); });
    p.scenes().LoadSceneNow("Bench");
    p.loop().Step(1.0f / 60);
  }
  ~IconRun() {
    // The process ends before its data folder is deleted. The error_code overload keeps a failed
    // delete from throwing out of the destructor.
    engine::Process::End();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  static void Build(engine::Scene& s) {
    auto& canvas = s.CreateGameObject("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    for (int i = 0; i < kCells; ++i) {
      auto& cell = s.CreateGameObject("Cell" + std::to_string(i), &canvas.transform());
      auto& rt = engine::RectTransform::Of(cell);
      // Four columns, ten rows. Cell 0 sits at (-405, 800) and cell 39 at (405, -820), as 39 % 4
      // is 3 and 39 / 4 is 9 in whole numbers. Cells of 240 x 160 on a 270 x 180 pitch never
      // overlap.
      rt.setAnchoredPosition({-405.0f + static_cast<float>(i % 4) * 270.0f,
                              800.0f - static_cast<float>(i / 4) * 180.0f});
      rt.setSizeDelta({240, 160});
      cell.AddComponent<engine::Image>().setSprite("Creature/" + std::to_string(i));
    }
  }
  std::filesystem::path dir_;
};

void BM_ComposeCreatureIcons(benchmark::State& state) {
  IconRun run;
  for (auto _ : state) {
    // A new list each time, so entries don't pile up over the iterations.
    engine::DrawList list;
    engine::UiComposer::Compose(list);
    benchmark::DoNotOptimize(list.ui.data());
  }
  state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_ComposeCreatureIcons);

void BM_MakeCreaturePicture(benchmark::State& state) {
  // Built once outside the loop, so only turning the mesh into a picture is timed.
  const engine::Mesh mesh = engine::CreatureMeshes::Build(engine::CreatureMeshes::Names()[0]);
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::MeshPicture(mesh, {1, 1, 1}, engine::Color::white()));
}
BENCHMARK(BM_MakeCreaturePicture);

void BM_RenderCreatureIconsOffscreen(benchmark::State& state) {
  IconRun run;
  // Declared after the run, so the renderer is destroyed before the process ends.
  auto r = engine::SdlRenderer::CreateOffscreen(540, 960);
  if (!r) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (auto _ : state) r->RenderFrame();
  state.SetItemsProcessed(state.iterations() * kCells);
}
BENCHMARK(BM_RenderCreatureIconsOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
