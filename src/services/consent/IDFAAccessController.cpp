/*
 * Reduces tracking consent to bookkeeping: the asks and RequestAccess note themselves in the
 * current TrackingConsentRecord, while permission results, direct requests and button presses
 * become analytics events. Install has to run before a prompt of type 2, because it registers the
 * template that PanelIDFAPrompt::Show instantiates. The panel then reports its buttons back
 * through UserAllowedIDFAPopUp and UserPostponedIDFAPopUp.
 */
#include "src/services/consent/IDFAAccessController.h"

#include "src/core/ProcessSingleton.h"
#include "src/core/TagManager.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/consent/PanelIDFAPrompt.h"
#include "src/services/loader/LoaderSteps.h"
#include "src/services/standins/consent/TrackingConsentRecord.h"

namespace Tovrik {

namespace {

void Event(const char* name) {
  FirebaseManager::GetInstance().LogAnalyticsEvent(name);
}

// The controller's run-owned slot.
struct ConsentCallbacks {
  IDFAAccessController::BoolCallback requestFulfillCallback;
};

}  // namespace

IDFAAccessController::BoolCallback& IDFAAccessController::RequestFulfillCallback() {
  return core::ProcessSingleton<ConsentCallbacks>::Get().requestFulfillCallback;
}

void IDFAAccessController::Install() {
  // The lambda drops the false answer, so the start-up step learns nothing from it.
  LoaderSteps::Current().askTrackingConsent = [] { AskIDFAAccessAtTheBeginning(); };
  PanelIDFAPrompt::RegisterTemplate();
}

bool IDFAAccessController::AskIDFAAccessAtTheBeginning() {
  TrackingConsentRecord::Current().asksAtBeginning++;
  return false;
}

bool IDFAAccessController::AskIDFAAccessAtLevel(int gameLevel) {
  TrackingConsentRecord::Current().askedLevels.push_back(gameLevel);
  return false;
}

void IDFAAccessController::RequestAccess(const std::function<void(bool)>& callback) {
  // Counted before the callback runs, so a callback that reads the record finds its own request
  // included. The answer arrives inside this call, before it returns.
  TrackingConsentRecord::Current().requests++;
  if (callback) callback(true);
}

void IDFAAccessController::ProcessPermission(bool granted) {
  Event(granted ? "IDFA_AccessGranted" : "IDFA_AccessDenied");
}

void IDFAAccessController::ShowPrompt() {
  switch (TagManager::GetIDFAPromptType()) {
    case 0:
      RequestAccessDirectly();
      break;
    case 2:
      PanelIDFAPrompt::Show();
      break;
    default:
      break;
  }
}

void IDFAAccessController::RequestAccessDirectly() {
  Event("IDFA_AccessRequested");
}

void IDFAAccessController::UserAllowedIDFAPopUp() {
  Event("IDFA_BtnAllowPressed");
}

void IDFAAccessController::UserPostponedIDFAPopUp() {
  Event("IDFA_BtnNotNowPressed");
}

}  // namespace Tovrik
