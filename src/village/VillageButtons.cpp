#include "src/village/VillageButtons.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Home.h"

namespace {
constexpr float kBarY = -560;
constexpr engine::Vector2 kButtonSize{230, 120};
}  // namespace

void VillageButtons::Build(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;
  engine::GameObject& bar =
      ShellUi::Rect("VillageButtons", &canvas->transform(), {0, kBarY}, {1040, 140});
  bar.SetActive(false);  // wakes once its buttons are set
  auto& home = bar.AddComponent<Home>();
  engine::Transform* inside = &bar.transform();
  const auto button = [inside](const char* name, float x, const char* caption) {
    return ShellUi::CaptionButton(name, inside, {x, 0}, kButtonSize, caption)
        .handle<engine::Button>();
  };
  home.buttonMapDesign = button("buttonMapDesign", -390, "Map");
  home.buttonChooseTeam = button("buttonChooseTeam", -130, "Team");
  home.buttonKelpMap = button("buttonKelpMap", 130, "Camp");
  home.buttonFightDragon = button("buttonFightDragon", 390, "Fight");
  bar.SetActive(true);
}
