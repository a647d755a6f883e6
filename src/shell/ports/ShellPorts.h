#pragma once

#include <memory>

#include "src/shell/ports/ChooseTeamPort.h"
#include "src/shell/ports/GameLoaderPort.h"
#include "src/shell/ports/PgBoardPort.h"
#include "src/shell/ports/VipPort.h"

// The subsystems above the shell that the home calls, held by the current run
// (core::ProcessSingleton<ShellPorts>::Get()). Each starts as its null implementation; a later
// subsystem installs its own at start-up with the setter (passing nullptr puts the null one back).
class ShellPorts {
 public:
  ShellPorts();
  static ShellPorts& Current();

  GameLoaderPort& gameLoader() const { return *gameLoader_; }
  PgBoardPort& pgBoard() const { return *pgBoard_; }
  ChooseTeamPort& chooseTeam() const { return *chooseTeam_; }
  VipPort& vip() const { return *vip_; }

  void SetGameLoader(std::shared_ptr<GameLoaderPort> port);
  void SetPgBoard(std::shared_ptr<PgBoardPort> port);
  void SetChooseTeam(std::shared_ptr<ChooseTeamPort> port);
  void SetVip(std::shared_ptr<VipPort> port);

 private:
  std::shared_ptr<GameLoaderPort> gameLoader_;
  std::shared_ptr<PgBoardPort> pgBoard_;
  std::shared_ptr<ChooseTeamPort> chooseTeam_;
  std::shared_ptr<VipPort> vip_;
};
