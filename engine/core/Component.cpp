/*
 * Reads the name through the owner, so renaming the object shows here.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Component::name() const {
  return owner_->name();
}

}  // namespace engine
