#pragma once

#include <string>
#include <vector>

// A creature the player does not own, lent for a number of games after a rewarded ad, and the way
// to own it for good by watching more ads. Every mode that stands the player's creature in its
// game (the Sniper's lookout, BrawlShoot's fighter) asks TakeLoadedCreature which one to load; each
// load while a trial runs uses one of the trial's loads.
//
// The trial keeps its creature under its own key ("trythissharkID"): the player's selection
// ("SelectedProdcutId") always holds a creature the player owns, so the home, the arena and a
// game started after a crash never see the lent one.
class CreatureTrial {
 public:
  static constexpr const char* tryingsharkBool = "tryingsharkBool";
  static constexpr const char* trythissharkCount = "trythissharkCount";
  static constexpr const char* trythissharkID = "trythissharkID";
  // Games a trial lasts.
  static constexpr int kTrialLoads = 2;
  // Creatures to a page of the home's creature list.
  static constexpr int kCreaturesPerPage = 6;

  struct Load {
    int creatureId = 0;
    bool trial = false;  // the lent creature (its model by id, not the player's running one)
  };

  // The creature the next game stands in: the trial's for its loads, then the player's own again.
  // The player's own is the one picked at home this run (written back to the selection), else the
  // stored selection (never overwritten with none).
  static Load TakeLoadedCreature();

  static bool Running();
  static int CreatureId();

  // Lends `creatureId` for the next kTrialLoads games; the player's own creature is remembered to
  // come back to (AppDelegate::selectedSharkId).
  static void Start(int creatureId);
  // The lent creature owned for good: added to the collection (level 1, not an egg), the home's
  // creature list opened on the page that holds it, and kept as the player's creature after the
  // trial. One step of the player's data; false when it was not saved.
  static bool Own(int creatureId);
  // Ends a running trial (the app quits inside a mode): the player's own creature back.
  static void End();

  // The creatures a trial may lend: those the player owns none of, in that order, with each chest
  // creature of the starter pack taken out once.
  static std::vector<int> Candidates(const std::vector<int>& notOwned,
                                     const std::vector<int>& chestCreatures);
  // The same over the player's collection as it is now.
  static std::vector<int> Candidates(const std::vector<int>& chestCreatures);
  // Rewarded ads in a row that own the lent creature: the remote count per star times its stars.
  static int AdsToOwn(int adCountByStar, int star);
};
