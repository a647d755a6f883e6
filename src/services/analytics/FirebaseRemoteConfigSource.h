#pragma once

#include "src/core/RemoteConfigSource.h"

namespace Tovrik {

// TagManager's view of the remote configuration: ready once the analytics facade is on, and every
// key read as the service holds it (the activated remote value, else the registered default). A
// text that reads as a number answers GetNumber too, as the service's values do; a value that does
// not read as the asked type answers none, so TagManager falls back to its default.
class FirebaseRemoteConfigSource final : public RemoteConfigSource {
 public:
  bool IsReady() const override;
  bool HasKey(const std::string& key) const override;
  std::optional<std::string> GetString(const std::string& key) const override;
  std::optional<double> GetNumber(const std::string& key) const override;
  std::optional<bool> GetBool(const std::string& key) const override;
};

}  // namespace Tovrik
