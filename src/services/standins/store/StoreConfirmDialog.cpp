/*
 * Builds a purchase sheet on its own canvas and reports the choice through a callback at most
 * once. Both buttons share one press handler, which takes the callback, closes the sheet and then
 * passes on true for Buy or false for Cancel. The returned handle lets the caller close the sheet
 * without an answer.
 */
#include "src/services/standins/store/StoreConfirmDialog.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace Tovrik {

namespace {

void Place(engine::GameObject& object, float y) {
  engine::RectTransform::Of(object).setAnchoredPosition({0, y});
}

}  // namespace

engine::Handle<engine::GameObject> StoreConfirmDialog::Open(const std::string& productName,
                                                            const std::string& price,
                                                            std::function<void(bool)> answer) {
  using engine::UiFactory;
  engine::Canvas& canvas = UiFactory::CreateCanvas("TestStoreCanvas", kSortingOrder);
  engine::GameObject& root = canvas.gameObject();
  // Keeps the sheet open across a scene change, so a purchase in progress can still be answered.
  engine::Process::Current().scenes().DontDestroyOnLoad(root);

  engine::Image& shade = UiFactory::CreateImage("Shade", &root.transform(), {0, 0, 0, 0.6f});
  engine::RectTransform::Of(shade.gameObject()).Stretch();
  engine::Image& panel = UiFactory::CreateImage("StoreDialog", &root.transform(),
                                                {0.95f, 0.95f, 0.95f, 1}, {860, 640});
  engine::Transform* body = &panel.transform();
  Place(UiFactory::CreateText("Title", body, "Test Store", 56, {760, 90}).gameObject(), 220);
  Place(UiFactory::CreateText("ProductName", body, productName, 48, {760, 90}).gameObject(), 90);
  Place(UiFactory::CreateText("Price", body, price, 64, {760, 100}).gameObject(), -30);
  engine::Button& buy = UiFactory::CreateButton("BuyButton", body, "Buy", {320, 120});
  engine::Button& cancel = UiFactory::CreateButton("CancelButton", body, "Cancel", {320, 120});
  // The centres lie 360 apart and each button is 320 wide, which leaves a gap of 40.
  engine::RectTransform::Of(buy.gameObject()).setAnchoredPosition({180, -210});
  engine::RectTransform::Of(cancel.gameObject()).setAnchoredPosition({-180, -210});

  // One answer per sheet, whichever button comes first.
  auto once = std::make_shared<std::function<void(bool)>>(std::move(answer));
  auto handle = root.handle();
  auto press = [once, handle](bool confirmed) {
    // Empty once a button has been pressed, so a second press does nothing. Both listeners hold
    // copies of this lambda, hence the shared pointer.
    if (!*once) return;
    auto callback = std::move(*once);
    *once = nullptr;
    // The sheet is closed before the callback runs, so the callback may open another one.
    Close(handle);
    callback(confirmed);
  };
  buy.onClick.AddListener([press] { press(true); });
  cancel.onClick.AddListener([press] { press(false); });
  return handle;
}

// A handle whose object is gone or already marked for destruction is ignored, so closing twice is
// harmless. The answer callback is not called from here.
void StoreConfirmDialog::Close(const engine::Handle<engine::GameObject>& dialog) {
  if (auto* object = dialog.get(); object && !object->pendingDestroy()) {
    engine::GameObject::Destroy(*object);
  }
}

}  // namespace Tovrik
