#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Process;

struct TestHostOptions {
  std::filesystem::path assetsDir;  // the packaged assets folder
  std::filesystem::path dataDir;  // empty: a fresh folder under the temp folder, removed at the end
  std::uint64_t seed = 1;
  std::int64_t wallClockStart = 1'700'000'000;  // Unix seconds of the simulated wall clock
  float frameSeconds = 1.0f / 60.0f;
  // Run after each start: register scenes and templates, install stand-ins...
  std::function<void(Process&)> setup;
  // Loaded at once after the setup, when not empty.
  std::string firstScene;
};

// Drives headless runs of the game for tests: a data folder, runs started and ended on it, the
// simulated clock stepped by hand, and input played as a player would (tap a UI element by its path
// of names, drag, swipe, type), with texts read back by path.
//
//   TestHost host({.assetsDir = dir, .setup = RegisterScenes, .firstScene = "Home"});
//   host.Start();
//   ASSERT_TRUE(host.Tap("Canvas/Panel/PlayButton"));
//   host.Advance(0.5f);
//   EXPECT_EQ(host.TextOf("Canvas/Coins"), "1800");
//   host.Restart();  // the next run, same data folder
class TestHost {
 public:
  explicit TestHost(TestHostOptions options = {});
  ~TestHost();
  TestHost(const TestHost&) = delete;
  TestHost& operator=(const TestHost&) = delete;

  // Starts a run (ending one that is still running).
  Process& Start();
  void End();
  Process& Restart();
  bool running() const;
  Process& process();
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // Time.
  void Step(int frames = 1);
  void Advance(float seconds);

  // Input. The path forms return false (and keep a message in lastError) when nothing active is at
  // the path; each returns once the gesture has been played and handled.
  bool Tap(std::string_view path);
  void TapAt(Vector2 point);
  bool Drag(std::string_view path, Vector2 delta, float duration = 0.25f);
  void DragAt(Vector2 from, Vector2 to, float duration = 0.25f);
  void Swipe(Vector2 from, Vector2 to, float duration = 0.1f);
  void Hold(Vector2 point, float seconds);
  void PressKey(KeyCode key);
  void Type(std::string_view utf8Text);

  // Reading.
  GameObject* Find(std::string_view path) const;
  std::optional<std::string> TextOf(std::string_view path) const;
  const std::string& lastError() const { return lastError_; }

 private:
  // Steps frames until the scripted gesture has been played, then one more for its handlers.
  void Play();
  std::optional<Vector2> CenterOf(std::string_view path);

  TestHostOptions options_;
  std::filesystem::path dataDir_;
  bool ownsDataDir_ = false;
  std::string lastError_;
};

}  // namespace engine
