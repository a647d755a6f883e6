/*
 * Rebuilds the star list from the holder's children on each show, switching them all off before
 * lighting the first few; ShownCount then counts along that list.
 */
#include "src/village/upgrade/RemarksViewer.h"

#include "engine/core/GameObject.h"

void RemarksViewer::ShowRemarkValue() {
  engine::GameObject& holder = StarHolder ? *StarHolder : gameObject();
  Remarks.clear();
  for (int k = 0; k < holder.transform().childCount(); ++k) {
    engine::GameObject& star = holder.transform().GetChild(k)->gameObject();
    star.SetActive(false);
    Remarks.push_back(star.handle<engine::GameObject>());
  }
  // Bounded on both sides: a value of 5 with 3 children lights 3, and zero or less lights none.
  for (int k = 0; k < RemarkValue && k < static_cast<int>(Remarks.size()); ++k)
    Remarks[static_cast<std::size_t>(k)]->SetActive(true);
}

int RemarksViewer::ShownCount() const {
  int shown = 0;
  for (const auto& star : Remarks)
    if (star && star->activeSelf()) ++shown;
  return shown;
}
