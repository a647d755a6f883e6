/*
 * Starts a new engine run for each test and ends it afterwards; the helpers look up the current
 * run on each call, so they work only between SetUp and TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TempDir.h"

// A headless run on a fresh data folder, with an empty scene "Main" loaded.
class CoreFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ProcessOptions o;
    o.dataDir = dir.path() / "data";
    o.assetsDir = testsupport::AssetsDir();
    o.headless = true;
    // A fixed seed keeps the run's random choices repeatable.
    o.seed = 7;
    engine::Process::Start(o);
    scenes().Register("Main", 0, [](engine::Scene&) {});
    // Loads at once, so tests have an active scene before their first Frame.
    scenes().LoadSceneNow("Main");
  }
  void TearDown() override { engine::Process::End(); }

  engine::SceneManager& scenes() { return engine::Process::Current().scenes(); }
  engine::Scene& scene() { return scenes().activeScene(); }
  void Frame(float dt = 1.0f / 60.0f) { engine::Process::Current().loop().Step(dt); }

  testsupport::TempDir dir;
};
