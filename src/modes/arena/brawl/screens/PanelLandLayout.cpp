/*
 * Builds the map chooser and ties its life to the start panel. Build creates the close button and
 * the cells, Start tells the start panel to step aside, and Close undoes that on request before
 * destroying the object. The instance is registered in Awake and cleared in OnDestroy, so
 * Instance() follows the scene object.
 */
#include "src/modes/arena/brawl/screens/PanelLandLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/ProcessSingleton.h"
#include "src/modes/arena/brawl/screens/LandLayoutItem.h"
#include "src/modes/arena/brawl/screens/StartPanel.h"
#include "src/shell/format/ShellUi.h"

namespace Tidebrawl {

PanelLandLayout* PanelLandLayout::Instance() {
  return core::SceneInstance<PanelLandLayout>::Get();
}

engine::GameObject& PanelLandLayout::Build(engine::Transform* parent) {
  engine::GameObject& root = ShellUi::Fill("PanelLandLayout", parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(6, 30, 60, 240));
  auto& panel = root.AddComponent<PanelLandLayout>();
  ShellUi::Label("Title", &root.transform(), {0, 820}, {800, 120}, "Maps", 90)
      .setColor(engine::Color::white());
  panel.btnCross =
      ShellUi::CaptionButton("btnCross", &root.transform(), {450, 830}, {120, 120}, "X")
          .handle<engine::Button>();
  engine::GameObject& maps = ShellUi::Rect("Maps", &root.transform(), {0, -80}, {1000, 1400});
  for (int i = 0; i < kCells; ++i) LandLayoutItem::Build(&maps.transform(), i);
  return root;
}

void PanelLandLayout::Awake() {
  core::SceneInstance<PanelLandLayout>::Set(*this);
}

void PanelLandLayout::OnDestroy() {
  core::SceneInstance<PanelLandLayout>::Clear(*this);
}

// Both lookups may come back null and are then skipped. btnCross is filled by Build only after
// AddComponent has returned.
void PanelLandLayout::Start() {
  if (auto* start = StartPanel::SharedManager()) start->GoToPanel();
  if (auto* b = btnCross.get()) b->onClick.AddListener([this] { CrossCallBack(); });
}

// The flag lets only the first call act, so a second tap cannot bring the start panel back twice.
// With returnToStart false, the start panel is not told to return.
void PanelLandLayout::Close(bool returnToStart) {
  if (closing_) return;
  closing_ = true;
  if (returnToStart)
    if (auto* start = StartPanel::SharedManager()) start->ReturnFromPanel();
  engine::GameObject::Destroy(gameObject());
}

}  // namespace Tidebrawl
