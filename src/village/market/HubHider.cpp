/*
 * Switches off the home objects that would show through a village screen and records a handle for
 * each one it switched off. Cover may run several times before one Uncover, and the list simply
 * grows. Uncover skips handles whose object has gone.
 */
#include "src/village/market/HubHider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/shell/home/Panel.h"
#include "src/shell/home/UIManager.h"
#include "src/shell/hub/StartPanelFight.h"
#include "src/shell/showcase/StartPanelProduct.h"

void HubHider::Cover() {
  if (auto* hub = StartPanelFight::Instance()) hub->HideAllProducts();
  if (auto* manager = UIManager::sharedManager()) {
    Hide(manager->GetPanel(PanelId(Panel::tbStart)));
  }
  if (auto* showcase = StartPanelProduct::Instance())
    for (const auto& button : showcase->btnSelectedFighters)
      if (auto* b = button.get()) Hide(&b->gameObject());
}

void HubHider::Hide(engine::GameObject* object) {
  // An object that is already inactive is not recorded, so a repeated Cover adds no duplicate and
  // Uncover does not reveal it.
  if (!object || !object->activeSelf()) return;
  if (auto* manager = UIManager::sharedManager(); manager && object == &manager->gameObject())
    return;  // the loader itself answers for panels it keeps no instance of
  object->SetActive(false);
  hidden_.push_back(object->handle());
}

void HubHider::Uncover() {
  for (auto& object : hidden_)
    if (auto* o = object.get()) o->SetActive(true);
  hidden_.clear();
  if (auto* hub = StartPanelFight::Instance()) hub->ShowAllProducts();
}
