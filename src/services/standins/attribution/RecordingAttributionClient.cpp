/*
 * Writes each connect, opt-in, event, conversion value and transaction into one ordered text log,
 * with fuller details of some calls kept in separate fields. The log shows the order across kinds
 * of call, while the fields hold what its short entries omit.
 */
#include "src/services/standins/attribution/RecordingAttributionClient.h"

#include <spdlog/spdlog.h>

namespace Tovrik {

void RecordingAttributionClient::OptInParams(const std::vector<std::string>& params) {
  // Replaces the earlier parameters, whereas the log gains an entry per call.
  optIns_ = params;
  calls_.push_back("optIn");
}

void RecordingAttributionClient::Connect() {
  ++connects_;
  calls_.push_back("connect");
  spdlog::debug("attribution: connect");
}

void RecordingAttributionClient::SendEvent(const std::string& name, const std::string& value) {
  // Name "Level" with value "3" is logged as "event:Level=3".
  calls_.push_back("event:" + name + "=" + value);
}

void RecordingAttributionClient::UpdateConversionValue(int value) {
  calls_.push_back("cv:" + std::to_string(value));
}

void RecordingAttributionClient::Transaction(const std::string& productId,
                                             const std::string& currencyCode, int quantity,
                                             double unitPrice, const std::string& transactionId,
                                             const std::string& receipt,
                                             const std::string& signature) {
  transactions_.push_back(
      {productId, currencyCode, quantity, unitPrice, transactionId, receipt, signature});
  calls_.push_back("transaction");
}

}  // namespace Tovrik
