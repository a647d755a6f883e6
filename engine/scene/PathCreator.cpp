#include "engine/scene/PathCreator.h"

#include <vector>

namespace engine {

void PathCreator::SetPath(VertexPath path) {
  path_ = std::move(path);
  // A listener may unsubscribe while being told.
  std::vector<Listener> listeners;
  for (auto& [id, l] : listeners_) listeners.push_back(l);
  for (auto& l : listeners) l();
}

int PathCreator::AddPathUpdated(Listener listener) {
  const int id = nextId_++;
  listeners_[id] = std::move(listener);
  return id;
}

}  // namespace engine
