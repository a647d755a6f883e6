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
  explicit Handle(std::weak_ptr<T> p) : ptr_(std::move(p)) {}
  template <class U>
  Handle(const Handle<U>& other) : ptr_(other.weak()) {}

  T* get() const {
    auto locked = ptr_.lock();
    if (!locked || locked->destroyed()) return nullptr;
    return locked.get();
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Handle& o) const { return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_); }
  const std::weak_ptr<T>& weak() const { return ptr_; }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
