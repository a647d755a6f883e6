#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a game object relative to its parent, and the hierarchy.
//
// The world position, rotation and scale are kept once computed, until this transform or one above
// it changes (a local value or a parent): a change marks the moved subtree only, and a stale value
// is computed again on its next read, the same way and to the same bits as without the cache.
class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    NoteLocalPosition();
    Moved();
  }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    NoteLocalValues();
    Turned();
  }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) {
    localScale_ = s;
    NoteLocalValues();
    Turned();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& e) {
    localRotation_ = Quaternion::Euler(e);
    NoteLocalValues();
    Turned();
  }

  Vector3 position() const {
    RefreshPosition();
    return worldPosition_;
  }
  void setPosition(const Vector3& p);
  Quaternion rotation() const {
    RefreshTurn();
    return worldRotation_;
  }
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const {
    RefreshTurn();
    return worldScale_;
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  void Translate(const Vector3& delta, bool worldSpace = false);
  void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
  void LookAt(const Vector3& target, const Vector3& up = Vector3::up());

  // Hierarchy. SetParent keeps the world position when worldPositionStays.
  Transform* parent() const { return parent_; }
  // Every transform above this one is a plain container: at the origin (every coordinate +0),
  // unturned and unscaled. Under them a world value is the local one.
  bool underPlainContainers() const { return PastPlain(parent_) == nullptr; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Finds a descendant by a path of names separated by '/', e.g. "Panel/Button".
  Transform* Find(const std::string& path) const;
  Transform* root();
  bool IsChildOf(const Transform& other) const;

  // Changes whenever the world pose may have changed (this transform or one above it moved, or
  // the parent changed): a reader that kept something computed from the pose compares it.
  std::uint64_t worldVersion() const {
    RefreshTurn();
    RefreshPosition();
    return worldVersion_;
  }
  // Changes whenever the chain of parents above this transform changes, or a component that
  // lookups up the chain search for (a rigid body) is added or removed on it.
  std::uint64_t lineageVersion() const { return lineageVersion_; }
  // Marks the lineage of this transform and everything below it as changed.
  void NoteLineageChange();

 private:
  friend class GameObject;
  friend class Scene;
  void DetachFromParent();
  // Marks what a change makes stale. A new local position moves the world positions of the
  // subtree; a new local rotation or scale turns (or scales) the subtree, and moves the world
  // positions below this transform, not its own. Each flag once set is set on every descendant
  // too, so the walks stop at a transform that has it already.
  void Moved() {
    if (!positionStale_) MarkPositionStale();
  }
  void Turned() {
    if (!turnStale_) MarkTurnStale();
  }
  void MarkPositionStale();
  void MarkTurnStale();
  // Marks the children's positions stale, unless they all are already (childrenMoved_).
  void MarkChildrenMoved();
  // Marks what a move makes stale below this transform and keeps `world` as its known position.
  void PlaceAt(const Vector3& world);
  // Keep localIdentity_ up to date after a local value was written: any of them, or the position
  // alone.
  void NoteLocalValues();
  void NoteLocalPosition() { localIdentity_ = plainTurn_ && AtOrigin(localPosition_); }
  // The first of t and the transforms above it that is not a plain container, or none.
  static const Transform* PastPlain(const Transform* t) {
    while (t && t->localIdentity_) t = t->parent_;
    return t;
  }
  static bool AtOrigin(const Vector3& p) {
    return std::bit_cast<std::uint32_t>(p.x) == 0 && std::bit_cast<std::uint32_t>(p.y) == 0 &&
           std::bit_cast<std::uint32_t>(p.z) == 0;
  }
  void MarkAllStale();
  void ClearParentLink();
  // Each value is computed again only when read. A position needs the parent's values all fresh,
  // a rotation or scale only the parent's rotation and scale.
  void RefreshTurn() const {
    if (turnStale_) RecomputeTurn();
  }
  void RefreshPosition() const {
    if (positionStale_) RecomputePosition();
  }
  void RecomputeTurn() const;
  void RecomputePosition() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;       // cleared when the parent dies (children die with it)
  std::vector<Transform*> children_;  // each child removes itself when it dies
  // World values as last computed: the position valid while not positionStale_, rotation and
  // scale while not turnStale_.
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_ = Vector3::one();
  mutable bool positionStale_ = true;
  mutable bool turnStale_ = true;
  // Every child's position (childrenMoved_), or rotation and scale (childrenTurned_), is stale:
  // set by a walk that marked them all, cleared when a child's value is computed or set or a child
  // is added. A moved parent whose children nobody read since then skips the walk over them.
  mutable bool childrenMoved_ = false;
  mutable bool childrenTurned_ = false;
  // The local values leave a point where it is: no offset (every coordinate +0), no turn, unit
  // scale. TransformPoint then skips the arithmetic, whose result it knows (see there).
  bool localIdentity_ = true;
  bool plainTurn_ = true;  // no local turn and unit local scale
  std::uint64_t worldVersion_ = 1;
  std::uint64_t lineageVersion_ = 1;
};

}  // namespace engine
