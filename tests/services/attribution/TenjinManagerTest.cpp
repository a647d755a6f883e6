/*
 * Checks the attribution manager with a client that records its calls in place of a real
 * connection. Install creates the manager and hooks it to the analytics facade's startAttribution,
 * so invoking that callback plays the part of the finished remote fetch. Connecting and forwarding
 * purchases wait for that start, while the conversion value grows from impressions and purchases
 * without it. The value and the sent state live in the preferences, which lets tests follow them
 * into a new run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "services/notifications/ServiceRun.h"
#include "src/services/attribution/AttributionSettings.h"
#include "src/services/attribution/ConversionValueRules.h"
#include "src/services/attribution/TenjinManager.h"
#include "src/services/networking/SystemInfo.h"
#include "src/services/standins/attribution/RecordingAttributionClient.h"

namespace {

using engine::PlayerPrefs;
using Tovrik::ConversionValueRules;
using Tovrik::RecordingAttributionClient;
using Tovrik::TenjinManager;

// Every test begins with an installed manager that has not been started, so each decides for
// itself whether to start attribution.
class AttributionTest : public servicestest::ServiceRun {
 protected:
  void SetUp() override {
    ServiceRun::SetUp();
    client_ = std::make_shared<RecordingAttributionClient>();
    // The client is set before Install, so that the manager never works without the recording one.
    TenjinManager::SetClient(client_);
    Tovrik::SystemInfo::Current().operatingSystem = "Linux 6.1";
    Tovrik::AttributionSettings::Current().apiKey = "TESTKEY0123456789ABCDEFGHIJKLMNO";
    TenjinManager::Install();
    ASSERT_NE(TenjinManager::Instance(), nullptr);
  }
  // Shared with the manager, so the test can read the recorded calls at any time.
  std::shared_ptr<RecordingAttributionClient> client_;
};

TEST_F(AttributionTest, StartsAfterTheRemoteFetchWithOptInsConnectAndOsEvent) {
  // The test assigns no callback of its own: Install has already done so.
  Tovrik::FirebaseManager::GetInstance().startAttribution();
  EXPECT_TRUE(TenjinManager::initialized());
  EXPECT_EQ(client_->apiKey(), "TESTKEY0123456789ABCDEFGHIJKLMNO");
  EXPECT_EQ(client_->optIns(),
            (std::vector<std::string>{"advertising_id", "developer_device_id", "device_model",
                                      "limit_ad_tracking", "referrer", "iad", "country"}));
  // The seven opt-ins are one call and come before connect. The system name set in SetUp is the
  // value of the event.
  EXPECT_EQ(client_->calls(),
            (std::vector<std::string>{"optIn", "connect", "event:Device_OS=Linux 6.1"}));
  // Going into the background does not connect; coming back does. One connection from the start
  // and one from the return make 2.
  TenjinManager::Instance()->OnApplicationPause(true);
  TenjinManager::Instance()->OnApplicationPause(false);
  EXPECT_EQ(client_->connects(), 2);
}

TEST_F(AttributionTest, SwitchedOffNoConnectionNoEventNoReconnect) {
  // The switch has to be off before the start, which reads it. Returning from the background must
  // not connect either.
  SetRemote("EnableTenjin", "0");
  Tovrik::FirebaseManager::GetInstance().startAttribution();
  TenjinManager::Instance()->OnApplicationPause(false);
  EXPECT_FALSE(TenjinManager::initialized());
  EXPECT_TRUE(client_->calls().empty());
}

TEST_F(AttributionTest, ASecondManagerDestroysItselfAndTheFirstStays) {
  TenjinManager* first = TenjinManager::Instance();
  auto& scenes = engine::Process::Current().scenes();
  scenes.persistentScene().CreateGameObject("TenjinManager2").AddComponent<TenjinManager>();
  // The surplus object disappears while a frame runs, so one step is needed before it can be
  // looked up.
  Step();
  EXPECT_EQ(TenjinManager::Instance(), first);
  EXPECT_EQ(scenes.persistentScene().Find("TenjinManager2"), nullptr);
}

// Up to 20 an impression adds 1. Beyond that the step halves with every band of 5: ten steps of
// 0.5 lead from 20 to 25, and twenty of 0.25 from 25 to 30.
TEST(ConversionValueRules, ImpressionBandsWithTheDefaults) {
  float value = 0;
  const auto run = [&value](int times) {
    for (int i = 0; i < times; ++i)
      value += ConversionValueRules::ImpressionIncrement(value, 20, 5);
  };
  run(20);
  EXPECT_FLOAT_EQ(value, 20);
  run(10);
  EXPECT_FLOAT_EQ(value, 25);
  run(20);
  EXPECT_FLOAT_EQ(value, 30);
  EXPECT_FLOAT_EQ(ConversionValueRules::ImpressionIncrement(65.0f, 20, 5),
                  0.0f);  // from 20 + 45 on
  // 64.99 lies in the ninth band, from 60 to 65, so the step is 1 halved nine times: 1/512 =
  // 0.001953125. At 65 the bands end and the step is 0.
  EXPECT_FLOAT_EQ(ConversionValueRules::ImpressionIncrement(64.99f, 20, 5), 0.001953125f);
}

TEST(ConversionValueRules, PurchaseIncrementTable) {
  EXPECT_FLOAT_EQ(ConversionValueRules::PurchaseIncrement(0, 25, 5), 0);
  EXPECT_FLOAT_EQ(ConversionValueRules::PurchaseIncrement(1, 25, 5), 25);
  // The increment grows by less each time: 25 for 1, 11.25 more for 2 and 4.375 more for 3.
  EXPECT_FLOAT_EQ(ConversionValueRules::PurchaseIncrement(2, 25, 5), 36.25f);
  EXPECT_FLOAT_EQ(ConversionValueRules::PurchaseIncrement(3, 25, 5), 25 + 5 + 5 + 5 + 0.625f);
}

TEST_F(AttributionTest, FirstIncreaseRecordsTheInstallThenReportsWithinTheLifetime) {
  TenjinManager& manager = *TenjinManager::Instance();
  // The recorded install is the condition for reporting, so this first increase reaches the store
  // but not the client.
  manager.IncrementConversionValueForImpression();  // 1: records the install only
  EXPECT_EQ(PlayerPrefs::GetInt(TenjinManager::kInstallTrackedKey), 1);
  EXPECT_TRUE(client_->calls().empty());
  manager.IncrementConversionValueForImpression();  // 2: reported
  EXPECT_EQ(client_->calls(), std::vector<std::string>{"cv:2"});
  EXPECT_EQ(PlayerPrefs::GetInt(TenjinManager::kLastSentKey), 2);
  EXPECT_EQ(Events(), std::vector<std::string>{"conversion_value_updated"});

  // Moves the wall clock alone, without running frames, past the 24 hours in which values are
  // reported.
  engine::Process::Current().clock().AdvanceWallClock(25 * 3600.0);
  manager.IncrementConversionValueForImpression();  // 3, past 24 h: not reported
  EXPECT_EQ(client_->calls().size(), 1u);
  // The value goes on growing and is stored after the reporting time has ended.
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(TenjinManager::kConversionValueKey), 3.0f);
}

TEST_F(AttributionTest, TheValueIsCappedAt63AndKeptAcrossRuns) {
  TenjinManager& manager = *TenjinManager::Instance();
  // Two purchases take the sum beyond the limit, and the value stops at exactly 63.
  manager.IncrementConversionValueForPurchase(5);
  manager.IncrementConversionValueForPurchase(5);
  EXPECT_FLOAT_EQ(manager.conversionValue, 63.0f);
  NextRun();
  // The new run needs its own manager; it takes the value from the preferences.
  TenjinManager::Install();
  EXPECT_FLOAT_EQ(TenjinManager::Instance()->conversionValue, 63.0f);
}

TEST_F(AttributionTest, PurchaseForwardingReadsThePayloadOnlyOnceStarted) {
  // Three layers: the receipt is JSON, its Payload is a text holding JSON, and the json field in
  // that is a text again. Hence the doubled escapes.
  Tovrik::AttributionPurchase purchase{"com.deepfin.game.coins1.99", 1.99, "EUR",
                                       R"({"Payload":"{\"json\":\"{\\\"orderId\\\":1}\",)"
                                       R"(\"signature\":\"c2ln\"}"})"};
  // Before the start the purchase is dropped and not kept for later: after the start there is one
  // transaction, not two.
  TenjinManager::OnProcessPurchase(purchase);
  EXPECT_TRUE(client_->transactions().empty());
  Tovrik::FirebaseManager::GetInstance().startAttribution();
  TenjinManager::OnProcessPurchase(purchase);
  ASSERT_EQ(client_->transactions().size(), 1u);
  const auto& t = client_->transactions()[0];
  EXPECT_EQ(t.productId, "com.deepfin.game.coins1.99");
  EXPECT_EQ(t.currencyCode, "EUR");
  EXPECT_EQ(t.quantity, 1);
  EXPECT_DOUBLE_EQ(t.unitPrice, 1.99);
  // The innermost text is passed on as it stands, without being parsed further.
  EXPECT_EQ(t.receipt, R"({"orderId":1})");
  EXPECT_EQ(t.signature, "c2ln");
  EXPECT_EQ(t.transactionId, "");
  purchase.receipt = "not json";
  TenjinManager::OnProcessPurchase(purchase);
  // Valid JSON but not an object. Like the unparsable text before it, it adds no transaction and
  // does not throw.
  purchase.receipt = "[1]";
  TenjinManager::OnProcessPurchase(purchase);
  EXPECT_EQ(client_->transactions().size(), 1u);
}

}  // namespace
