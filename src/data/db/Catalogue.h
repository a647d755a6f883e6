#pragma once

#include <memory>
#include <vector>

#include "src/core/ProcessSingleton.h"

namespace db {

// A catalogue cache: the process-wide list of models of one game-data table, filled on first use
// and kept until the run ends. Models are held by shared pointer so that a model handed out stays
// valid (and shared) when a caller reorders the list. Reach it through the current process:
//
//   auto& list = db::Catalogue<DBVIPInfo>::Items();   // core::ProcessSingleton<...>::Get()
//   if (list.empty()) { for (auto& row : db::Table<vip_info>::All(DatabaseManager::GameData())) ...
//   }
template <class Model>
struct Catalogue {
  std::vector<std::shared_ptr<Model>> items;

  static std::vector<std::shared_ptr<Model>>& Items() {
    return core::ProcessSingleton<Catalogue>::Get().items;
  }
};

}  // namespace db
