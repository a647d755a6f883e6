/*
 * Checks the facts Platform reports, the actions it records and the device id it keeps on disk,
 * with a fresh temporary data folder for each test so that no id carries over.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Platform.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Platform;

TEST(Platform, DeviceIdIsMadeOnceAndKeptInTheDataFolder) {
  testsupport::TempDir dir;
  testsupport::TempDir other;
  std::string id;
  {
    Platform p(dir.path(), "assets", "1.0", "English");
    id = p.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(p.DeviceId(), id);
  }
  // The first object is gone by now, so the same id can only come from the data folder.
  Platform again(dir.path(), "assets", "1.0", "English");
  EXPECT_EQ(again.DeviceId(), id);
  Platform elsewhere(other.path(), "assets", "1.0", "English");
  EXPECT_NE(elsewhere.DeviceId(), id);
}

TEST(Platform, MalformedDeviceIdFileIsReplaced) {
  testsupport::TempDir dir;
  // The temporary stream closes at the end of this statement, so the bad file is complete before
  // Platform looks at it.
  std::ofstream(dir / "device_id") << "not-an-id\n";
  Platform p(dir.path(), "assets", "1.0", "English");
  std::string id = p.DeviceId();
  EXPECT_EQ(id.size(), 32u);
  // Shows that the new id was written back, not just held in memory.
  Platform again(dir.path(), "assets", "1.0", "English");
  EXPECT_EQ(again.DeviceId(), id);
}

TEST(Platform, FactsAndRecordedActions) {
  testsupport::TempDir dir;
  Platform p(dir.path(), dir / "assets", "1.2", "German");
  EXPECT_EQ(p.Version(), "1.2");
  EXPECT_EQ(p.SystemLanguage(), "German");
  EXPECT_EQ(p.PersistentDataPath(), dir.path());
  EXPECT_EQ(p.AssetsPath(), dir / "assets");
  p.Vibrate(150);
  p.Vibrate(40);
  p.OpenURL("https://example.org/privacy");
  EXPECT_EQ(p.Vibrations(), (std::vector<int>{150, 40}));
  EXPECT_EQ(p.OpenedUrls(), (std::vector<std::string>{"https://example.org/privacy"}));
}

}  // namespace
