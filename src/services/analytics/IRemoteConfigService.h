#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tovrik {

// A remote-configuration value as the service holds it: an integer, a number, a switch or a text.
using RemoteValue = std::variant<std::int64_t, double, bool, std::string>;

// How a fetch of the remote values ended.
enum class FetchStatus { Completed, Faulted, Canceled };

// What the game needs of a remote-configuration service: built-in defaults, a fetch of the
// remote values and their activation, and the value of a key (the activated remote value, else
// the default). A real SDK adapter implements it; the local stand-in (LocalRemoteConfig) reads a
// JSON file. Every callback arrives on the engine's main thread.
class IRemoteConfigService {
 public:
  virtual ~IRemoteConfigService() = default;

  virtual void SetDefaults(std::vector<std::pair<std::string, RemoteValue>> defaults) = 0;
  // Asks for the remote values; a cache expiration of 0 always asks the server.
  virtual void Fetch(int cacheExpirationSeconds, std::function<void(FetchStatus)> done) = 0;
  // Makes the last fetched values the active ones; `done` (when given) gets whether they changed.
  virtual void Activate(std::function<void(bool)> done = {}) = 0;
  virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;
};

}  // namespace Tovrik
