/*
 * Turns each frame's touches and wheel movement into handler calls on UI or world objects. A press
 * records which objects take the press, click and drag; later moves and the release act on that
 * record, kept by finger id, rather than searching again. Targets are held as handles across
 * handler calls, because a handler may destroy them, and raw pointers in the event data are
 * refreshed from those handles at several steps. Presses that miss the UI are also reported
 * through onWorldPointer.
 */
#include "engine/ui/EventSystem.h"

#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Process.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiTree.h"

namespace engine {

EventSystem::EventSystem() {
  // Without a process nothing is registered, and the null loop_ tells the destructor that there is
  // nothing to remove.
  if (!engine::Process::Running()) return;
  auto& process = engine::Process::Current();
  process.Get<Input>();  // Input's frame step must run first
  loop_ = &process.loop();
  systemId_ = loop_->AddSystem(FramePhase::Input, [this] { ProcessFrame(); });
}

EventSystem::~EventSystem() {
  if (loop_) loop_->RemoveSystem(systemId_);
}

void EventSystem::ProcessFrame() {
  Input& input = engine::Process::Current().Get<Input>();
  bool scrolled = !(input.mouseScrollDelta() == Vector2::zero());
  // Pointers still on record keep the frame going even without touches, so that the cleanup at the
  // end can drop them.
  if (input.touches().empty() && pointers_.empty() && !scrolled) return;
  if (scrolled) Scroll(input.mousePosition2D(), input.mouseScrollDelta());
  // Copy: handlers may inject more input, which only lands next frame anyway.
  std::vector<Touch> touches = input.touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began:
        Press(t.fingerId, t.position, t.tapCount);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        Move(t.fingerId, t.position, t.deltaPosition);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        Release(t.fingerId, t.position, t.phase == TouchPhase::Canceled);
        break;
    }
  }
  // Pointers whose touch vanished without an end (input released everything).
  std::erase_if(pointers_, [&input](const auto& kv) { return !input.FindTouch(kv.first); });
}

// The UI always wins over the world. With no element hit and no raycaster set, the handle is empty
// but world is still true, so the pointer counts as a world pointer without a target.
Handle<GameObject> EventSystem::HitAt(Vector2 pos, bool* world) const {
  // A fresh snapshot for each raycast: a handler run before may have changed the UI.
  UiTree tree = UiTree::Build();
  if (const UiElement* e = tree.Raycast(pos)) {
    *world = false;
    return e->object->handle();
  }
  *world = true;
  GameObject* target = worldRaycaster_ ? worldRaycaster_(pos) : nullptr;
  return target ? target->handle() : Handle<GameObject>();
}

void EventSystem::Emit(WorldPointerEvent::Kind kind, const PointerState& s, Vector2 delta) {
  WorldPointerEvent e;
  e.kind = kind;
  e.pointerId = s.data.pointerId;
  e.position = s.data.position;
  e.delta = delta;
  e.pressPosition = s.data.pressPosition;
  e.pressTime = s.data.pressTime;
  // During a drag this is still the object found at the press, since Move does not cast again.
  e.target = s.data.pointerCurrentRaycast;
  onWorldPointer.Invoke(e);
}

void EventSystem::Press(int id, Vector2 pos, int tapCount) {
  PointerState& s = pointers_[id];
  // Clears whatever an earlier press with the same finger id left behind.
  s = PointerState{};
  s.data.pointerId = id;
  s.data.position = s.data.pressPosition = pos;
  s.data.clickCount = tapCount;
  s.data.pressTime = engine::Process::Current().clock().unscaledTime();
  // Kept as a handle: a handler may destroy things (or load a scene at once, in tests).
  Handle<GameObject> hit = HitAt(pos, &s.world);
  s.data.pointerCurrentRaycast = hit.get();

  // Selection follows the press: an input field keeps focus only while it is pressed on.
  SetSelectedGameObject(ExecuteEvents::GetEventHandler<ISelectHandler>(hit.get()));

  GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(s.data); });
  // Taken before the next lookup and resolved again after it, so that the press target is not
  // carried as a raw pointer.
  Handle<GameObject> pressHandle = press ? press->handle() : Handle<GameObject>();
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
  press = pressHandle.get();
  // When nothing handles the down, the click handler stands in as the pressed object, so it can
  // still get the up call.
  if (!press) press = click;
  s.press = press ? press->handle() : Handle<GameObject>();
  s.click = click ? click->handle() : Handle<GameObject>();
  s.data.pointerPress = press;
  if (GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.get())) {
    s.drag = drag->handle();
    s.data.pointerDrag = drag;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(s.data); });
  }
  // The down and drag handlers may have destroyed the hit object, so the pointer is read from the
  // handle again before it is reported.
  s.data.pointerCurrentRaycast = hit.get();
  if (s.world) Emit(WorldPointerEvent::Kind::Down, s);
}

