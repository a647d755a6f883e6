#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/scene/VertexPath.h"

namespace engine {

// A road's path as a scene component: the vertex path followers read, and a notification when
// it is replaced.
class PathCreator : public Component {
 public:
  using Listener = std::function<void()>;

  const VertexPath& path() const { return path_; }
  // Replaces the path and tells every listener.
  void SetPath(VertexPath path);

  int AddPathUpdated(Listener listener);
  void RemovePathUpdated(int id) { listeners_.erase(id); }

 private:
  VertexPath path_;
  std::map<int, Listener> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
