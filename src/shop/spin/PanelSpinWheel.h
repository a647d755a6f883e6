#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "src/shop/spin/PrizeWheel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The spin wheel (panel 303): one free spin an hour ("PreviousTime", the Unix second of the last
// spin; absent: a spin is ready). A spin gives a free-pass star and the piece the wheel stops on:
// coins, or a creature for the "Car" piece. The "SpinWheelRewAd" video makes the next spin ready.
//
// The spin is decided, its cool-down stored, the star and the prize credited the moment it starts;
// the turning wheel only shows it, so closing the panel mid-spin loses nothing and gives no extra
// spin. A wall clock set back never makes a spin ready early: time before the stored spin counts
// as none, and the wait shown never exceeds the hour.
class PanelSpinWheel : public engine::Behaviour {
 public:
  static constexpr const char* kPreviousTimeKey = "PreviousTime";
  static constexpr const char* kAdPlacement = "SpinWheelRewAd";
  static constexpr std::int64_t kCoolDownSeconds = 3600;
  static constexpr int kCoins = 1;
  // Coins in place of a creature the player already owns or the game does not hold.
  static constexpr int kOwnedCreatureCoins = 200;

  static bool IsSpinAvailable();
  // Seconds since the last spin (0 when none is stored, never negative).
  static std::int64_t GetSpendTime();
  // Seconds until the next spin is ready.
  static std::int64_t RemainingSeconds();
  // The next spin is ready at once (a free-pass reward, the video).
  static void UnlockFreeSpin();
  // "{0:D2}:{1:D2}:{2:D2}" of the seconds.
  static std::string FormatCountdown(std::int64_t seconds);

  struct Result {
    int piece = -1;
    int coins = 0;
    int productId = 0;
  };

  static engine::GameObject& Build(engine::Transform* parent);

  std::vector<engine::Handle<engine::Image>> pieces;
  engine::Handle<engine::Text> txtSpin, txtTimer, txtResult, resValueText;
  engine::Handle<engine::Button> btnSpin, btnAd, btnClose;
  engine::Handle<engine::RectTransform> coinTarget;
  engine::Handle<engine::GameObject> previewWindow;  // the wheel's hub, where a creature won shows

  // Where the turning wheel stops, from the turn it is at: a few full turns on, with piece index
  // (of count, laid out clockwise) under the pointer.
  static float StopAngle(float from, int index, int count);
  // Lays the pieces out round the wheel turned by that many degrees.
  void PlacePieces(float turnDegrees);
  float turn() const { return turn_; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // The Spin button: false when no spin is ready or one is turning.
  bool Spin();
  void WatchAd();
  void Close();
  bool spinning() const { return spinning_; }
  const Result& lastResult() const { return lastResult_; }

 private:
  // Pays the piece: nothing when the wallet change was not kept.
  static std::optional<Result> Grant(const PrizeWheel::Piece& piece, int index);
  void Turn(int index);
  void Stopped(int index);
  void ShowResult();
  void ShowClaim(int productId);
  void RefreshButtons();
  void UpdateCoins();
  int coinListener_ = -1;
  float turn_ = 0;  // how far the wheel has turned, in degrees
  bool spinning_ = false;
  bool adPending_ = false;
  Result lastResult_;
};
