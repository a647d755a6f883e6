#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Process.h"
#include "core/CoreRun.h"
#include "src/services/analytics/FirebaseManager.h"
#include "src/services/standins/analytics/LocalAnalyticsService.h"
#include "src/core/TagManager.h"

namespace servicestest {

// A run with the analytics service on (events recorded by the local stand-in) and remote values
// scripted by the test (ready, none set: every getter answers its default).
class ServiceRun : public shelltest::CoreRun {
 protected:
  void SetUp() override {
    CoreRun::SetUp();
    InstallServices();
  }

  void InstallServices() {
    analytics_ = std::make_shared<Tovrik::LocalAnalyticsService>();
    auto& firebase = Tovrik::FirebaseManager::GetInstance();
    firebase.SetServices(analytics_, nullptr);
    firebase.firebaseInitialized = true;
    remote_ = std::make_shared<shelltest::FakeRemoteConfig>();
    TagManager::SetRemoteConfigSource(remote_);
  }

  void NextRun() {
    Restart();
    InstallServices();
  }

  void SetRemote(const std::string& key, const std::string& value) { remote_->values[key] = value; }

  static void Advance(float seconds) { engine::Process::Current().loop().Advance(seconds); }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Process::Current().loop().Step(1.0f / 60.0f);
  }

  std::vector<std::string> Events() const { return analytics_->EventNames(); }

  std::shared_ptr<Tovrik::LocalAnalyticsService> analytics_;
  std::shared_ptr<shelltest::FakeRemoteConfig> remote_;
};

}  // namespace servicestest
