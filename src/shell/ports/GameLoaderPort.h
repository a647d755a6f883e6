#pragma once

// What the home scene reads of the start-up overlay (Tovrik.GameLoader): whether its first loading
// of this run has completed. The service layer registers its overlay through ShellPorts; until then
// the null overlay answers "not completed", so the home start treats every start as the first one.
class GameLoaderPort {
 public:
  virtual ~GameLoaderPort() = default;
  // False until the overlay's first loading of the run has completed, then true for the run.
  virtual bool loadCompleted() const = 0;
};

class NullGameLoaderPort final : public GameLoaderPort {
 public:
  bool loadCompleted() const override { return false; }
};
