/*
 * Keeps object factories under two independent keys, name and id, and runs the matching one inside
 * a build scope so that the new objects wake together.
 */
#include "engine/scene/ObjectTemplates.h"

#include <spdlog/spdlog.h>

#include "engine/core/Process.h"
#include "engine/scene/SceneManager.h"

namespace engine {

void ObjectTemplates::Register(const std::string& name, Factory factory) {
  // Registering a key again replaces its factory.
  byName_[name] = std::move(factory);
}

void ObjectTemplates::Register(int id, Factory factory) { byId_[id] = std::move(factory); }

namespace {
GameObject* Build(const ObjectTemplates::Factory& factory, Transform* parent) {
  // A parent's own scene takes precedence over the active one.
  Scene& scene = parent && parent->gameObject().scene() ? *parent->gameObject().scene()
                                                        : Process::Current().scenes().activeScene();
  // Held until the factory has returned; deferred Awakes then run before the caller gets the
  // object, or when the outermost build ends if nested.
  Scene::BuildScope scope(scene);
  return &factory(parent);
}
}  // namespace

GameObject* ObjectTemplates::Instantiate(const std::string& name, Transform* parent) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) {
    spdlog::warn("no object template named '{}'", name);
    return nullptr;
  }
  return Build(it->second, parent);
}

GameObject* ObjectTemplates::Instantiate(int id, Transform* parent) const {
  auto it = byId_.find(id);
  if (it == byId_.end()) {
    spdlog::warn("no object template with id {}", id);
    return nullptr;
  }
  return Build(it->second, parent);
}

}  // namespace engine
