#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Components live exactly as long as their object (or until
// they are destroyed on their own).
class Component : public Object {
 public:
  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const { return *transform_; }
  const std::string& name() const;
  // True for a Behaviour (what a dynamic_cast to it would tell, without the cast).
  bool isBehaviour() const { return isBehaviour_; }

  // A weak handle to this component.
  template <class T = Component>
  Handle<T> handle() {
    return Handle<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
  }

 protected:
  friend class GameObject;
  friend class Scene;
  // Called right after the component is attached; before Awake.
  virtual void OnAttached() {}
  // Called when the owning object becomes active/inactive in the hierarchy (for engine components
  // such as colliders and UI elements that register with a system).
  virtual void OnActiveChanged(bool activeInHierarchy) {}
  // Called once when the component is destroyed (object destroy or component destroy).
  virtual void OnComponentDestroyed() {}

  bool isBehaviour_ = false;  // set by Behaviour's constructor

 private:
  GameObject* owner_ = nullptr;     // the owner outlives its components
  Transform* transform_ = nullptr;  // the owner's, kept at hand (it never changes)
};

}  // namespace engine
