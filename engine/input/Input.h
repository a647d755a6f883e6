#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/GestureDetector.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class FrameLoop;

// Pointer, touch and key state of the current frame (a process singleton:
// `Process::Current().Get<Input>()`). Hosts and scripts inject events at any time; they are applied
// at the start of the next frame (FramePhase::Input). Within one frame a pointer or key changes
// phase at most once: a press and a release injected together show as a press in one frame and the
// release in the next, so that every press is seen. The mouse is touch 0.
class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Injection.
  void InjectPointerDown(int pointerId, Vector2 position);
  void InjectPointerMove(int pointerId, Vector2 position);
  void InjectPointerUp(int pointerId, Vector2 position);
  void InjectPointerUp(int pointerId);  // at its last position
  void InjectPointerCancel(int pointerId);
  // Extra mouse buttons (1 right, 2 middle); button 0 is touch 0.
  void InjectMouseButton(int button, bool down);
  void InjectScroll(Vector2 delta);
  void InjectKeyDown(KeyCode key);
  void InjectKeyUp(KeyCode key);
  // A press and release: down this frame, up the next.
  void InjectKey(KeyCode key);
  void InjectText(std::string_view utf8);
  // Drops every pending event and releases every pointer and key (e.g. on focus loss).
  void ReleaseAll();

  // Applies the queued events; called by the frame loop in FramePhase::Input.
  void BeginFrame();

  // Touches.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const Touch* FindTouch(int fingerId) const;
  const std::vector<Touch>& touches() const { return touches_; }
  bool touchSupported() const { return true; }

  // Mouse (button 0 follows touch 0).
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
  Vector2 mousePosition2D() const { return pointer_; }
  Vector2 mouseScrollDelta() const { return scroll_; }

  // Keys.
  bool GetKeyDown(KeyCode key) const { return keysDown_.test(Index(key)); }
  bool GetKey(KeyCode key) const { return keysHeld_.test(Index(key)); }
  bool GetKeyUp(KeyCode key) const { return keysUp_.test(Index(key)); }
  // By name ("r", "1", "space", ...); unknown names read as not pressed.
  bool GetKeyDown(std::string_view name) const;
  bool GetKey(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  bool anyKey() const { return keysHeld_.any() || !touches_.empty(); }
  bool anyKeyDown() const;
  // Text typed this frame (UTF-8).
  const std::string& inputString() const { return text_; }

  // "Mouse X"/"Mouse Y": pointer 0 movement this frame times 0.1; "Horizontal"/"Vertical": -1, 0 or
  // 1 from the arrow keys and WASD; "Mouse ScrollWheel": scroll y times 0.1. Others read 0.
  float GetAxis(std::string_view axis) const;
  float GetAxisRaw(std::string_view axis) const { return GetAxis(axis); }

  // Gestures recognised this frame.
  const std::vector<TapGesture>& taps() const { return gestures_.taps(); }
  const std::vector<SwipeGesture>& swipes() const { return gestures_.swipes(); }
  bool tapped() const { return !taps().empty(); }
  bool doubleTapped() const;
  // Movement of a held pointer since the last frame (zero when it is not down).
  Vector2 DragDelta(int fingerId = 0) const;
  GestureDetector& gestures() { return gestures_; }
  InputInjector& injector() { return injector_; }

 private:
  enum class EventKind { Down, Move, Up, UpHere, Cancel, KeyDown, KeyUp, Text, Button, Scroll };
  struct Event {
    Event(EventKind k, int i = 0, Vector2 p = {}) : kind(k), id(i), position(p) {}
    EventKind kind;
    int id = 0;  // pointer id, mouse button or key index
    Vector2 position;
    bool down = false;
    std::string text;
  };
  static bool SameChannel(const Event& a, const Event& b);
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  Touch* Find(int fingerId);
  void ClearFrame();
  // Returns false when the event has to wait for the next frame.
  bool Apply(const Event& e, double now);
  bool ApplyPointer(const Event& e, double now);
  bool ApplyKey(const Event& e);

  FrameLoop* loop_ = nullptr;
  int systemId_ = 0;
  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  Vector2 pointer_;
  Vector2 scroll_;
  std::bitset<static_cast<size_t>(KeyCode::Count)> keysHeld_, keysDown_, keysUp_;
  bool buttonsHeld_[3] = {false, false, false};
  bool buttonsDown_[3] = {false, false, false};
  bool buttonsUp_[3] = {false, false, false};
  std::vector<int> lockedPointers_;
  std::vector<int> lockedKeys_;  // keys and extra buttons (as -1 - button)
  std::string text_;
  GestureDetector gestures_;
  InputInjector injector_;
};

}  // namespace engine
