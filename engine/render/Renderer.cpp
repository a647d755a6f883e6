/*
 * Rebuilds one reused draw list per frame, world before UI, then passes it to the backend.
 */
#include "engine/render/Renderer.h"

#include "engine/render/UiComposer.h"
#include "engine/render/WorldComposer.h"

namespace engine {

void Renderer::RenderFrame() {
  list_.Clear();
  WorldComposer::Compose(list_);
  UiComposer::Compose(list_);
  Draw(list_);
  ++frames_;
}

}  // namespace engine
