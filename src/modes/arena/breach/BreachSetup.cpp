#include "src/modes/arena/breach/BreachSetup.h"

#include "engine/scene/SceneManager.h"
#include "src/modes/arena/breach/BreachBuilder.h"
#include "src/modes/arena/breach/BreachContext.h"
#include "src/modes/arena/breach/screens/GameUI.h"
#include "src/modes/arena/breach/survival/SurvivalBuilder.h"
#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Reefgulp {

void BreachSetup::Register(engine::SceneManager& scenes,
                           std::shared_ptr<Tovrik::ModeServices> services,
                           std::shared_ptr<BreachServices> breachServices) {
  BreachContext::Current().SetServices(std::move(services), std::move(breachServices));
  // Leaving the victory panel counts the round as played (the round's end screens only).
  LevelCompleteGlobal::onCloseLevelComplete().push_back([] {
    if (auto* ui = Maulfin2::GameUI::Instance()) ui->OnCloseLevelComplete();
  });
  scenes.Register(kScene, kSceneBuildIndex,
                  [](engine::Scene& scene) { BreachBuilder::Build(scene); });
  // The survival round: no road of the game leads there; `deepfin --scene BreachSurvival`.
  scenes.Register(Maulfin2::SurvivalBuilder::kScene, Maulfin2::SurvivalBuilder::kSceneBuildIndex,
                  [](engine::Scene& scene) { Maulfin2::SurvivalBuilder::Build(scene); });
}

}  // namespace Reefgulp
