/*
 * Builds the fail panel with its two buttons, hides it at Start and shows it when the hub reports
 * a failed level. Retry and Home both kill the running tweens before leaving, so none goes on
 * working on objects of the scene being left.
 */
#include "src/modes/runner/tallyhorde/screens/FailUi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/modes/runner/tallyhorde/GameMangerCount.h"
#include "src/modes/runner/tallyhorde/TallyhordeContext.h"
#include "src/shell/format/ShellUi.h"

FailUi& FailUi::Build(engine::Transform& parent) {
  engine::GameObject& root = ShellUi::Fill(kName, &parent);
  ShellUi::AddImage(root, engine::Color::FromRGBA8(60, 10, 20, 220));
  auto& ui = root.AddComponent<FailUi>();
  ShellUi::Label("txtTitle", &root.transform(), {0, 420}, {1000, 150}, "Level failed", 110)
      .setColor(engine::Color::FromRGBA8(255, 120, 110));
  ShellUi::Label("txtHint", &root.transform(), {0, 260}, {1000, 90}, "Your crowd was beaten", 56)
      .setColor(engine::Color::white());
  engine::Button& retry =
      ShellUi::CaptionButton("btnRetry", &root.transform(), {0, -80}, {480, 150}, "Retry");
  retry.onClick.AddListener([self = ui.handle<FailUi>()] {
    if (FailUi* f = self.get()) f->Reload();
  });
  engine::Button& home =
      ShellUi::CaptionButton("btnHome", &root.transform(), {0, -290}, {480, 150}, "Home");
  // Nothing is captured: the services are looked up in the context at the moment of the click.
  home.onClick.AddListener([] {
    engine::DOTween::KillAll();
    TallyhordeContext::Current().services().GoHome();
  });
  return ui;
}

void FailUi::Start() {
  // Without a hub there is no subscription, and the panel stays hidden until something else calls
  // EnableObject.
  if (GameMangerCount* hub = GameMangerCount::Instance())
    hub->OnLevelFailEvent.AddListener([self = handle<FailUi>()] {
      if (FailUi* f = self.get()) f->EnableObject();
    });
  gameObject().SetActive(false);
}

void FailUi::EnableObject() {
  gameObject().SetActive(true);
}

void FailUi::Reload() {
  engine::DOTween::KillAll();
  auto& scenes = engine::Process::Current().scenes();
  // Loading the active scene's own build index starts the same level afresh. With no active scene
  // the tweens are still killed but nothing is loaded.
  if (scenes.hasActiveScene()) scenes.LoadScene(scenes.activeScene().buildIndex());
}
