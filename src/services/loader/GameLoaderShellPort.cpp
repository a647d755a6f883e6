/*
 * Answers through a static call, so no overlay object has to exist.
 */
#include "src/services/loader/GameLoaderShellPort.h"

#include "src/services/loader/GameLoader.h"

namespace Tovrik {

bool GameLoaderShellPort::loadCompleted() const {
  return GameLoader::loadCompleted();
}

}  // namespace Tovrik
