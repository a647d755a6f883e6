/*
 * Creates alert popups under the scene's manager and passes button presses on to subscribers.
 * ShowAlert creates the popup, fills it and adds its buttons; a press comes back through
 * AlertViewCallBack, which invokes callBack with the popup's tag. Awake also routes the wallet's
 * alert requests here.
 */
#include "src/shell/alerts/AlertViewManager.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "src/core/ProcessSingleton.h"
#include "src/data/db/DatabaseManager.h"
#include "src/data/resources/ResourcesData.h"
#include "src/data/resources/WalletHooks.h"
#include "src/shell/alerts/AlertView.h"

namespace {
// The wallet asks for its shortfall alerts through its hook; an alert needs a manager in the scene.
void InstallWalletAlerts() {
  // The manager is looked up at each request instead of being captured, so the hook never holds a
  // pointer to a destroyed manager. With no manager the request is dropped.
  WalletHooks::Current().showAlert = [](int tag, const std::string& title, const std::string& text,
                                        const std::vector<std::string>& buttons) {
    if (auto* manager = AlertViewManager::sharedManager())
      manager->ShowAlert(tag, title, text, buttons);
  };
}
}  // namespace

AlertViewManager* AlertViewManager::sharedManager() {
  return core::SceneInstance<AlertViewManager>::Get();
}

void AlertViewManager::Awake() {
  // The early return keeps a second manager from installing the hook or subscribing the wallet.
  if (!core::SceneInstance<AlertViewManager>::SetFirst(*this)) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  InstallWalletAlerts();
  // The wallet's own alert handler (it writes log lines only).
  callBack.Subscribe([](int alertTag, int index) {
    if (DatabaseManager::Exists())
      ResourcesData::sharedManager().AlertViewCallBack(alertTag, index);
  });
}

engine::GameObject* AlertViewManager::CreatePanelAlertView(int newTag) {
  tag = newTag;
  engine::GameObject* popup =
      panelAlertView ? &panelAlertView(&transform()) : &AlertView::Build(&transform());
  if (auto* view = popup->GetComponent<AlertView>()) view->alertTag = newTag;
  return popup;
}

void AlertViewManager::AlertViewCallBack(int index) {
  // Fits only when the newest popup is the one pressed, since tag is overwritten by each new
  // popup.
  AlertViewCallBack(index, tag);
}

void AlertViewManager::AlertViewCallBack(int index, int popupTag) {
  // Set before the subscribers run, so they can read it during the call. Note that Invoke takes
  // the tag first, the reverse of this method's parameters.
  buttonClickIndex = index;
  callBack.Invoke(popupTag, index);
}

engine::GameObject* AlertViewManager::ShowAlert(int newTag, const std::string& title,
                                                const std::string& text,
                                                const std::vector<std::string>& buttons) {
  engine::GameObject* popup = CreatePanelAlertView(newTag);
  auto* view = popup ? popup->GetComponent<AlertView>() : nullptr;
  if (!view) {
    spdlog::warn("[alerts] the alert template has no AlertView; alert {} not shown", newTag);
    return popup;
  }
  view->InitilizeAlertView(title, text);
  for (const auto& caption : buttons) view->AddButtonWithTitle(caption);
  return popup;
}
