#pragma once

// What the shell reads and asks of the VIP feature (VIPStatus): the player's VIP level and the VIP
// button of the home. The shop registers its implementation; the null one is level 0 with no
// button.
class VipPort {
 public:
  virtual ~VipPort() = default;
  virtual int GetVIPLevel() const = 0;
  // The extra coins a VIP level adds to a Brawl or Sniper reward of `amount`.
  virtual int GetBrewlReward(int amount) const = 0;
  virtual int GetSnipeReward(int amount) const = 0;
  virtual void ShowVIPButton() = 0;
  virtual void HideVIPButton() = 0;
};

class NullVipPort final : public VipPort {
 public:
  int GetVIPLevel() const override { return 0; }
  int GetBrewlReward(int) const override { return 0; }
  int GetSnipeReward(int) const override { return 0; }
  void ShowVIPButton() override {}
  void HideVIPButton() override {}
};
