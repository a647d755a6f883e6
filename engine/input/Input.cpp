/*
 * Collects injected events in a queue and applies them once a frame, so queries see one fixed
 * state for the whole frame. BeginFrame clears the previous frame's changes, lets the injector
 * feed its events, then drains the queue. An event that would hide a press or release already made
 * this frame waits for a later one, along with the later events of the same pointer, key or
 * button. Pointer 0 also serves as mouse button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Process.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& v, int x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
// Keys and buttons share lockedKeys_. Buttons 1 and 2 become -2 and -3, which cannot meet a key's
// index.
int ButtonLock(int button) {
  return -1 - button;
}
}  // namespace

Input::Input() {
  if (!Process::Running()) return;
  loop_ = &Process::Current().loop();
  systemId_ = loop_->AddSystem(FramePhase::Input, [this] { BeginFrame(); });
}

Input::~Input() {
  // The registered callback holds this, so it must leave the loop before the object is gone.
  if (loop_) loop_->RemoveSystem(systemId_);
}

void Input::InjectPointerDown(int pointerId, Vector2 position) {
  queue_.push_back({EventKind::Down, pointerId, position});
}
void Input::InjectPointerMove(int pointerId, Vector2 position) {
  queue_.push_back({EventKind::Move, pointerId, position});
}
void Input::InjectPointerUp(int pointerId, Vector2 position) {
  queue_.push_back({EventKind::Up, pointerId, position});
}
void Input::InjectPointerUp(int pointerId) {
  // Carries no position: the touch ends where it last was.
  queue_.push_back({EventKind::UpHere, pointerId});
}
void Input::InjectPointerCancel(int pointerId) {
  queue_.push_back({EventKind::Cancel, pointerId});
}
void Input::InjectMouseButton(int button, bool down) {
  // Button 0 is left out because it is read from touch 0.
  if (button < 1 || button > 2) return;
  Event e{EventKind::Button, button};
  e.down = down;
  queue_.push_back(e);
}
void Input::InjectScroll(Vector2 delta) {
  queue_.push_back({EventKind::Scroll, 0, delta});
}
void Input::InjectKeyDown(KeyCode key) {
  // Drops None and out-of-range keys here, as the value later indexes the key bitsets.
  if (key != KeyCode::None && key < KeyCode::Count)
    queue_.push_back({EventKind::KeyDown, static_cast<int>(key)});
}
void Input::InjectKeyUp(KeyCode key) {
  if (key != KeyCode::None && key < KeyCode::Count)
    queue_.push_back({EventKind::KeyUp, static_cast<int>(key)});
}
void Input::InjectKey(KeyCode key) {
  // Both may be queued in one frame: for a key that is not held, ApplyKey applies the press and
  // makes the release wait a frame.
  InjectKeyDown(key);
  InjectKeyUp(key);
}
void Input::InjectText(std::string_view utf8) {
  Event e{EventKind::Text};
  e.text = std::string(utf8);
  queue_.push_back(std::move(e));
}

void Input::ReleaseAll() {
  // Pending events go first, or an old press could follow the releases queued below. Those take
  // effect at the next BeginFrame; until then the held state stays as it is.
  queue_.clear();
  injector_.Clear();
  // A touch that has already ended gets a Cancel too, but ClearFrame removes it first and the
  // Cancel then finds nothing.
  for (auto& t : touches_) queue_.push_back({EventKind::Cancel, t.fingerId});
  for (size_t k = 0; k < keysHeld_.size(); ++k)
    if (keysHeld_.test(k)) queue_.push_back({EventKind::KeyUp, static_cast<int>(k)});
  for (int b = 1; b < 3; ++b)
    if (buttonsHeld_[b]) InjectMouseButton(b, false);
}

bool Input::SameChannel(const Event& a, const Event& b) {
  auto channel = [](const Event& e) {
    // Relies on the enum's order: every kind up to Cancel is treated as a pointer event.
    if (e.kind <= EventKind::Cancel) return 0;
    if (e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp) return 1;
    if (e.kind == EventKind::Button) return 2;
    return 3;  // text and scroll never wait
  };
  // The channel keeps key 1 apart from button 1, and the id lets one finger go on while another
  // waits.
  return channel(a) == channel(b) && channel(a) != 3 && a.id == b.id;
}

Touch* Input::Find(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const auto& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::ClearFrame() {
  // Finished touches stay readable for one frame. They must be removed before the loop below,
  // which would turn them back into resting ones.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  // Only the changes are reset; the held keys and buttons carry over.
  keysDown_.reset();
  keysUp_.reset();
  for (int b = 0; b < 3; ++b) buttonsDown_[b] = buttonsUp_[b] = false;
  scroll_ = Vector2::zero();
  text_.clear();
  lockedPointers_.clear();
  lockedKeys_.clear();
  gestures_.BeginFrame();
}

bool Input::ApplyPointer(const Event& e, double now) {
  // Returning false makes BeginFrame keep the event. Down, Move and Up queued together show as
  // Began in one frame, then Move and Up both apply in the next, which ends the touch.
  if (Contains(lockedPointers_, e.id)) return false;
  Touch* t = Find(e.id);
  switch (e.kind) {
    case EventKind::Down:
      if (t) {  // a second press of a held pointer: read it as a move
        // Deltas are added up, so several moves in a frame give their total.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        return true;
      }
      {
        Touch n;
        n.fingerId = e.id;
        n.position = n.startPosition = e.position;
        n.phase = TouchPhase::Began;
        n.startTime = now;
        // A forecast from the press time; OnTouchEnded counts again at the release. With a first
        // tap ending at 1.0 s, a press at 1.2 s reads 2 here, but released at 1.35 s it becomes a
        // tap of count 1 under the default 0.3 s.
        n.tapCount = gestures_.TapCountAt(e.position, now);
        touches_.push_back(n);
      }
      if (e.id == 0) pointer_ = e.position;
      lockedPointers_.push_back(e.id);
      return true;
    case EventKind::Move:
      if (e.id == 0) pointer_ = e.position;
      if (!t) return true;  // hover
      if (t->phase == TouchPhase::Began) return false;
      // A move to the same place leaves the touch stationary.
      if (!(t->position == e.position)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
      }
      return true;
    case EventKind::Up:
    case EventKind::UpHere:
    case EventKind::Cancel:
      // A release without a touch is used up; returning false would keep it waiting for good.
      if (!t) return true;
      if (e.kind == EventKind::Up) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        if (e.id == 0) pointer_ = e.position;
      }
      // The phase must be set before OnTouchEnded, which ignores canceled touches.
      t->phase = e.kind == EventKind::Cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      lockedPointers_.push_back(e.id);
      gestures_.OnTouchEnded(*t, now);
      return true;
    default:
      return true;
  }
}

bool Input::ApplyKey(const Event& e) {
  int lock = e.kind == EventKind::Button ? ButtonLock(e.id) : e.id;
  if (Contains(lockedKeys_, lock)) return false;
  bool down = e.kind == EventKind::Button ? e.down : e.kind == EventKind::KeyDown;
  if (e.kind == EventKind::Button) {
    // A repeated press or release is used up without a new change or lock, so key repeat does not
    // raise GetKeyDown again.
    if (buttonsHeld_[e.id] == down) return true;
    buttonsHeld_[e.id] = down;
    (down ? buttonsDown_ : buttonsUp_)[e.id] = true;
  } else {
    auto k = static_cast<size_t>(e.id);
    if (keysHeld_.test(k) == down) return true;
    keysHeld_.set(k, down);
    (down ? keysDown_ : keysUp_).set(k);
  }
  // Allows one change per key or button each frame, so a quick press and release are both seen.
  lockedKeys_.push_back(lock);
  return true;
}

bool Input::Apply(const Event& e, double now) {
  switch (e.kind) {
    case EventKind::Text:
      // Text and scroll add up within the frame and need no lock.
      text_ += e.text;
      return true;
    case EventKind::Scroll:
      scroll_ += e.position;
      return true;
    case EventKind::KeyDown:
    case EventKind::KeyUp:
    case EventKind::Button:
      return ApplyKey(e);
    default:
      return ApplyPointer(e, now);
  }
}

void Input::BeginFrame() {
  // Unscaled time keeps tap and swipe timing independent of the game's time scale.
  double now = Process::Running() ? Process::Current().clock().unscaledTime() : 0.0;
  ClearFrame();
  // Runs after the clearing and before the drain, so events it injects can apply this frame.
  injector_.Feed(*this, now);
  // Waiting events are set aside here; put back into queue_ at once, they would keep the loop from
  // ending.
  std::deque<Event> later;
  while (!queue_.empty()) {
    Event e = std::move(queue_.front());
    queue_.pop_front();
    // Keep the order of a pointer's (or key's) events: once one waits, the rest of it waits too.
    bool blocked =
        std::any_of(later.begin(), later.end(), [&](const Event& w) { return SameChannel(w, e); });
    if (blocked || !Apply(e, now)) later.push_back(std::move(e));
  }
  queue_ = std::move(later);
}

bool Input::GetMouseButtonDown(int button) const {
  if (button == 0) {
    const Touch* t = FindTouch(0);
    return t && t->phase == TouchPhase::Began;
  }
  return button > 0 && button < 3 && buttonsDown_[button];
}

bool Input::GetMouseButton(int button) const {
  if (button == 0) {
    const Touch* t = FindTouch(0);
    // A finished touch is still in the list this frame but no longer counts as held.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
  }
  return button > 0 && button < 3 && buttonsHeld_[button];
}

bool Input::GetMouseButtonUp(int button) const {
  if (button == 0) {
    const Touch* t = FindTouch(0);
    return t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  }
  return button > 0 && button < 3 && buttonsUp_[button];
}

bool Input::GetKeyDown(std::string_view name) const {
  // An unknown key name reads as not pressed.
  auto k = KeyCodeFromName(name);
  return k && GetKeyDown(*k);
}
bool Input::GetKey(std::string_view name) const {
  auto k = KeyCodeFromName(name);
  return k && GetKey(*k);
}
bool Input::GetKeyUp(std::string_view name) const {
  auto k = KeyCodeFromName(name);
  return k && GetKeyUp(*k);
}

bool Input::anyKeyDown() const {
  // Button 0 needs no test of its own: a press by pointer 0, like any finger's, is found among the
  // touches.
  if (keysDown_.any() || buttonsDown_[1] || buttonsDown_[2]) return true;
  return std::any_of(touches_.begin(), touches_.end(),
                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

float Input::GetAxis(std::string_view axis) const {
  // Either key of a pair gives 1, and opposite directions held together cancel to 0.
  auto held = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  // Follows touch 0 only, so hovering gives 0; a drag of 25 units in the frame gives 2.5.
  if (axis == "Mouse X") return DragDelta(0).x * 0.1f;
  if (axis == "Mouse Y") return DragDelta(0).y * 0.1f;
  if (axis == "Mouse ScrollWheel") return scroll_.y * 0.1f;
  if (axis == "Horizontal")
    return held(KeyCode::RightArrow, KeyCode::D) - held(KeyCode::LeftArrow, KeyCode::A);
  if (axis == "Vertical")
    return held(KeyCode::UpArrow, KeyCode::W) - held(KeyCode::DownArrow, KeyCode::S);
  return 0.0f;
}

bool Input::doubleTapped() const {
  // Third and later taps of a series count as well.
  return std::any_of(taps().begin(), taps().end(),
                     [](const TapGesture& t) { return t.count >= 2; });
}

Vector2 Input::DragDelta(int fingerId) const {
  const Touch* t = FindTouch(fingerId);
  return t ? t->deltaPosition : Vector2::zero();
}

}  // namespace engine
