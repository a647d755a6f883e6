#pragma once

#include <string>
#include <vector>

#include "src/services/attribution/IAttributionClient.h"

namespace Tovrik {

// The desktop's attribution service: records every call in order (for tests and the debug log);
// nothing leaves the machine. The API key is kept in memory only, never logged.
class RecordingAttributionClient final : public IAttributionClient {
 public:
  struct TransactionCall {
    std::string productId, currencyCode;
    int quantity = 0;
    double unitPrice = 0;
    std::string transactionId, receipt, signature;
  };

  void SetApiKey(const std::string& apiKey) override { apiKey_ = apiKey; }
  void OptInParams(const std::vector<std::string>& params) override;
  void Connect() override;
  void SendEvent(const std::string& name, const std::string& value) override;
  void UpdateConversionValue(int value) override;
  void Transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                   double unitPrice, const std::string& transactionId, const std::string& receipt,
                   const std::string& signature) override;

  // The calls by name, in order ("optIn", "connect", "event:Device_OS=...", "cv:12",
  // "transaction").
  const std::vector<std::string>& calls() const { return calls_; }
  const std::string& apiKey() const { return apiKey_; }
  const std::vector<std::string>& optIns() const { return optIns_; }
  int connects() const { return connects_; }
  const std::vector<TransactionCall>& transactions() const { return transactions_; }

 private:
  std::string apiKey_;
  std::vector<std::string> calls_;
  std::vector<std::string> optIns_;
  int connects_ = 0;
  std::vector<TransactionCall> transactions_;
};

}  // namespace Tovrik
