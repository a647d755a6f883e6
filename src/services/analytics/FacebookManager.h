#pragma once

#include <map>
#include <string>

namespace Tovrik {

// The second analytics facade. Its callers (the start-up overlay, the home hub, the modes and the
// ad managers) call it at the moments named by its operations; in this game every operation does
// nothing. One object per run (GetInstance).
class FacebookManager {
 public:
  static FacebookManager& GetInstance();

  void Init() {}
  void InitCallback() {}
  void OnHideUnity(bool isGameShown) {}
  void LogEvent(const std::string& eventName, float eventValue,
                const std::map<std::string, std::string>& parameters) {}
  void LogSniperStartLevelEvent(int level) {}
  void LogSniperFailedLevelEvent(int level) {}
  void LogSniperCompleteLevelEvent(int level) {}
  void LogBrawlStartLevelEvent(int level) {}
  void LogBrawlFailedLevelEvent(int level) {}
  void LogBrawlCompleteLevelEvent(int level) {}
  void ProductPurchaseEvent(const std::string& productID) {}
  void InterstitialAdShownEvent() {}
  void RewardedAdCompleteEvent() {}
};

}  // namespace Tovrik
