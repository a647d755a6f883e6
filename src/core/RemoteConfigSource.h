#pragma once

#include <memory>
#include <optional>
#include <string>

// What TagManager needs of the remote-configuration service: whether it is ready, and the value of
// a key. The service layer implements it and registers its implementation at start-up
// (TagManager::SetRemoteConfigSource); until then the null source answers "not ready", so every
// getter returns its built-in default.
//
// A getter answers none when the key has no value or the value cannot be read as that type (for
// example GetNumber of the text "abc"). GetString of a numeric or boolean value may answer its
// text.
class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;
  virtual bool IsReady() const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual std::optional<std::string> GetString(const std::string& key) const = 0;
  virtual std::optional<double> GetNumber(const std::string& key) const = 0;
  virtual std::optional<bool> GetBool(const std::string& key) const = 0;
};

// The source used while no service is registered: never ready, no values.
class NullRemoteConfigSource final : public RemoteConfigSource {
 public:
  bool IsReady() const override { return false; }
  bool HasKey(const std::string&) const override { return false; }
  std::optional<std::string> GetString(const std::string&) const override { return std::nullopt; }
  std::optional<double> GetNumber(const std::string&) const override { return std::nullopt; }
  std::optional<bool> GetBool(const std::string&) const override { return std::nullopt; }
};
