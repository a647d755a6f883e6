#pragma once

namespace engine {
class GameObject;
}

// The panel for choosing the battle team (NewChooseTeam): the home asks it to fill itself after
// opening it. The village registers its implementation; the null one leaves the panel as it is.
class ChooseTeamPort {
 public:
  virtual ~ChooseTeamPort() = default;
  // NewChooseTeam.AssignValue(battleType, flag) on the choose-team panel object.
  virtual void AssignValue(engine::GameObject& panel, int battleType, bool flag) = 0;
};

class NullChooseTeamPort final : public ChooseTeamPort {
 public:
  void AssignValue(engine::GameObject&, int, bool) override {}
};
