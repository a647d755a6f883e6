/*
 * Builds the pre-prompt panel in code and remembers the one on screen. RegisterTemplate hands
 * BuildTemplate to the panel registry, Show asks the registry for an instance and keeps it in a
 * process-wide handle, and Start ties the two buttons to callbacks that close the panel before
 * they report to IDFAAccessController. Registration has to come before Show, which otherwise logs
 * a warning and shows nothing.
 */
#include "src/services/consent/PanelIDFAPrompt.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/consent/IDFAAccessController.h"
#include "src/shell/home/PanelRegistry.h"

namespace Tovrik {

namespace {

// Lies between the home rectangle's canvas at 40 and the full-screen ad's at 1000.
constexpr int kPromptSortingOrder = 50;

struct PromptState {
  engine::Handle<engine::GameObject> promptObject;
};

PromptState& State() {
  return core::ProcessSingleton<PromptState>::Get();
}

}  // namespace

void PanelIDFAPrompt::Show() {
  auto& state = State();
  if (engine::GameObject* shown = state.promptObject.get()) engine::GameObject::Destroy(*shown);
  engine::GameObject* created =
      PanelRegistry::Current().InstantiateTemplate(kTemplateName, nullptr);
  if (created == nullptr) {
    spdlog::warn("PanelIDFAPrompt: template \"{}\" is not registered", kTemplateName);
    // A panel shown earlier has been destroyed by now, so the handle is cleared rather than left
    // pointing at it.
    state.promptObject = {};
    return;
  }
  state.promptObject = created->handle<engine::GameObject>();
}

engine::GameObject* PanelIDFAPrompt::promptObject() {
  return State().promptObject.get();
}

void PanelIDFAPrompt::Start() {
  if (btnAllow) btnAllow->onClick.AddListener([this] { BtnAllowCallback(); });
  if (btnNotNow) btnNotNow->onClick.AddListener([this] { BtnNotNowCallback(); });
}

void PanelIDFAPrompt::OnEnable() {
  if (txtMsg) txtMsg->setText(TagManager::GetIDFAPromptMessage());
}

void PanelIDFAPrompt::BtnAllowCallback() {
  // Closing can come first because the report is a static call that uses no member of this panel.
  ClosePanel();
  IDFAAccessController::UserAllowedIDFAPopUp();
}

void PanelIDFAPrompt::BtnNotNowCallback() {
  ClosePanel();
  IDFAAccessController::UserPostponedIDFAPopUp();
}

void PanelIDFAPrompt::ClosePanel() {
  engine::Transform* parent = gameObject().transform().parent();
  // Show instantiates the panel without a parent, so a panel it made goes by its own object;
  // destroyParent matters for one placed under another object.
  if (destroyParent && parent != nullptr) {
    engine::GameObject::Destroy(parent->gameObject());
  } else {
    engine::GameObject::Destroy(gameObject());
  }
}

void PanelIDFAPrompt::RegisterTemplate() {
  PanelRegistry::Current().RegisterTemplate(
      kTemplateName,
      [](engine::Transform* parent) -> engine::GameObject& { return BuildTemplate(parent); });
}

engine::GameObject& PanelIDFAPrompt::BuildTemplate(engine::Transform* parent) {
  using engine::UiFactory;
  engine::Canvas& canvas = UiFactory::CreateCanvas(kTemplateName, kPromptSortingOrder, parent);
  engine::GameObject& root = canvas.gameObject();
  engine::Image& dim =
      UiFactory::CreateImage("Dim", &root.transform(), engine::Color{0, 0, 0, 0.6f});
  engine::RectTransform::Of(dim.gameObject()).Stretch();
  engine::Image& box = UiFactory::CreateImage("Panel", &root.transform(),
                                              engine::Color{0.1f, 0.2f, 0.35f, 1}, {900, 900});
  engine::Transform* panel = &box.transform();
  engine::Text& title = UiFactory::CreateText("Title", panel, "Allow tracking?", 56, {800, 100});
  engine::RectTransform::Of(title.gameObject()).setAnchoredY(330);
  engine::Text& message = UiFactory::CreateText("Message", panel, "", 38, {800, 420});
  engine::Button& allow = UiFactory::CreateButton("AllowButton", panel, "Allow", {360, 130});
  // The buttons are 360 wide and sit 400 apart, at -200 and 200, which leaves a gap of 40 between
  // them.
  engine::RectTransform::Of(allow.gameObject()).setAnchoredPosition({-200, -330});
  engine::Button& notNow = UiFactory::CreateButton("NotNowButton", panel, "Not now", {360, 130});
  engine::RectTransform::Of(notNow.gameObject()).setAnchoredPosition({200, -330});
  // The component goes on last, so its enable step finds the message label set.
  auto& prompt = root.AddComponent<PanelIDFAPrompt>();
  prompt.txtTitle = title.handle<engine::Text>();
  prompt.txtMsg = message.handle<engine::Text>();
  prompt.btnAllow = allow.handle<engine::Button>();
  prompt.btnNotNow = notNow.handle<engine::Button>();
  // The label handles are filled in after AddComponent, so an enable step run by that call would
  // find txtMsg empty and skip the text; this call fetches it.
  prompt.OnEnable();
  return root;
}

}  // namespace Tovrik
