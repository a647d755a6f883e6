#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct SafeArea {
  float x = 0, y = 0, width = 1080, height = 1920;  // in reference-canvas units
};

// Facts of the device and installation, and the few device actions the game uses. On the desktop the
// "device" is the data folder: the device id is a random id made once per data folder.
class Platform {
 public:
  Platform(std::filesystem::path dataDir, std::filesystem::path assetsDir, std::string appVersion,
           std::string systemLanguage);

  const std::string& AppId() const { return appId_; }
  const std::string& Version() const { return version_; }  // e.g. "1.0"
  const std::string& SystemLanguage() const { return language_; }
  // Install-scoped random id, made on first use and kept in the data folder.
  const std::string& DeviceId();
  const std::filesystem::path& PersistentDataPath() const { return dataDir_; }
  const std::filesystem::path& AssetsPath() const { return assetsDir_; }
  SafeArea GetSafeArea() const { return safeArea_; }
  void SetSafeArea(SafeArea area) { safeArea_ = area; }

  // Device actions, recorded so that tests can read them.
  void Vibrate(int milliseconds);
  void OpenURL(const std::string& url);
  const std::vector<int>& Vibrations() const { return vibrations_; }
  const std::vector<std::string>& OpenedUrls() const { return urls_; }

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assetsDir_;
  std::string appId_ = "com.deepfin.game";
  std::string version_;
  std::string language_;
  std::string deviceId_;
  SafeArea safeArea_;
  std::vector<int> vibrations_;
  std::vector<std::string> urls_;
};

}  // namespace engine
