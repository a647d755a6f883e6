// Reading the packaged lists that come from outside the code: the cross-promotion ad list and the
// localization table, at about 5 MB each (far past the shipped sizes), in the shapes that cost
// most per byte.
#include <benchmark/benchmark.h>

#include <string>

#include "src/services/crosspromo/CrossPromoList.h"
#include "src/shell/localization/CSVLoader.h"

namespace {

constexpr std::size_t kSize = 5'000'000;

// Whole entries are added until the text reaches kSize, so the JSON stays well formed and runs
// over by less than one entry plus the closing brackets. Empty entries cost three bytes with their
// comma, which makes about 1.67 million of them.
std::string AdList(bool emptyEntries) {
  std::string text = R"({"ads": [)";
  for (int i = 0; text.size() < kSize; ++i) {
    if (i > 0) text += ",";
    const std::string n = std::to_string(i);
    text += emptyEntries ? "{}"
                         : R"({"name": "Game )" + n + R"(", "bundleId": "com.x.g)" + n +
                               R"(", "folder_name": "F", "storelink": "https://x?id=com.x.g)" + n +
                               R"(", "icon_name": "i.png", "videoname": "v.clip",)"
                               R"( "endcardname": "e.clip", "clipWeight": 3})";
  }
  return text + "]}";
}

void BM_AdList(benchmark::State& state) {
  // Built before the loop, so making the text is not timed. Argument 0 gives full entries, 1 gives
  // empty ones.
  const std::string text = AdList(state.range(0) != 0);
  for (auto _ : state) {
    // A new list each round keeps earlier entries out of the measurement.
    Tovrik::CrossPromoList list;
    list.Fill(Tovrik::CrossPromoList::ParseEntries(text, "bench"));
    benchmark::DoNotOptimize(list.totalWeight());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_AdList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Short rows are two bytes each, about 2.5 million of them, all with the same key and no language
// columns. Full rows have distinct keys and a comma inside quotes, so the loader cannot simply
// split at commas.
std::string Table(bool shortRows) {
  std::string text = "KEY,english,french\n";
  for (int i = 0; text.size() < kSize; ++i) {
    text += shortRows ? "k\n"
                      : "key" + std::to_string(i) + ",\"Hello, world " + std::to_string(i) +
                            "\",Bonjour\n";
  }
  return text;
}

void BM_LocalizationTable(benchmark::State& state) {
  const std::string text = Table(state.range(0) != 0);
  for (auto _ : state) {
    CSVLoader loader;
    loader.LoadCSVText(text);
    // Reads the last column, which the short rows lack; using the size keeps the work from being
    // optimized away.
    benchmark::DoNotOptimize(loader.GetDictionaryValues("french").size());
  }
  // Each round reads the same text, so bytes are rounds times its length.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LocalizationTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
