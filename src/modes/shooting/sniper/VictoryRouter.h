#pragma once

namespace Longsight {

// What follows the kill that wins a Sniper mission: the scope HUD goes at once; 5.5 s later (the
// length of the lookout's victory cinematic) the HUD and the resource bar go, the day look comes
// back, the victory panel chosen by remote configuration opens (the key-chest board over it when
// the player holds enough board keys) and the stage is cleared. Run by the scene's hub, so that it
// outlives the winning target.
class VictoryRouter {
 public:
  static void Begin();
};

}  // namespace Longsight
