#pragma once

// Installs the reward features of the home (the key-chest board, the spin wheel, the free pass,
// the quests, the ad-for-coins panels) into the run: their panels by id and the shell's ports.
class RewardsSetup {
 public:
  static void Register();
};
