#include "src/village/VillageButtons.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/shell/format/ShellUi.h"
#include "src/shell/home/Home.h"

namespace {
// A column on the right edge of the hub, across from its reward buttons.
constexpr float kColumnX = 445;
constexpr float kColumnY = 275;
constexpr engine::Vector2 kButtonSize{170, 130};
}  // namespace

void VillageButtons::Build(engine::Scene& scene) {
  engine::GameObject* canvas = scene.Find("Canvas");
  if (!canvas) return;
  engine::GameObject& bar =
      ShellUi::Rect("VillageButtons", &canvas->transform(), {kColumnX, kColumnY}, {170, 600});
  bar.SetActive(false);  // wakes once its buttons are set
  auto& home = bar.AddComponent<Home>();
  engine::Transform* inside = &bar.transform();
  const auto button = [inside](const char* name, float y, const char* caption) {
    return ShellUi::CaptionButton(name, inside, {0, y}, kButtonSize, caption)
        .handle<engine::Button>();
  };
  home.buttonMapDesign = button("buttonMapDesign", 225, "Map");
  home.buttonChooseTeam = button("buttonChooseTeam", 75, "Team");
  home.buttonKelpMap = button("buttonKelpMap", -75, "Camp");
  home.buttonFightDragon = button("buttonFightDragon", -225, "Fight");
  bar.SetActive(true);
}
