#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, turned with the object and scaled per axis.
class BoxCollider : public Collider {
 public:
  Vector3 size() const { return size_; }
  void setSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
  }
  Shape WorldShape() const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
