/*
 * Builds game objects around a transform, looks them up across the loaded scenes and keeps their
 * active state consistent down the hierarchy. Destruction is handed to the owning scene as a mark.
 * SetActive reads the old effective state, drops the kept values below and then walks down,
 * calling component hooks where the effective state really changed.
 */
#include "engine/core/GameObject.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {
  // The transform is linked by hand instead of through Attach, which copies transform_ into the
  // new component and so needs it set already. OnAttached is not called for it.
  auto t = std::make_shared<Transform>();
  transform_ = t.get();
  t->owner_ = this;
  t->transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // The scene detaches objects before it releases them; this only guards against dangling links
  // from an object released some other way.
  if (transform_) {
    transform_->DetachFromParent();
    if (!transform_->children_.empty()) Process::NoteHierarchyChange();
    for (Transform* c : transform_->children_) c->ClearParentLink();
    transform_->children_.clear();
  }
}

void GameObject::setLayer(int l) {
  if (l == layer_) return;
  layer_ = l;
  Process::NoteLayerChange();
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
  // A parent decides the scene, even when another scene is the active one; it must itself belong
  // to a scene.
  Scene& scene = parent ? *parent->gameObject().scene() : Process::Current().scenes().activeScene();
  return scene.CreateGameObject(name, parent);
}

void GameObject::Destroy(GameObject& obj) {
  if (obj.scene_) obj.scene_->MarkForDestroy(obj);
}

void GameObject::Destroy(Component& component) {
  if (dynamic_cast<Transform*>(&component)) {
    spdlog::warn("a transform cannot be destroyed on its own; destroy its object instead");
    return;
  }
  GameObject& owner = component.gameObject();
  if (owner.scene_) owner.scene_->MarkForDestroy(component);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
  if (!Process::Running()) return nullptr;
  for (Scene* s : Process::Current().scenes().loadedScenes()) {
    if (GameObject* g = s->Find(nameOrPath)) return g;
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
  if (!Process::Running()) return nullptr;
  for (Scene* s : Process::Current().scenes().loadedScenes()) {
    for (auto& o : s->objects()) {
      if (!o->pendingDestroy() && o->tag() == tag && o->activeInHierarchy()) return o.get();
    }
  }
  return nullptr;
}

bool GameObject::ComputeActive() const {
  const Transform* parent = transform_ ? transform_->parent() : nullptr;
  // The parent is asked only when this object is itself on, which recurses upwards as far as
  // needed. An object that is off keeps false whatever changes above it.
  activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  activeKnown_ = true;
  return activeInHierarchy_;
}

void GameObject::ForgetActive() {
  if (!activeKnown_) return;
  activeKnown_ = false;
  if (!transform_) return;
  for (Transform* child : transform_->children_) child->gameObject().ForgetActive();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Must be read before the flag changes, since PropagateActive compares the old effective state
  // with the new one.
  bool was = activeInHierarchy();
  activeSelf_ = active;
  ForgetActive();
  PropagateActive(was);
}

void GameObject::PropagateActive(bool wasActive) {
  bool now = activeInHierarchy();
  // Under an inactive parent, switching activeSelf_ on gives false before and false after, so no
  // hook runs.
  if (now == wasActive) return;
  if (pendingDestroy()) {
    // No hooks for what is going, but a live object put under it since still runs or stops.
    NoteRunStatesBelow();
    return;
  }
  // Copies: a hook may add components or children.
  auto comps = components_;
  for (auto& c : comps) {
    if (!c->pendingDestroy()) c->OnActiveChanged(now);
  }
  auto kids = transform_->children();
  for (Transform* child : kids) {
    GameObject& g = child->gameObject();
    // A child that is itself on had the same effective state as its parent, so wasActive holds for
    // it too. One that is off was inactive before and stays so, along with everything below it.
    if (g.activeSelf_) g.PropagateActive(wasActive);
  }
}

void GameObject::NoteRunStatesBelow() {
  for (auto& c : components_)
    if (c->isBehaviour()) static_cast<Behaviour&>(*c).NoteRunState();
  for (Transform* child : transform_->children()) {
    GameObject& g = child->gameObject();
    if (g.activeSelf_) g.NoteRunStatesBelow();
  }
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  // Both links are set before OnAttached, so the hook can already use gameObject() and
  // transform(). The reference stays good if the hook adds components and the vector grows,
  // because the component lives on the heap.
  c->owner_ = this;
  c->transform_ = transform_;
  Component& ref = *c;
  components_.push_back(std::move(c));
  ref.OnAttached();
}

}  // namespace engine
