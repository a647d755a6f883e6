#pragma once

#include <functional>
#include <map>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/WorldPointerEvent.h"

namespace engine {

class FrameLoop;
class GameObject;

// Routes the pointers of each frame (a process singleton, run in FramePhase::Input right after
// Input): a press goes to the topmost UI element that takes the pointer (highest canvas sorting
// order, then the last drawn), and its down, up, click and drag events to the nearest enabled
// handler up the hierarchy from there. A drag that starts on another handler than the press cancels
// the press's click (dragging a scroll view over its buttons). Where no UI element is under the
// press, the pointer falls through to the world: the world raycaster (if set) picks the object
// whose handlers get the events, and onWorldPointer is told.
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Processes this frame's touches; called by the frame loop.
  void ProcessFrame();

  // Movement in screen units before a press becomes a drag.
  float pixelDragThreshold() const { return dragThreshold_; }
  void setPixelDragThreshold(float t) { dragThreshold_ = t; }

  // The world behind the UI: what object is under a screen point (camera ray + physics ray cast).
  using WorldRaycaster = std::function<GameObject*(Vector2 screenPoint)>;
  void SetWorldRaycaster(WorldRaycaster fn) { worldRaycaster_ = std::move(fn); }
  UiEvent<const WorldPointerEvent&> onWorldPointer;

  // Whether a UI element that takes the pointer is under the pointer (id -1: the mouse/touch 0
  // position, pressed or not).
  bool IsPointerOverGameObject(int pointerId = -1) const;
  // The topmost UI object that takes the pointer at a screen point, or null.
  GameObject* RaycastUi(Vector2 screenPoint) const;

  // Selection (input fields take typed text while selected).
  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void SetSelectedGameObject(GameObject* obj);

 private:
  struct PointerState {
    PointerEventData data;
    Handle<GameObject> press;  // took the down (or would take the click)
    Handle<GameObject> click;  // the click handler found at the press
    Handle<GameObject> drag;
    bool world = false;  // the press fell through to the world
    bool moved = false;  // left the drag threshold at some point
  };
  void Press(int id, Vector2 pos, int tapCount);
  void Move(int id, Vector2 pos, Vector2 delta);
  void Release(int id, Vector2 pos, bool canceled);
  void Scroll(Vector2 pos, Vector2 wheel);
  Handle<GameObject> HitAt(Vector2 pos, bool* world) const;
  void Emit(WorldPointerEvent::Kind kind, const PointerState& s, Vector2 delta = {});

  FrameLoop* loop_ = nullptr;
  int systemId_ = 0;
  float dragThreshold_ = 10.0f;
  WorldRaycaster worldRaycaster_;
  std::map<int, PointerState> pointers_;
  Handle<GameObject> selected_;
};

}  // namespace engine
