/*
 * Holds one port per subsystem for the run. The constructor fills each slot with a null
 * implementation and the setters pass through OrNull, so no slot is ever empty and the getters
 * dereference without a check.
 */
#include "src/shell/ports/ShellPorts.h"

#include "src/core/ProcessSingleton.h"

namespace {
// Null cannot be deduced from the argument, so callers name both types.
template <class Port, class Null>
std::shared_ptr<Port> OrNull(std::shared_ptr<Port> port) {
  if (port) return port;
  return std::make_shared<Null>();
}
}  // namespace

ShellPorts::ShellPorts()
    : gameLoader_(std::make_shared<NullGameLoaderPort>()),
      pgBoard_(std::make_shared<NullPgBoardPort>()),
      chooseTeam_(std::make_shared<NullChooseTeamPort>()),
      vip_(std::make_shared<NullVipPort>()) {}

ShellPorts& ShellPorts::Current() {
  return core::ProcessSingleton<ShellPorts>::Get();
}

// As with the other setters, a reference fetched earlier may dangle once its port is replaced.
void ShellPorts::SetGameLoader(std::shared_ptr<GameLoaderPort> port) {
  gameLoader_ = OrNull<GameLoaderPort, NullGameLoaderPort>(std::move(port));
}
void ShellPorts::SetPgBoard(std::shared_ptr<PgBoardPort> port) {
  pgBoard_ = OrNull<PgBoardPort, NullPgBoardPort>(std::move(port));
}
void ShellPorts::SetChooseTeam(std::shared_ptr<ChooseTeamPort> port) {
  chooseTeam_ = OrNull<ChooseTeamPort, NullChooseTeamPort>(std::move(port));
}
void ShellPorts::SetVip(std::shared_ptr<VipPort> port) {
  vip_ = OrNull<VipPort, NullVipPort>(std::move(port));
}
