/*
 * Lays out creature models in a grid, one scene per page, for the picture tool to photograph.
 * Register makes the page scenes known to a process; when one loads, Build takes its slice of the
 * list from Entries, sets up a camera and a canvas, and places a model and a name label in each
 * cell. PageCount and Build both work from Entries and the same grid size, so their page limits
 * agree. The world grid and the label positions are tied together by the camera height, which
 * Build repeats in its scale.
 */
#include "tools/screens/CreatureGallery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/data/products/DBProductInfo.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/models/AnimPreFabsList.h"

namespace screens {

namespace {

constexpr float kSpacing = 1.5f;  // world units between two models

struct Entry {
  int id;
  int age;
  std::string caption;
};

// The three fixed entries come first, so the list is never empty and catalogue creatures start at
// index 3. A creature without a product name is captioned with its id.
std::vector<Entry> Entries() {
  std::vector<Entry> out;
  for (int age : {1, 4, 7}) out.push_back({2808, age, "2808 age " + std::to_string(age)});
  for (const auto& info : DBProductInfo::GetAllProductInfo())
    out.push_back(
        {info->productid, 4, info->product_name.value_or(std::to_string(info->productid))});
  return out;
}

void Camera(engine::Scene& scene, int rows) {
  engine::GameObject& cam = scene.CreateGameObject("Main Camera");
  cam.setTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographic = true;
  // This is half the visible height: five rows give 5 x 1.5 / 2 + 0.2 = 3.95, so 7.9 world units
  // are shown. The 0.4 in Build's unit is this margin counted twice; change both together or the
  // labels drift from their models.
  camera.orthographicSize = static_cast<float>(rows) * kSpacing / 2 + 0.2f;
  camera.backgroundColor = engine::Color::FromRGBA8(18, 52, 82);
  cam.transform().setPosition({0, 0, -20});
  scene.CreateGameObject("Light").AddComponent<engine::Light>();
}

engine::Transform& Canvas(engine::Scene& scene) {
  engine::GameObject& canvas = scene.CreateGameObject("Canvas");
  engine::RectTransform::Of(canvas);
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  return canvas.transform();
}

}  // namespace

int CreatureGallery::PageCount() {
  const int perPage = kColumns * kRows;
  const int count = static_cast<int>(Entries().size());
  // Rounds up, so a part-filled page counts: 31 entries at 15 a page give (31 + 14) / 15 = 3.
  // Entries beyond the last allowed page are not shown.
  return std::min(kPages, (count + perPage - 1) / perPage);
}

// Registers the full kPages scenes, whatever the catalogue holds. The page number is captured by
// value because the builder runs later, when the scene loads.
void CreatureGallery::Register(engine::Process& process) {
  for (int page = 0; page < kPages; ++page)
    process.scenes().Register(kScene + std::to_string(page), kBuildIndex + page,
                              [page](engine::Scene& scene) { Build(scene, page); });
}

void CreatureGallery::Build(engine::Scene& scene, int page) {
  const std::vector<Entry> all = Entries();
  const std::size_t perPage = kColumns * kRows;
  // Clamped to the list's size, so a page past the end yields an empty range instead of an invalid
  // iterator. With 40 entries, page 2 starts at 30 and takes the last 10.
  const std::size_t first = std::min(all.size(), static_cast<std::size_t>(page) * perPage);
  const std::vector<Entry> entries(
      all.begin() + static_cast<std::ptrdiff_t>(first),
      all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), first + perPage)));
  const int rows = kRows;
  Camera(scene, rows);
  engine::Transform& canvas = Canvas(scene);
  auto& factory = AnimPreFabsList::Ensure();
  // Reference canvas units per world unit: the camera shows rows x spacing over 1920 units.
  const float unit = 1920.0f / (static_cast<float>(rows) * kSpacing + 0.4f);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    // The index still advances, so a skipped entry leaves its cell empty and the others keep their
    // places.
    if (e.id == 0) continue;
    // Centres the grid on the origin, filling rows from left to right and top to bottom. Entry 4
    // is column 1, row 1, so x = 0 and y = (2 - 1) x 1.5 + 0.15 = 1.65.
    const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f) * kSpacing;
    const float y = ((rows - 1) / 2.0f - static_cast<float>(i / kColumns)) * kSpacing + 0.15f;
    engine::GameObject& model = factory.GetAnimObject(e.id, e.age, false, nullptr);
    model.transform().setPosition({x, y, 0});
    model.transform().setLocalRotation(engine::Quaternion::Euler(35, -120, 0));
    model.transform().setLocalScale({1.1f, 1.1f, 1.1f});
    // The label sits 0.68 world units below the model's position, converted to canvas units; with
    // five rows one world unit is about 243 of them. Its width is one cell.
    engine::Text& label = ShellUi::Label("Name", &canvas, {x * unit, (y - 0.68f) * unit},
                                         {kSpacing * unit, 50}, e.caption, 26);
    label.setColor(engine::Color::white());
  }
}

}  // namespace screens
