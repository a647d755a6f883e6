#include "src/modes/shooting/submarine/SubmarineSetup.h"

#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TransformTweens.h"
#include "src/modes/shooting/submarine/SubmarineContext.h"
#include "src/modes/shooting/submarine/SubmarineScene.h"

namespace Dunetrail {

namespace {
// Until the shared mine blast is installed, the mine's flash (its first child) grows and fades.
void ShowMineFlash(engine::GameObject& mine) {
  engine::Transform* flash =
      mine.transform().childCount() > 0 ? mine.transform().GetChild(0) : nullptr;
  if (!flash) return;
  flash->gameObject().SetActive(true);
  flash->setLocalScale(engine::Vector3::one());
  engine::DOScale(*flash, 9.0f, 0.6f)
      .SetTarget(*flash)
      .OnComplete([h = flash->handle<engine::Transform>()] {
        if (engine::Transform* t = h.get()) t->gameObject().SetActive(false);
      });
}
}  // namespace

void SubmarineSetup::Register(engine::SceneManager& scenes,
                              std::shared_ptr<Tovrik::ModeServices> services) {
  SubmarineContext& context = SubmarineContext::Current();
  context.SetServices(std::move(services));
  if (!context.blastMine) context.blastMine = ShowMineFlash;
  scenes.Register(kScene, kBuildIndex, [](engine::Scene& scene) { SubmarineScene::Build(scene); });
}

}  // namespace Dunetrail
