#pragma once

#include <algorithm>
#include <functional>

#include "src/shop/reward/LevelCompleteGlobal.h"

// A handler of the shared victory panel's close event that its owner takes off again when it goes:
// the owner's address tells its own entry among the others.
struct LevelCompleteListener {
  const void* owner = nullptr;
  std::function<void()> handler;
  void operator()() const { handler(); }

  static void Add(const void* owner, std::function<void()> handler) {
    LevelCompleteGlobal::onCloseLevelComplete().push_back(
        LevelCompleteListener{owner, std::move(handler)});
  }
  static void Remove(const void* owner) {
    std::erase_if(LevelCompleteGlobal::onCloseLevelComplete(),
                  [owner](const std::function<void()>& fn) {
                    const auto* listener = fn.target<LevelCompleteListener>();
                    return listener && listener->owner == owner;
                  });
  }
};
