#pragma once

#include <functional>

namespace Tovrik {

// The single place that asks for permission to track the player for personalised ads, at the
// start of the game and after finished levels. On this platform both asks show nothing and answer
// false; the remote-styled prompt, the permission request and the answer events are reachable only
// through ShowPrompt and the pre-prompt panel (PanelIDFAPrompt).
class IDFAAccessController {
 public:
  static constexpr const char* KEY_ASKED_AT_BEGINNING = "IDFAAskedAtBeginning";
  static constexpr const char* KEY_LAST_ACCESS_ASKED_LEVEL = "LastIDFAAskedLevel";

  // A callback for the answer of a permission request, kept for the run; nothing in this game
  // sets or calls it (RequestAccess answers its own callback).
  using BoolCallback = std::function<void(bool)>;
  static BoolCallback& RequestFulfillCallback();

  // Fills the start-up overlay's consent step and registers the pre-prompt template for the run.
  static void Install();

  static bool AskIDFAAccessAtTheBeginning();
  static bool AskIDFAAccessAtLevel(int gameLevel);
  static bool IOS14OrGreater() { return true; }
  static bool IsGenerallyEligible() { return false; }
  // Calls back true at once (nothing for an empty callback).
  static void RequestAccess(const std::function<void(bool)>& callback);
  static void ProcessPermission(bool granted);
  // By the remote "IDFAPopupType": 0 asks directly, 2 shows the pre-prompt, anything else nothing.
  static void ShowPrompt();
  static void RequestAccessDirectly();
  static void ShowiOSNativeCustomPrompt() {}
  static void UserAllowedIDFAPopUp();
  static void UserPostponedIDFAPopUp();
};

}  // namespace Tovrik
