#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of game objects and components: a name, an instance id and the destroyed flag that handles
// read. Destroy() marks the object; the scene releases it at the end of the frame.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::int64_t GetInstanceID() const { return id_; }
  // True once the object has really been destroyed (after the end of the frame of its Destroy call).
  bool destroyed() const { return destroyed_; }
  // True from the Destroy call on.
  bool pendingDestroy() const { return pendingDestroy_; }

 protected:
  friend class Scene;
  friend class GameObject;
  void MarkPendingDestroy() { pendingDestroy_ = true; }
  void MarkDestroyed() { destroyed_ = true; }

 private:
  std::int64_t id_;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
