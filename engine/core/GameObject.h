#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A thing in a scene: a name, tag, layer, active flag, a transform and the components it owns.
// Create objects through Scene::CreateGameObject or GameObject::Create (the active scene).
class GameObject : public Object {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject() override;

  // A new object in the active scene (under parent when given).
  static GameObject& Create(const std::string& name, Transform* parent = nullptr);
  // Marks obj (and its children) for destruction at the end of the frame.
  static void Destroy(GameObject& obj);
  static void Destroy(Component& component);
  // Finds an active object of the loaded scenes by name (or by "a/b" path from a root).
  static GameObject* Find(const std::string& nameOrPath);
  static GameObject* FindWithTag(const std::string& tag);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l);  // counted by Process::layerChanges()

  bool activeSelf() const { return activeSelf_; }
  // Kept once computed, until this object or one above it is set active or inactive or changes
  // parent.
  bool activeInHierarchy() const { return activeKnown_ ? activeInHierarchy_ : ComputeActive(); }
  void SetActive(bool active);

  Transform& transform() { return *transform_; }
  const Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }

  template <class T = GameObject>
  Handle<T> handle() {
    return Handle<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
  }

  // Adds a component; for a behaviour on an active object Awake and OnEnable run at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    if constexpr (std::is_base_of_v<Behaviour, T>)
      static_cast<Behaviour&>(ref).hooks_ = Behaviour::HooksOf<T>();
    Attach(std::move(c));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->pendingDestroy())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->pendingDestroy())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy())
      if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->children())
      if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->parent())
      if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::shared_ptr<Component> c);
  void PropagateActive(bool wasActive);
  // Brings the pass lists up to date for the behaviours of this object and of the active ones
  // below it.
  void NoteRunStatesBelow();
  bool ComputeActive() const;
  // Forgets the kept activeInHierarchy of this object and of everything below it. An object's
  // value is only ever computed after its parent's, so below an object without one there is none
  // either and the walk stops there.
  void ForgetActive();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* c : GetComponents<T>()) out.push_back(c);
    for (Transform* child : transform_->children())
      child->gameObject().CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  mutable bool activeKnown_ = false;
  mutable bool activeInHierarchy_ = false;
  Scene* scene_;  // the scene holding this object; updated when the object moves scenes
  Transform* transform_ = nullptr;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
