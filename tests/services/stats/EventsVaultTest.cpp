/*
 * Loads an events vault from a JSON array of 200,000 entries holding 100,000 distinct keys, and
 * checks order, lookup and insertion afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "src/services/stats/EventsVault.h"
#include "support/TempDir.h"

namespace {

TEST(EventsVault, AHugeVaultWithRepeatsLoadsInOrderOnce) {
  // 100,000 keys, every one written twice: the repeats go, the first order stays.
  testsupport::TempDir dir;
  nlohmann::json keys = nlohmann::json::array();
  constexpr int kKeys = 100000;
  for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
  for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));
  std::ofstream(dir / Tovrik::EventsVault::kFileName) << keys.dump();

  Tovrik::EventsVault vault;
  vault.SetPath(dir / Tovrik::EventsVault::kFileName);
  vault.Load();
  ASSERT_EQ(vault.keys().size(), static_cast<std::size_t>(kKeys));
  EXPECT_EQ(vault.keys().front(), "key0");
  EXPECT_EQ(vault.keys().back(), "key99999");
  EXPECT_TRUE(vault.Contains("key4242"));
  // Keys run from key0 to key99999, so this is the first number past the end.
  EXPECT_FALSE(vault.Contains("key100000"));
  // Inserting a known key still returns true but adds nothing; after both inserts the size has
  // grown by one.
  EXPECT_TRUE(vault.Insert("key4242"));
  EXPECT_TRUE(vault.Insert("fresh"));
  EXPECT_EQ(vault.keys().size(), static_cast<std::size_t>(kKeys) + 1);
  EXPECT_EQ(vault.keys().back(), "fresh");
}

}  // namespace
