#pragma once

namespace Tidebrawl {

// The Brawl screens of the home scene, registered for a run: the arena start panel (panel 101),
// the map chooser (50), the round HUD (102) with its live leaderboard (103), the creature-unlock
// reward panel (120); and the reward panels' ad port over the ad services. Call once per run,
// after the arena's own registration or before it (a later registration of an id wins over the
// arena's placeholder HUD either way).
class BrawlScreens {
 public:
  static void Register();
};

// Stable tap paths (object names from the scene root) on the main road:
//   start panel  AnimationCanvas/StartPanel/PlayButton (also BuyProductButton, QuestButton,
//                BattleButton, InAppButton, PackChestButton)
//   map chooser  GameCanvas/PanelLandLayout/Maps/Map1/buttonLandLayout .. Map10, .../btnCross
//   round HUD    GameCanvas/GamePanel/TimeCounter/txtTimeCounter, .../KilledScore/txtKilledScore,
//                LeaderBoardCanvas/GameLeaderBoard/Row0..Row4/{txtPlayerIndex,txtPlayerScore,
//                Background/txtPlayerName}
//   result       GameCanvas/PanelGameOver/SpinMeter/WatchAdButton, .../SpinMeter/NextButton
//                (remote "SpinMeterEnabled" 1, the default), .../A/X2Button and
//                .../A/NoThanksButton (meter off), .../B/X2Button and .../B/NextButton (remote
//                "endPanelUItype" 1), .../A/UnlockRewardButton (A/B bucket B), texts txtTitle,
//                txtTotalReward, ScoreBar/txtCoinsValue, Rank1..Rank5/{txtRankTitle,txtName,
//                ScoreBar/txtCoin}, MapProgression, .../B/UnlockRewardButton (bucket B, layout B)
//   unlock panel GameCanvas/GetProductPanel/{AdButton,ClaimButton,LoseItButton,
//                NoThanksButton}
//
// The same, as the app's start-up calls it.
void RegisterBrawlScreens();

}  // namespace Tidebrawl
