#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/services/loader/LoadingCompleteEvent.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Tovrik {

// The start-up overlay of the home scene, on a child of the overlay's root object.
//
// On the first arrival in the home scene of a run it starts every service in a fixed order (the
// analytics, the second facade, the video ads, the session telemetry, the progression statistics;
// 0.1 s later the purchases and the notifications object), animates its progress bar for 4 s
// whatever the services do, then raises its completion event, runs the post-load steps (tracking
// consent, the small cross-promotion panel, the quests, pending purchases, notifications) and
// removes itself 0.2 s later. On a later arrival in the same run it removes itself on its first
// frame and starts nothing. The services are reached through LoaderSteps.
//
// When it is created it draws the player's A/B bucket ("DomainId", 1 to 4) once for all time; the
// home scene creates the overlay before the panel loader, whose first database access reads it.
class GameLoader : public engine::Behaviour {
 public:
  static constexpr float kLoadingSeconds = 4.0f;
  static constexpr float kPurchaseDelay = 0.1f;
  static constexpr float kCloseDelay = 0.2f;

  // The overlay of the current home scene (null when there is none).
  static GameLoader* Instance();
  // False until the first loading of the run has completed, then true for the run.
  static bool loadCompleted();
  // Raised once per run when loading completes, before the post-load steps.
  static LoadingCompleteEvent& loadingComplete();
  // Stores a bucket drawn from the run's random source (1 to 4, each equally likely) in "DomainId"
  // when the key is absent; an existing value is never replaced. Safe to call at any time, as
  // often as wanted, for example before the first database access.
  static void SetDomain();

  std::uint8_t currentTextIndex = 0;
  std::array<std::string, 4> texts = {"Loading", "Loading.", "Loading..", "Loading..."};
  engine::Handle<engine::Text> loadingText;      // may be absent
  engine::Handle<engine::Image> progressBarImg;  // may be absent
  float totalTimeElapsed = 0;
  float elapsed = 0;
  float elapsedLimit = 0;
  float maxProgress = 0;
  float progressStep = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Routine InitializeStuff();
  void UpdateLoadingUI(float progress);
  void OnLoadingCompleted();
  void SetGameProperties();
  // Destroys the overlay's root object (the parent of this component's object).
  void CloseLoadingPanel();
  void OpenLoadingPanel();

 private:
  engine::Routine CloseLater();
  engine::GameObject& Root();
};

}  // namespace Tovrik
