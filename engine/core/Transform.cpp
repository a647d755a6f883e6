#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Process.h"

namespace engine {

namespace {
bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What the turn, scale and offset of a transform with identity local values (localIdentity_) make
// of a finite point, either way, to the bit: the turn by a quaternion without a vector part adds
// only zeros, and the scale by one and the +0 offset leave every coordinate as it was, but a -0
// comes out as +0. Containers at the origin (the arena's root, the prey's holder) cost nothing so.
Vector3 PlusZero(const Vector3& v) {
  return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f};
}
}  // namespace

void Transform::RecomputeTurn() const {
  if (parent_) {
    parent_->RefreshTurn();
    worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
    worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
  } else {
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  turnStale_ = false;
  if (parent_) parent_->childrenTurned_ = false;
}

void Transform::RecomputePosition() const {
  if (parent_) {
    parent_->RefreshTurn();
    parent_->RefreshPosition();
    worldPosition_ = parent_->TransformPoint(localPosition_);
  } else {
    worldPosition_ = localPosition_;
  }
  positionStale_ = false;
  if (parent_) parent_->childrenMoved_ = false;
}

void Transform::MarkPositionStale() {
  if (!turnStale_) ++worldVersion_;  // else counted when the turn was marked
  positionStale_ = true;
  MarkChildrenMoved();
}

void Transform::MarkChildrenMoved() {
  if (childrenMoved_) return;  // nothing below was read since the last mark
  for (Transform* c : children_)
    if (!c->positionStale_) c->MarkPositionStale();
  childrenMoved_ = true;
}

void Transform::MarkTurnStale() {
  if (!positionStale_) ++worldVersion_;
  turnStale_ = true;
  if (!childrenTurned_) {
    for (Transform* c : children_)
      if (!c->turnStale_) c->MarkTurnStale();
    childrenTurned_ = true;
  }
  MarkChildrenMoved();
}

void Transform::MarkAllStale() {
  if (!positionStale_) MarkPositionStale();
  if (!turnStale_) MarkTurnStale();
}

void Transform::NoteLocalValues() {
  plainTurn_ = localRotation_.x == 0 && localRotation_.y == 0 && localRotation_.z == 0 &&
               localRotation_.w == 1 && localScale_.x == 1 && localScale_.y == 1 &&
               localScale_.z == 1;
  NoteLocalPosition();
}

void Transform::NoteLineageChange() {
  ++lineageVersion_;
  for (Transform* c : children_) c->NoteLineageChange();
}

void Transform::ClearParentLink() {
  parent_ = nullptr;
  gameObject().ForgetActive();
  MarkAllStale();
  NoteLineageChange();
}

void Transform::setPosition(const Vector3& p) {
  if (PastPlain(parent_) || (parent_ && !Finite(p))) {
    localPosition_ = parent_->InverseTransformPoint(p);
    NoteLocalPosition();
    Moved();
    return;
  }
  // At the top, or under plain containers only (as the inverse gives it there): the world position
  // is the local one, which is what a later read would compute, to the bit.
  if (parent_) {
    // Fresh above a fresh value, so that a move or turn of a container marks this one.
    parent_->RefreshTurn();
    parent_->RefreshPosition();
    localPosition_ = PlusZero(p);
  } else {
    localPosition_ = p;
  }
  NoteLocalPosition();
  PlaceAt(localPosition_);
}

void Transform::PlaceAt(const Vector3& world) {
  if (!positionStale_) {
    if (!turnStale_) ++worldVersion_;  // else counted when the turn was marked
    MarkChildrenMoved();
  }  // else everything below is stale already
  worldPosition_ = world;
  positionStale_ = false;
  if (parent_) parent_->childrenMoved_ = false;
}

void Transform::setRotation(const Quaternion& q) {
  localRotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  NoteLocalValues();
  Turned();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  // The origin (a collider's usual centre) lands on the kept world position.
  if (local.x == 0 && local.y == 0 && local.z == 0) return position();
  if (localIdentity_ && Finite(local)) {
    // Every plain container above passes the point on as it comes (a finite point without a -0,
    // and not the origin, as the local point is not): the first other transform takes it.
    const Vector3 p = PlusZero(local);
    const Transform* at = PastPlain(parent_);
    return at ? at->TransformPoint(p) : p;
  }
  const Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  if (localIdentity_) {
    // This plain container and those right above it only make a -0 a +0 in a finite point: what
    // lies above them sets it.
    const Transform* above = PastPlain(parent_);
    const Vector3 p = above ? above->InverseTransformPoint(world) : world;
    if (Finite(p)) return PlusZero(p);
  }
  Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p = localRotation_.inverse() * (p - localPosition_);
  // A division by one gives its dividend back: skipped at unit scale.
  if (localScale_.x == 1 && localScale_.y == 1 && localScale_.z == 1) return p;
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z)};
}

void Transform::Translate(const Vector3& delta, bool worldSpace) {
  if (worldSpace)
    setPosition(position() + delta);
  else
    setPosition(position() + rotation() * delta);
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
  Quaternion r = Quaternion::Euler(eulerDegrees);
  if (worldSpace)
    setRotation(r * rotation());
  else
    setLocalRotation(localRotation_ * r);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
  Vector3 dir = target - position();
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::LookRotation(dir, up));
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  ClearParentLink();
  Process::NoteHierarchyChange();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) return;  // no cycles
  bool wasActive = gameObject().activeInHierarchy();
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  DetachFromParent();
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(this);
    gameObject().ForgetActive();
    // Under a parent whose values are stale this subtree must be stale too.
    positionStale_ = turnStale_ = false;
    newParent->childrenMoved_ = newParent->childrenTurned_ = false;
    MarkAllStale();
    NoteLineageChange();
    Process::NoteHierarchyChange();
  }
  if (worldPositionStays) {
    setPosition(worldPos);
    setRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
    setLocalScale(
        {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  gameObject().PropagateActive(wasActive);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_) {
      if (!c->gameObject().pendingDestroy() && c->gameObject().name() == part) {
        next = c;
        break;
      }
    }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace engine
