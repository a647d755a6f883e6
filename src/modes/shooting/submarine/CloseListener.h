#pragma once

#include <algorithm>
#include <functional>

#include "src/shop/reward/LevelCompleteGlobal.h"

namespace Dunetrail {

// A handler of the shared victory panel's close event that its owner can take off again: the
// owner's id tells its own entry among the others.
struct CloseListener {
  const void* owner = nullptr;
  std::function<void()> handler;
  void operator()() const { handler(); }

  static void Add(const void* owner, std::function<void()> handler) {
    LevelCompleteGlobal::onCloseLevelComplete().push_back(CloseListener{owner, std::move(handler)});
  }
  static void Remove(const void* owner) {
    std::erase_if(LevelCompleteGlobal::onCloseLevelComplete(),
                  [owner](const std::function<void()>& fn) {
                    const auto* listener = fn.target<CloseListener>();
                    return listener && listener->owner == owner;
                  });
  }
};

}  // namespace Dunetrail
