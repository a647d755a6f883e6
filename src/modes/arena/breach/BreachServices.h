#pragma once

namespace Reefgulp {

// What only the Breach rounds use of the layers below them, beside the mode services every mode
// gets (Tovrik::ModeServices): the tracking-consent question and the rating prompt after a round.
// The app fills it when it registers the mode (BreachSetup::Register).
class BreachServices {
 public:
  virtual ~BreachServices() = default;

  // Asks for tracking consent when the player has reached `level` games.
  virtual void AskTrackingConsentAtLevel(int level) = 0;
  // The rating prompt, when the player is due one; at once or after `delay` seconds.
  virtual void RateGameIfEligible() = 0;
  virtual void RateGameIfEligibleAtDelay(float delay) = 0;
};

}  // namespace Reefgulp
