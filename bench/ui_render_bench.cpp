// Laying out and drawing 300 UI elements off-screen: the UI draw list alone (layout, groups,
// clips), composing it with the null renderer, and full frames through SDL's software renderer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace {

// Must stay a multiple of 10: Build divides it by 10 to get the row count, and the benchmarks
// report it as items per iteration. At 300, 30 rows of 2 panels with 5 graphics each give exactly
// 300.
constexpr int kElements = 300;

// A headless run whose scene holds a canvas of 30 rows, each a panel with a filled bar, an icon
// and a label (plus the row itself): 300 graphics.
class UiRun {
 public:
  // The process id keeps benchmark processes running side by side out of each other's data folder.
  // The single step at the end runs the first frame before a benchmark starts its timed loop.
  UiRun()
      : dir_(std::filesystem::temp_directory_path() /
             ("deepfin-bench-" + std::to_string(getpid()))) {
    engine::ProcessOptions o;
    o.dataDir = dir_;
    o.assetsDir = DEEPFIN_ASSETS_DIR;
    o.headless = true;
    engine::Process& p = engine::Process::Start(o);
    p.scenes().Register("Bench", 0, [](engine::Scene& s) { Build(s); });
    p.scenes().LoadSceneNow("Bench");
    p.loop().Step(1.0f / 60);
  }
  ~UiRun() {
    // The run ends before its data folder is deleted. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    engine::Process::End();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  static engine::RectTransform& Element(engine::Scene& s, const std::string& name,
                                        engine::Transform& parent, engine::Vector2 pos,
                                        engine::Vector2 size) {
    auto& obj = s.CreateGameObject(name, &parent);
    auto& rt = engine::RectTransform::Of(obj);
    rt.setAnchoredPosition(pos);
    rt.setSizeDelta(size);
    return rt;
  }
  static void Build(engine::Scene& s) {
    auto& canvas = s.CreateGameObject("Canvas");
    engine::RectTransform::Of(canvas);
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::CanvasScaler>();
    int rows = kElements / 10;
    for (int i = 0; i < rows; ++i) {
      // Rows are 56 high on a 60 pitch, leaving gaps of 4; y runs from 900 for row 0 down to -840
      // for row 29.
      float y = 900.0f - static_cast<float>(i) * 60.0f;
      for (int j = 0; j < 2; ++j) {
        // Panels 520 wide centred at -270 and 270 leave a gap of 20 between the two columns.
        float x = j == 0 ? -270.0f : 270.0f;
        auto& row = Element(s, "Row" + std::to_string(i) + "_" + std::to_string(j),
                            canvas.transform(), {x, y}, {520, 56});
        row.gameObject().AddComponent<engine::Image>().setColor(
            engine::Color::FromRGBA8(30, 40, 60));
        auto& bar = Element(s, "Bar", row.transform(), {60, 0}, {300, 20});
        auto& barImage = bar.gameObject().AddComponent<engine::Image>();
        barImage.setType(engine::Image::Type::Filled);
        // Fill cycles from 0.0 to 0.9 down the rows, so row 13 gets 0.3 and rows 0, 10 and 20 have
        // empty bars.
        barImage.setFillAmount(static_cast<float>(i % 10) / 10.0f);
        auto& icon = Element(s, "Icon", row.transform(), {-220, 0}, {48, 48});
        icon.gameObject().AddComponent<engine::Image>().setSprite(j == 0 ? "coin_round" : "food");
        auto& ring = Element(s, "Timer", row.transform(), {-170, 0}, {40, 40});
        auto& ringImage = ring.gameObject().AddComponent<engine::Image>();
        ringImage.setType(engine::Image::Type::Filled);
        ringImage.setFillMethod(engine::Image::FillMethod::Radial360);
        ringImage.setFillAmount(0.6f);
        auto& label = Element(s, "Label", row.transform(), {120, 0}, {260, 50});
        auto& text = label.gameObject().AddComponent<engine::Text>();
        // Each label gets its own number: row 8, second column, reads "Shark 17 Lv 2".
        text.setText("Shark " + std::to_string(i * 2 + j) + " Lv " + std::to_string(i % 7 + 1));
        text.setFontSize(32);
      }
    }
  }
  std::filesystem::path dir_;
};

void BM_UiDrawListLayout(benchmark::State& state) {
  UiRun run;
  // Build takes no arguments, so the scene reaches it only through the process that the otherwise
  // untouched run keeps alive. DoNotOptimize stops the unused result from being optimised away.
  for (auto _ : state) benchmark::DoNotOptimize(engine::UiDrawList::Build());
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_UiDrawListLayout);

void BM_UiComposeNullRenderer(benchmark::State& state) {
  UiRun run;
  engine::NullRenderer r;
  for (auto _ : state) r.RenderFrame();
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_UiComposeNullRenderer);

void BM_UiRenderOffscreen(benchmark::State& state) {
  UiRun run;
  // The argument is the width of a 9:16 portrait target: 540 gives 540x960 and 1080 gives
  // 1080x1920. Declared after run, the renderer is destroyed before the process ends.
  auto r = engine::SdlRenderer::CreateOffscreen(static_cast<int>(state.range(0)),
                                                static_cast<int>(state.range(0)) * 16 / 9);
  // Without a renderer the benchmark is reported as skipped, and the return keeps the loop below
  // from dereferencing null.
  if (!r) {
    state.SkipWithError("no off-screen renderer");
    return;
  }
  for (auto _ : state) r->RenderFrame();
  state.SetItemsProcessed(state.iterations() * kElements);
}
BENCHMARK(BM_UiRenderOffscreen)->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
