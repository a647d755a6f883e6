#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}

namespace Tovrik {

// The test store's purchase sheet: a full-screen canvas above every other ("TestStoreCanvas") with
// a panel "StoreDialog" showing "Test Store", the product's name and price, and the buttons
// "BuyButton" and "CancelButton". It survives scene loads; a press answers once and closes it.
class StoreConfirmDialog {
 public:
  static constexpr int kSortingOrder = 30000;

  // Opens the sheet; `answer(true)` for Buy, `answer(false)` for Cancel.
  static engine::Handle<engine::GameObject> Open(const std::string& productName,
                                                 const std::string& price,
                                                 std::function<void(bool confirmed)> answer);
  static void Close(const engine::Handle<engine::GameObject>& dialog);
};

}  // namespace Tovrik
