/*
 * Checks the query strings of telemetry reports, the choice of keys and ids in them, and the
 * outcome when a request cannot be delivered. The NetworkingTest cases use the fixture's loopback
 * server: they set prefs and Networking fields, trigger reports, then compare Sent() with whole
 * targets or fragments. Sent() returns everything since the fixture was built, so the golden ad
 * reports, sent after SetGameStatus(), begin at index 2. The NetworkingFailures cases start and
 * end a process themselves and judge the outcome from captured log lines and, in some, from what a
 * server received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PrefStore.h"
#include "services/networking/NetworkingRun.h"
#include "services/networking/SelfSignedServer.h"
#include "src/data/resources/ResourcesData.h"
#include "src/core/Log.h"

namespace {

using engine::PlayerPrefs;
using servicestest::NetworkingRun;
using Tovrik::Networking;

// Reads the balance of resource 1 when the expected text is built, so the golden strings don't fix
// the starting amount. This holds only while nothing changes the balance between sending the
// report and comparing it.
std::string Coins() {
  return std::to_string(ResourcesData::sharedManager().AmountOfResources(1));
}

// A plain substring search. Callers put the "&" delimiters into `part` where a prefix could match
// by accident: "numberOfSessionPlayed=1" alone would also be found in "numberOfSessionPlayed=10".
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

class NetworkingTest : public NetworkingRun {};

// Both time stamps equal Now() because the first session is also the latest one. The order of the
// two requests is part of the check.
TEST_F(NetworkingTest, FirstStartSendsWelcomeActivityThenCurrentStatus) {
  Networking::getInstance().SetGameStatus();

  EXPECT_EQ(PlayerPrefs::GetInt("numberOfSessionPlayed"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("fristTimePlayedDateStr"), Now());
  EXPECT_EQ(PlayerPrefs::GetString("sessionStartTimeStamp"), Now());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "/deepcairngp/send_unpaid_user_session_activity?udid=" + Udid() +
                         "&numberOfSessionPlayed=1&data=Session_Start_Time-brelmund-" + Now() +
                         "-qvrn-Last_Played-brelmund-" + Now() +
                         "-qvrn-WelcomeOkTap-brelmund-1-qvrn-userLevel-brelmund-1"
                         "-qvrn-User_Coins-brelmund-" +
                         Coins() +
                         "-qvrn-User_Foods-brelmund-0-qvrn-User_Bucks-brelmund-0"
                         "-qvrn-User_DomainId-brelmund-1-qvrn-currentAppVersion-brelmund-1.0"
                         "-qvrn-AdsImpression-brelmund-0");
  // The OS text loses its blanks; its "/" is escaped.
  EXPECT_EQ(sent[1], "/deepcairngp/send_unpaid_user_current_status?udid=" + Udid() +
                         "&Play_Start_Date=" + Now() + "&Last_Played=" + Now() +
                         "&Total_Sessions=1&Last_Purchase_Time=0&Last_Purchase_Item=0"
                         "&Last_Purchase_Price=0&User_Level=1&User_Coins=" +
                         Coins() +
                         "&User_Foods=0&User_Bucks=0&User_Energy=0&Country=DE&Language=English"
                         "&Currency=0&c1=0&c2=0&c3=0&c4=0&c5=Pixel5&c6=AndroidOS11%2FAPI-30"
                         "&c7=1.0&c8=0&c9=ARM64&domain_id=1");
}

// Prefs have to survive each restart for the session count to climb from 1 to 6. The first five
// starts send two requests each, the sixth only the current status.
TEST_F(NetworkingTest, LaterStartsSayGameStartAndTheSixthSendsNoActivity) {
  Networking::getInstance().SetGameStatus();
  for (int start = 2; start <= 6; ++start) {
    // The server's list spans all restarts, so the earlier requests are counted here and cut off
    // below. Before start 6 there are 5 * 2 = 10; afterwards there are 11, which leaves one.
    const auto before = Sent().size();
    RestartRun();
    Networking::getInstance().SetGameStatus();
    auto sent = Sent();
    // The list only grows, so `before` never exceeds its size and the erased range is valid.
    sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(PlayerPrefs::GetString("fristTimePlayedDateStr"), Now());
    if (start <= 5) {
      ASSERT_EQ(sent.size(), 2u) << "start " << start;
      EXPECT_TRUE(Contains(sent[0], "send_unpaid_user_session_activity?"));
      EXPECT_TRUE(Contains(sent[0], "numberOfSessionPlayed=" + std::to_string(start) + "&"));
      EXPECT_TRUE(Contains(sent[0], "-qvrn-GameStart-brelmund-1-qvrn-"));
    } else {
      ASSERT_EQ(sent.size(), 1u) << "start " << start;
      EXPECT_TRUE(Contains(sent[0], "send_unpaid_user_current_status?"));
      EXPECT_TRUE(Contains(sent[0], "&Total_Sessions=6&"));
    }
  }
}

// The first three arguments are attempt, win and loss, while the query writes Loose before Win:
// (0, 1, 0) comes out as Attempt=0, Loose=0, Win=1.
TEST_F(NetworkingTest, BattleReportGoldenAndBattleIdByGameName) {
  // The Snipe count turns up as the Battle_Id of the Snipe report, and the plain TotalGameCount as
  // User_Level=7.
  PlayerPrefs::SetInt("TotalGameCountSnipe", 109412);
  PlayerPrefs::SetInt("TotalGameCount", 7);
  auto& net = Networking::getInstance();
  net.send_unpaid_user_battle_status(1, 0, 0, "Brawl", GameType::Bonus);
  net.send_unpaid_user_battle_status(0, 1, 0, "Snipe", GameType::Regular);
  net.send_unpaid_user_battle_status(0, 0, 1, "Breach", GameType::Breach);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // Total_Sessions is 0 because this case never calls SetGameStatus(). Parameters without a value,
  // such as c2, are still sent with their key.
  EXPECT_EQ(sent[0], "/deepcairngp/send_unpaid_user_battle_status?udid=" + Udid() +
                         "&Battle_Id=1&Attempt=1&Loose=0&Win=0&Total_Sessions=0&User_Bucks=0"
                         "&User_Coins=" +
                         Coins() +
                         "&User_Energy=0&User_Foods=0&User_Level=7&c1=1.0&c2=&c3=&c4=0&c5=Brawl"
                         "&c6=&c7=&c8=&c9=ARM64&Domain_Id=1");
  EXPECT_TRUE(Contains(sent[1], "?udid=" + Udid() + "&Battle_Id=109412&Attempt=0&Loose=0&Win=1&"));
  // No Breach round played yet: its base number.
  EXPECT_TRUE(Contains(sent[2], "&Battle_Id=10991000&Attempt=0&Loose=1&Win=0&"));
  // The GameType argument must not show up in the query under that name.
  for (const auto& target : sent) EXPECT_FALSE(Contains(target, "GameType"));
}

// The flags are, in order, ad_start, ad_closed, adshow_complete, install_clicked, store_open and
// game_open. The first of the leading four that is set picks the key for the source and the key
// for the time stamp; some stages use the literal key "0" for the source.
TEST_F(NetworkingTest, CrossPromoReportGoldenAndStageKeys) {
  Networking::getInstance().SetGameStatus();
  // Waits until both start reports have arrived, so they hold indexes 0 and 1 and the five reports
  // below follow as 2 to 6.
  Sent();
  auto& net = Networking::getInstance();
  net.total_cross_promo_ad_show_counter = 3;
  net.cross_promo_ad_bundle_id = "com.example.reef";
  net.cross_promo_ad_category = "CrossPromo";
  net.cross_promo_ad_type = "3";
  // The level is reported one higher than the stored value: 4 here becomes user_level=5 below.
  PlayerPrefs::SetInt("LSLevel", 4);
  net.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, "HomePanel");
  net.sendUserCrossPromoAdStatus(0, 1, 0, 0, 0, 0, "s");
  // Two flags at once: adshow_complete comes before install_clicked, so sent[4] carries the
  // adshow_complete keys. The next call sets install_clicked alone to show its own keys.
  net.sendUserCrossPromoAdStatus(0, 0, 1, 1, 0, 0, "s");
  net.sendUserCrossPromoAdStatus(0, 0, 0, 1, 0, 0, "s");
  net.sendUserCrossPromoAdStatus(0, 0, 0, 0, 1, 1, "s");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[2], "/deepcairngp/cross_promo_ad_status?udid=" + Udid() +
                         "&adid=1&total_session=1&total_ad_show=3&ad_start=1&ad_closed=0"
                         "&adshow_complete=0&install_clicked=0&store_open=0&game_open=0"
                         "&country=DE&Language=English&ad_start_source=HomePanel"
                         "&os_version=AndroidOS11%2FAPI-30&appversion=1.0&user_bucks=0"
                         "&user_coins=" +
                         Coins() +
                         "&user_foods=0&user_level=5&ad_start_timestamp=0&c1=com.example.reef"
                         "&c2=CrossPromo&c3=3&c4=1&c5=1");
  EXPECT_TRUE(Contains(sent[3], "&0=s&") && Contains(sent[3], "&ad_closed_timestamp=0&"));
  EXPECT_TRUE(Contains(sent[4], "&adshow_complete_source=s&") &&
              Contains(sent[4], "&adshow_complete_timestamp=0&"));
  EXPECT_TRUE(Contains(sent[5], "&0=s&") && Contains(sent[5], "&install_clicked_timestamp=0&"));
  // store_open and game_open never choose keys.
  EXPECT_TRUE(Contains(sent[6], "&0=s&") && Contains(sent[6], "&ad_start_timestamp=0&"));
}

// One row of the stage table: the flags passed to sendUserAdStatus and the two parameter names
// expected to carry the source and the time stamp.
struct AdStageCase {
  std::vector<int> flags;  // request_sent ... adshow_complete
  bool rewarded;
  std::string sourceKey;
  std::string timeKey;
};

// For a rewarded ad the flags are tried in argument order, so request_sent beats ad_show. For an
// interstitial ad_show beats request_sent, as the last two rows show with the same flags.
TEST_F(NetworkingTest, AdReportStageKeysFollowTheFirstSetFlag) {
  // A failed load shares the time key of a completed one. With no flag set, the time key falls
  // back to request_sent_timestamp while the source key is "0", not adrequest_source.
  const std::vector<AdStageCase> cases = {
      {{1, 1, 0, 0, 0, 0, 0}, true, "adrequest_source", "request_sent_timestamp"},
      {{0, 1, 0, 0, 0, 0, 0}, true, "0", "adload_complete_timestamp"},
      {{0, 0, 1, 0, 0, 0, 0}, true, "0", "adload_complete_timestamp"},
      {{0, 0, 0, 1, 1, 0, 1}, true, "adshow_source", "ad_show_timestamp"},
      {{0, 0, 0, 0, 1, 0, 0}, true, "0", "ad_cross_timestamp"},
      {{0, 0, 0, 0, 0, 1, 0}, true, "0", "ad_click_timestamp"},
      {{0, 0, 0, 0, 0, 0, 1}, true, "0", "adshow_complete_timestamp"},
      {{0, 0, 0, 0, 0, 0, 0}, true, "0", "request_sent_timestamp"},
      {{1, 0, 0, 1, 0, 0, 0}, true, "adrequest_source", "request_sent_timestamp"},
      {{1, 0, 0, 1, 0, 0, 0}, false, "adshow_source", "ad_show_timestamp"},
  };
  auto& net = Networking::getInstance();
  for (const auto& c : cases) {
    const auto& f = c.flags;
    net.sendUserAdStatus(f[0], f[1], f[2], f[3], f[4], f[5], f[6], "Spin", c.rewarded);
  }
  const auto sent = Sent();
  // Each call must give exactly one request, since the loop below pairs sent[i] with cases[i].
  // ASSERT stops the test before a short list is indexed out of range.
  ASSERT_EQ(sent.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(Contains(sent[i], "&" + cases[i].sourceKey + "=Spin&")) << i << ": " << sent[i];
    EXPECT_TRUE(Contains(sent[i], "&" + cases[i].timeKey + "=")) << i << ": " << sent[i];
  }
}

TEST_F(NetworkingTest, AdReportGoldenForRewardedAndInterstitialCounters) {
  Networking::getInstance().SetGameStatus();
  Sent();
  auto& net = Networking::getInstance();
  // The two counters get different values so that a mix-up shows: the rewarded report must say
  // total_ad_show=2 and the interstitial one 5.
  net.total_ad_show_counter = 2;
  net.total_int_ad_show_counter = 5;
  net.selectedAd = 701;
  // Becomes adid=9 in the rewarded report. The interstitial report doesn't use it and carries
  // adid=100000 instead.
  PlayerPrefs::SetInt("AdCounter", 9);
  net.sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, "DefaultAdSource", true);
  // Three flags are set, but only c3, adid and the counter are checked here; the choice of keys
  // has its own table above.
  net.sendUserAdStatus(0, 0, 0, 1, 1, 0, 1, "Victory", false);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2], "/deepcairngp/rewarded_ad_status?udid=" + Udid() +
                         "&adid=9&total_session=1&total_ad_show=2&request_sent=1"
                         "&adload_complete=0&adload_failed=0&ad_show=0&ad_cross=0&ad_click=0"
                         "&adshow_complete=0&country=DE&adrequest_source=DefaultAdSource"
                         "&os_version=AndroidOS11%2FAPI-30&user_bucks=0&user_coins=" +
                         Coins() +
                         "&user_foods=0&user_level=1&request_sent_timestamp=0&c1=701&c2=1&c3=rw"
                         "&c4=1&c5=1");
  EXPECT_TRUE(
      Contains(sent[3], "?udid=" + Udid() + "&adid=100000&total_session=1&total_ad_show=5&"));
  EXPECT_TRUE(Contains(sent[3], "&c3=int&"));
}

// Only the exact text "0" suppresses a request. "00" is also zero as a number, yet it is sent, so
// the id is compared as text.
TEST_F(NetworkingTest, DeviceIdZeroSendsNothing) {
  Networking::sendDataToServer("send_unpaid_user_current_status", "0", "a=1");
  Networking::sendDataToServer("send_unpaid_user_current_status", "00", "a=1");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "/deepcairngp/send_unpaid_user_current_status?udid=00&a=1");
}

// Left as they are, "&" and "=" in a value would start new parameters and "#" would end the query.
// The blank in "Home Panel" is dropped rather than encoded.
TEST_F(NetworkingTest, ValuesAreEscapedSoTheyCannotReshapeTheQuery) {
  auto& net = Networking::getInstance();
  net.cross_promo_ad_bundle_id = "a&b=c#d+e?f";
  net.sendUserCrossPromoAdStatus(1, 0, 0, 0, 0, 0, "Home Panel");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(Contains(sent[0], "&ad_start_source=HomePanel&"));
  EXPECT_TRUE(Contains(sent[0], "&c1=a%26b%3Dc%23d%2Be%3Ff&"));
}

TEST_F(NetworkingTest, NoLogLineCarriesTheDeviceIdEvenWithTheGameLogOn) {
  // Logging is switched on and the capture begun before the first report, so that every line the
  // reports cause is among those searched for the id.
  Log::SetLoggingEnabled(true);
  shelltest::LogCapture log;
  Networking::getInstance().SetGameStatus();
  Networking::getInstance().sendUserAdStatus(1, 0, 0, 0, 0, 0, 0, "x", true);
  Sent();
  // Two reports from SetGameStatus() and one from sendUserAdStatus().
  EXPECT_EQ(log.Count("Link hit is successfull"), 3);
  for (const auto& line : log.Lines()) EXPECT_FALSE(Contains(line, Udid())) << line;
}

// "01" is the answer while no code is known. Once "US" has been read, it outlives a source that
// returns an empty string, so empty counts as a failure just as nullopt does.
TEST_F(NetworkingTest, CountryCodeKeepsTheLastKnownValueWhenTheSourceFails) {
  using servicestest::FixedCountryCode;
  using Tovrik::NativeWrapper;
  // The fixture's "DE" source is replaced before this test asks for a code, which is why the first
  // answer is not "DE".
  NativeWrapper::SetCountryCodeSource(std::make_shared<FixedCountryCode>(std::nullopt));
  EXPECT_EQ(NativeWrapper::GetCountryCode(), "01");
  NativeWrapper::SetCountryCodeSource(std::make_shared<FixedCountryCode>("US"));
  EXPECT_EQ(NativeWrapper::GetCountryCode(), "US");
  NativeWrapper::SetCountryCodeSource(std::make_shared<FixedCountryCode>(""));
  EXPECT_EQ(NativeWrapper::GetCountryCode(), "US");
}

// Covers two kinds of failure: a server that answers 500 and a port where the connection fails.
// Each must log one line naming the endpoint, and no line may contain the device id "abc123".
TEST(NetworkingFailures, OtherStatusAndUnreachableHostLogAFailureWithoutTheAddress) {
  testsupport::TempDir dir("deepfin-networking");
  engine::ProcessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = testsupport::AssetsDir();
  options.wallClockStart = shelltest::kWallClock;
  engine::Process::Start(options);
  servicestest::LoopbackServer server(500);
  shelltest::LogCapture log;
  {
    Tovrik::TelemetrySettings settings;
    settings.host = "127.0.0.1";
    settings.port = server.port();
    settings.plainHttpToLoopback = true;
    auto client = std::make_shared<Tovrik::HttpTelemetryClient>(settings);
    Networking::getInstance().SetClient(client);
    Networking::sendDataToServer("rewarded_ad_status", "abc123", "k=v");
    // The first request has to finish before the client is replaced, so that its outcome is logged
    // under the right settings.
    ASSERT_TRUE(client->WaitIdle(std::chrono::seconds(10)));
    // Port 1 on the loopback refuses at once.
    settings.port = 1;
    // The changed port takes effect through a new client, which then has to be handed to
    // Networking again.
    client = std::make_shared<Tovrik::HttpTelemetryClient>(settings);
    Networking::getInstance().SetClient(client);
    Networking::sendDataToServer("cross_promo_ad_status", "abc123", "k=v");
    ASSERT_TRUE(client->WaitIdle(std::chrono::seconds(10)));
  }
  EXPECT_EQ(log.Count("rewarded_ad_status answered status 500"), 1);
  EXPECT_EQ(log.Count("cross_promo_ad_status failed"), 1);
  for (const auto& line : log.Lines()) EXPECT_FALSE(Contains(line, "abc123")) << line;
  engine::Process::End();
}

// An HTTPS handshake with a plain HTTP server fails. The server would record any plain GET, so an
// empty target list together with a single failure line shows that no retry over HTTP took place.
TEST(NetworkingFailures, WithoutThePlainHttpPermissionTheRequestIsHttpsAndNeverFallsBack) {
  testsupport::TempDir dir("deepfin-networking");
  engine::ProcessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = testsupport::AssetsDir();
  engine::Process::Start(options);
  servicestest::LoopbackServer server;  // speaks plain HTTP only
  shelltest::LogCapture log;
  {
    Tovrik::TelemetrySettings settings;
    settings.host = "127.0.0.1";
    settings.port = server.port();
    settings.plainHttpToLoopback = false;
    auto client = std::make_shared<Tovrik::HttpTelemetryClient>(settings);
    Networking::getInstance().SetClient(client);
    Networking::sendDataToServer("send_unpaid_user_current_status", "abc123", "k=v");
    ASSERT_TRUE(client->WaitIdle(std::chrono::seconds(20)));
  }
  EXPECT_TRUE(server.targets().empty());
  EXPECT_EQ(log.Count("send_unpaid_user_current_status failed"), 1);
  engine::Process::End();
}

// The connection has to fail during certificate checking, before a request is handed over; hence
// the server must count zero requests while the client logs one failure.
TEST(NetworkingFailures, AServerWithAnUntrustedCertificateIsRefused) {
  testsupport::TempDir dir("deepfin-networking");
  engine::ProcessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = testsupport::AssetsDir();
  engine::Process::Start(options);
  servicestest::SelfSignedServer server;
  shelltest::LogCapture log;
  {
    Tovrik::TelemetrySettings settings;
    settings.host = "127.0.0.1";
    settings.port = server.port();
    auto client = std::make_shared<Tovrik::HttpTelemetryClient>(settings);
    Networking::getInstance().SetClient(client);
    Networking::sendDataToServer("send_unpaid_user_current_status", "abc123", "k=v");
    ASSERT_TRUE(client->WaitIdle(std::chrono::seconds(20)));
  }
  EXPECT_EQ(server.requests(), 0);
  EXPECT_EQ(log.Count("send_unpaid_user_current_status failed"), 1);
  engine::Process::End();
}

// Several reports are asked for, two by SetGameStatus() on a first start and one by
// sendUserActivity(), but the missing host is logged once and not per report.
TEST(NetworkingFailures, WithoutAHostNothingIsSentAndOneLineSaysSo) {
  testsupport::TempDir dir("deepfin-networking");
  engine::ProcessOptions options;
  options.dataDir = dir.path();
  options.assetsDir = testsupport::AssetsDir();
  engine::Process::Start(options);
  shelltest::LogCapture log;
  // Changes the shared settings instead of a local copy, because this case hands no client of its
  // own to Networking.
  Tovrik::TelemetrySettings::Current().host.clear();
  Networking::getInstance().SetGameStatus();
  Networking::getInstance().sendUserActivity("BattleStart_1");
  EXPECT_EQ(log.Count("no telemetry host is set"), 1);
  engine::Process::End();
}

// Plain HTTP needs both conditions, a loopback host and the flag. Each is taken away in turn: a
// remote host with the flag, then the loopback host without it.
TEST(NetworkingSettings, PlainHttpOnlyToALoopbackHostAndOnlyWhenAsked) {
  Tovrik::TelemetrySettings settings;
  settings.host = "telemetry.example.com";
  settings.plainHttpToLoopback = true;
  EXPECT_FALSE(settings.UsesPlainHttp());
  settings.host = "127.0.0.1";
  EXPECT_TRUE(settings.UsesPlainHttp());
  settings.plainHttpToLoopback = false;
  EXPECT_FALSE(settings.UsesPlainHttp());
}

}  // namespace
