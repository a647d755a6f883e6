#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

// Object templates: factories registered by name (and optionally by a numeric id) that build an
// object under a parent. This is how panels, creature models and effects are instantiated.
class ObjectTemplates {
 public:
  using Factory = std::function<GameObject&(Transform* parent)>;

  void Register(const std::string& name, Factory factory);
  void Register(int id, Factory factory);
  bool Has(const std::string& name) const { return byName_.count(name) > 0; }
  bool Has(int id) const { return byId_.count(id) > 0; }
  // Builds the template in the active scene; nullptr (and one log line) when it is unknown.
  GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) const;
  GameObject* Instantiate(int id, Transform* parent = nullptr) const;

 private:
  std::map<std::string, Factory> byName_;
  std::map<int, Factory> byId_;
};

}  // namespace engine
