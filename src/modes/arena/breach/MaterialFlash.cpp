/*
 * Blinks a model's meshes between the hit colour and the colours they had when Start was called,
 * in a coroutine run by the owner.
 */
#include "src/modes/arena/breach/MaterialFlash.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/MeshView.h"

namespace Reefgulp {

const engine::Color MaterialFlash::kHit = engine::Color::FromRGBA8(255, 70, 70, 255);

void MaterialFlash::Start(engine::Behaviour& owner, engine::Handle<engine::GameObject> model,
                          float step) {
  engine::GameObject* m = model.get();
  if (!m) return;
  struct Saved {
    engine::Handle<engine::MeshView> mesh;
    engine::Color own;
  };
  std::vector<Saved> meshes;
  // The colours are read now, so a flash started while another shows the hit colour would save
  // that as the mesh's own.
  for (auto* mesh : m->GetComponentsInChildren<engine::MeshView>(true))
    meshes.push_back({mesh->handle<engine::MeshView>(), mesh->color});
  // The state goes in as parameters, which live in the coroutine frame; captures would be lost
  // with the temporary lambda.
  owner.StartCoroutine([](std::vector<Saved> saved, float wait) -> engine::Routine {
    for (int i = 0; i < 4; ++i) {
      for (auto& s : saved)
        if (auto* mesh = s.mesh.get()) mesh->color = i % 2 == 0 ? kHit : s.own;
      if (i < 3) co_await engine::WaitForSeconds(wait);
    }
  }(std::move(meshes), step));
}

}  // namespace Reefgulp
