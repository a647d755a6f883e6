#pragma once

#include <memory>

namespace engine {

// A weak reference to an engine object (game object or component). It reads as absent once the
// object has been destroyed, through every copy that was kept: `if (handle)` is the liveness test.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  explicit Handle(std::weak_ptr<T> p) : ptr_(std::move(p)), raw_(ptr_.lock().get()) {}
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.weak()), raw_(other.raw()) {}

  // The engine frees objects only on its own thread, between frames: while the owner lives, the
  // pointer taken when the handle was made is the object, so a liveness read needs no lock.
  T* get() const {
    if (!raw_ || ptr_.expired() || raw_->destroyed()) return nullptr;
    return raw_;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Handle& o) const {
    return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_);
  }
  const std::weak_ptr<T>& weak() const { return ptr_; }
  // The object's address as taken when the handle was made, whether or not it still lives.
  T* raw() const { return raw_; }
  void reset() {
    ptr_.reset();
    raw_ = nullptr;
  }

 private:
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;
};

}  // namespace engine
