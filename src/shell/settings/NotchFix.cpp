/*
 * Turns the platform's safe area, given in screen units, into anchors on the object's own
 * rectangle. Waking applies it once, and each update compares a fresh reading with the last one,
 * so the anchors are written again only after a change.
 */
#include "src/shell/settings/NotchFix.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Tovrik {

namespace {
bool Same(const engine::SafeArea& a, const engine::SafeArea& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void NotchFix::Awake() {
  Panel = engine::RectTransform::Of(gameObject()).handle<engine::RectTransform>();
  ApplySafeArea(GetSafeArea());
}

void NotchFix::Update() {
  const engine::SafeArea area = GetSafeArea();
  if (!Same(area, LastSafeArea)) ApplySafeArea(area);
}

engine::SafeArea NotchFix::GetSafeArea() {
  return engine::Process::Current().platform().GetSafeArea();
}

void NotchFix::ApplySafeArea(engine::SafeArea r) {
  LastSafeArea = r;
  engine::RectTransform* rect = Panel.get();
  const engine::Screen& screen = engine::Process::Current().Get<engine::Screen>();
  if (!rect || screen.width() <= 0 || screen.height() <= 0) return;
  // Dividing by the screen size gives fractions: on a 1000 by 2000 screen, y 100 and height 1800
  // give vertical anchors from 0.05 to 0.95.
  rect->setAnchorMin({r.x / screen.width(), r.y / screen.height()});
  rect->setAnchorMax({(r.x + r.width) / screen.width(), (r.y + r.height) / screen.height()});
}

}  // namespace Tovrik
