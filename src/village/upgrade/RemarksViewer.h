#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

// A row of star images: shows the first RemarkValue children of StarHolder (its own object when
// unset) and hides the others.
class RemarksViewer : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> StarHolder;
  std::vector<engine::Handle<engine::GameObject>> Remarks;
  int RemarkValue = 0;

  void SetRemarkValue(int value) { RemarkValue = value; }
  void ShowRemarkValue();
  // How many stars are shown.
  int ShownCount() const;
};
