#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Tovrik {

// The own pre-prompt before the tracking-permission request: the remote "IDFAMsg" text and two
// answers, each of which closes the panel and sends its analytics event (neither requests any
// permission). Show makes it from the template "CanvasIDFAPrompt"; a panel already shown is
// replaced, never stacked.
class PanelIDFAPrompt : public engine::Behaviour {
 public:
  static constexpr const char* kTemplateName = "CanvasIDFAPrompt";

  engine::Handle<engine::Text> txtTitle;
  engine::Handle<engine::Text> txtMsg;
  engine::Handle<engine::Button> btnAllow;
  engine::Handle<engine::Button> btnNotNow;
  bool destroyParent = false;

  static void Show();
  // The panel instance currently shown (absent when none).
  static engine::GameObject* promptObject();

  void BtnAllowCallback();
  void BtnNotNowCallback();
  void ClosePanel();

  void Start() override;
  void OnEnable() override;

  // Registers the template with the home's panel registry (the shell's object templates).
  static void RegisterTemplate();
  static engine::GameObject& BuildTemplate(engine::Transform* parent);
};

}  // namespace Tovrik
