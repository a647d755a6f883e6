// The test store's own file: transaction numbers that never repeat, a large backlog of paid
// purchases delivered, recorded and granted with one write of the file per batch, and
// consumptions the file does not take kept until it does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/Platform.h"
#include "services/purchases/PurchaseRun.h"
#include "support/LogCapture.h"

namespace {

using Tovrik::IAPManager;
using Tovrik::TestStore;

class TestStoreFile : public purchasetest::PurchaseRun {
 protected:
  std::filesystem::path File() const {
    return engine::Process::Current().platform().PersistentDataPath() / TestStore::kStateFile;
  }
  // Writes the store's file and starts the next run on it.
  void RestartWith(const nlohmann::json& state) {
    std::ofstream(File(), std::ios::trunc) << state.dump();
    Restart();
  }
  static nlohmann::json Paid(const std::string& product, const std::string& transaction) {
    return {{"product", product}, {"transaction", transaction}};
  }
  nlohmann::json OnDisk() const { return nlohmann::json::parse(std::ifstream(File())); }
};

TEST_F(TestStoreFile, TransactionNumbersGoOnPastTheIntRangeAndNeverRepeatAKeptOne) {
  const std::string noAds = Id("noads");
  struct Case {
    nlohmann::json counter;
    nlohmann::json owned;  // kept transactions of earlier runs
    std::vector<std::string> next;
  };
  const Case cases[] = {
      {2147483647, nlohmann::json::array(), {"TEST.2147483647", "TEST.2147483648"}},
      {1, {Paid(noAds, "TEST.41")}, {"TEST.42", "TEST.43"}},
      {"broken", {Paid(noAds, "TEST.7")}, {"TEST.8"}},
      {9223372036854775807LL, nlohmann::json::array(), {"TEST.9223372036854775807"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.counter.dump());
    RestartWith({{"nextTransaction", c.counter},
                 {"unconfirmed", nlohmann::json::array()},
                 {"owned", c.owned}});
    InitStore();
    // Paid, but the game stops before the delivery: the purchases stay with the store.
    for (std::size_t i = 0; i < c.next.size(); ++i) {
      store_->ScriptNext({TestStore::Outcome::Interrupt});
      store_->InitiatePurchase(Id("coins2"));
    }
    EXPECT_EQ(store_->UnconfirmedTransactions(), c.next);
  }
}

TEST_F(TestStoreFile, AThousandsLongBacklogIsGrantedOnceAndTheFileWrittenPerBatch) {
  constexpr int kBacklog = 3000;
  const std::string coins = Id("coins2");
  nlohmann::json unconfirmed = nlohmann::json::array();
  for (int i = 1; i <= kBacklog; ++i)
    unconfirmed.push_back(Paid(coins, "TEST." + std::to_string(i)));
  RestartWith({{"nextTransaction", kBacklog + 1}, {"unconfirmed", unconfirmed}, {"owned", {}}});

  InitStore();  // every paid purchase is delivered again, recorded and consumed
  EXPECT_EQ(store_->Deliveries(), kBacklog);
  EXPECT_TRUE(store_->UnconfirmedTransactions().empty());
  EXPECT_EQ(store_->Saves(), 1);
  EXPECT_TRUE(OnDisk()["unconfirmed"].empty());
  EXPECT_EQ(PurchaseRecords(), kBacklog);

  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(Coins(), kStartCoins + kBacklog * 900);
  EXPECT_EQ(PendingPref(), "<absent>");
  EXPECT_EQ(vipPoints_, kBacklog * 900);

  Restart();
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(store_->Deliveries(), 0);
  EXPECT_EQ(Coins(), kStartCoins + kBacklog * 900);

  // The same transaction listed thousands of times is one purchase.
  nlohmann::json repeated = nlohmann::json::array();
  for (int i = 0; i < kBacklog; ++i) repeated.push_back(Paid(coins, "TEST.9000"));
  RestartWith({{"nextTransaction", 9001}, {"unconfirmed", repeated}, {"owned", {}}});
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(store_->Deliveries(), 1);
  EXPECT_EQ(Coins(), kStartCoins + (kBacklog + 1) * 900);
  EXPECT_TRUE(OnDisk()["unconfirmed"].empty());
}

TEST_F(TestStoreFile, AConsumptionTheFileDoesNotTakeIsKeptAndNeverGrantedTwice) {
  namespace fs = std::filesystem;
  const fs::path blocked = File().string() + ".tmp";  // a folder where the store writes first
  auto buy = [this, &blocked] {
    store_->ScriptNext({TestStore::Outcome::Succeed});
    IAPManager::GetInstance().PurchaseProduct(
        Id("coins2"), [](const std::string& id, Tovrik::PurchaseCompletionStatus) {
          IAPManager::GetInstance().ClaimPurchase(id);
        });
    fs::create_directories(blocked);  // the payment is in the file; its consumption will not be
    Advance(1.0f);
  };
  InitStore();
  {
    testsupport::LogCapture log;
    buy();
    EXPECT_EQ(Coins(), kStartCoins + 900);
    EXPECT_TRUE(store_->UnconfirmedTransactions().empty()) << "not delivered again in this run";
    EXPECT_EQ(OnDisk()["unconfirmed"].size(), 1u);
    EXPECT_EQ(log.Count("not written"), 1) << "said once, not once a frame";
  }
  fs::remove(blocked);
  Advance(0.1f);  // the file takes the kept consumption at the next frame
  EXPECT_TRUE(OnDisk()["unconfirmed"].empty());

  // The run ends before the file takes it: the next start delivers it again, and the game knows
  // it was granted.
  buy();
  EXPECT_EQ(Coins(), kStartCoins + 2 * 900);
  Restart();
  InitStore();
  IAPManager::GetInstance().GivePendingRewardIfAvailable();
  EXPECT_EQ(store_->Deliveries(), 1);
  EXPECT_EQ(Coins(), kStartCoins + 2 * 900);
  EXPECT_EQ(PurchaseRecords(), 2);
  fs::remove(blocked);
  Advance(0.1f);
  Restart();
  InitStore();
  EXPECT_EQ(store_->Deliveries(), 0);
}

}  // namespace