void EventSystem::Move(int id, Vector2 pos, Vector2 delta) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerState& s = it->second;
  s.data.position = pos;
  s.data.delta = delta;
  // Once set, this stays set even if the pointer returns to its start. With the default threshold
  // of 10, going from 100, 100 to 106, 108 is a distance of exactly 10 and counts.
  if (Vector2::Distance(pos, s.data.pressPosition) >= dragThreshold_) s.moved = true;
  GameObject* drag = s.drag.get();
  // A drag begins only in a frame with movement. Handlers that clear useDragThreshold get it on
  // the first movement, however small.
  if (drag && !s.data.dragging && (s.moved || !s.data.useDragThreshold) &&
      !(delta == Vector2::zero())) {
    s.data.dragging = true;
    ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                              [&](IBeginDragHandler& h) { h.OnBeginDrag(s.data); });
    // Dragging something else than what was pressed ends the press without a click.
    GameObject* press = s.press.get();
    if (press && press != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(
          press, [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
      s.press.reset();
      s.data.pointerPress = nullptr;
    }
    // Applies even when the pressed object is the one dragged, so a drag never ends in a click on
    // it.
    s.data.eligibleForClick = false;
  }
  // The frame that begins a drag also delivers its first OnDrag, so that movement is not lost.
  if (s.data.dragging && drag && !(delta == Vector2::zero()))
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(s.data); });
  // World drags are reported from the first movement, without waiting for the threshold.
  if (s.world && !(delta == Vector2::zero())) Emit(WorldPointerEvent::Kind::Drag, s, delta);
}

void EventSystem::Release(int id, Vector2 pos, bool canceled) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // Plays the last stretch of movement first, so a quick swipe that ends in this frame can still
  // begin its drag and lose its click.
  Move(id, pos, it->second.data.position == pos ? Vector2::zero() : pos - it->second.data.position);
  // The state is copied and its entry erased before the calls below, which then work on the copy
  // alone.
  PointerState s = it->second;
  pointers_.erase(it);
  bool overWorld = false;
  Handle<GameObject> hit = HitAt(pos, &overWorld);
  s.data.pointerCurrentRaycast = hit.get();

  if (GameObject* press = s.press.get())
    ExecuteEvents::Execute<IPointerUpHandler>(press,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(s.data); });
  // The click needs the release to lead to the same handler as the press: pressing a button's
  // label and releasing on its background both lead to the button. A canceled touch still gets its
  // up and end-drag calls, but no click or drop.
  GameObject* click = s.click.get();
  if (!canceled && click && s.data.eligibleForClick &&
      ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get()) == click)
    ExecuteEvents::Execute<IPointerClickHandler>(
        click, [&](IPointerClickHandler& h) { h.OnPointerClick(s.data); });
  if (s.data.dragging) {
    if (!canceled)
      ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.get(),
                                                    [&](IDropHandler& h) { h.OnDrop(s.data); });
    // The end of the drag comes after the drop, so the drop target is told first.
    if (GameObject* drag = s.drag.get())
      ExecuteEvents::Execute<IEndDragHandler>(drag,
                                              [&](IEndDragHandler& h) { h.OnEndDrag(s.data); });
  }
  if (s.world) {
    s.data.pointerCurrentRaycast = hit.get();
    Emit(WorldPointerEvent::Kind::Up, s);
    // A world click needs the release over the world too, and a pointer that never passed the
    // threshold. Its target is what lies under the release, which may differ from the object
    // pressed.
    if (!canceled && overWorld && !s.moved) Emit(WorldPointerEvent::Kind::Click, s);
  }
}

void EventSystem::Scroll(Vector2 pos, Vector2 wheel) {
  UiTree tree = UiTree::Build();
  const UiElement* e = tree.Raycast(pos);
  // The wheel does not fall through to the world: with no UI element below, the movement is
  // ignored here.
  if (!e) return;
  PointerEventData data;
  data.position = pos;
  data.delta = wheel;
  data.pointerCurrentRaycast = e->object;
  ExecuteEvents::ExecuteHierarchy<IScrollHandler>(e->object,
                                                  [&](IScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
  GameObject* old = selected_.get();
  if (old == obj) return;
  // Stored before the handlers run, so a deselect handler that asks for the selection already sees
  // the new one.
  selected_ = obj ? obj->handle() : Handle<GameObject>();
  if (old)
    ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  if (obj) ExecuteEvents::Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
}

GameObject* EventSystem::RaycastUi(Vector2 screenPoint) const {
  UiTree tree = UiTree::Build();
  const UiElement* e = tree.Raycast(screenPoint);
  return e ? e->object : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  if (!engine::Process::Running()) return false;
  Input& input = engine::Process::Current().Get<Input>();
  Vector2 pos = input.mousePosition2D();
  // Negative ids use the mouse position. A finger id without a current touch is over nothing, and
  // objects hit in the world do not count.
  if (pointerId >= 0) {
    const Touch* t = input.FindTouch(pointerId);
    if (!t) return false;
    pos = t->position;
  }
  return RaycastUi(pos) != nullptr;
}

}  // namespace engine
