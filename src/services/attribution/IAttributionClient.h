#pragma once

#include <string>
#include <vector>

namespace Tovrik {

// The attribution service's client for one API key. A real SDK adapter implements it; the desktop
// stand-in (RecordingAttributionClient) records the calls.
class IAttributionClient {
 public:
  virtual ~IAttributionClient() = default;
  // The client for the app's API key (never logged).
  virtual void SetApiKey(const std::string& apiKey) = 0;
  virtual void OptInParams(const std::vector<std::string>& params) = 0;
  virtual void Connect() = 0;
  virtual void SendEvent(const std::string& name, const std::string& value) = 0;
  virtual void UpdateConversionValue(int value) = 0;
  // A store transaction; the transaction id is empty for Android, the signature for iOS.
  virtual void Transaction(const std::string& productId, const std::string& currencyCode,
                           int quantity, double unitPrice, const std::string& transactionId,
                           const std::string& receipt, const std::string& signature) = 0;
};

}  // namespace Tovrik
