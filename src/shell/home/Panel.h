/*
 * Gives names to the integer panel ids, which the loader, its table and the registry handle as
 * plain ints. A name alone opens nothing: the id also needs a row in PanelTable, and RewardClaim
 * (108) and LevelUp (141) have none.
 */
#pragma once

// The ids of the home screens that UIManager.LoadStorePanel opens.
enum class Panel : int {
  Home = 1,
  BuyProduct = 2,
  ProductUpdate = 3,
  MyBook = 4,
  ChooseTeam = 5,
  MapDesign = 7,
  BuyLand = 8,
  BuyFarm = 9,
  Kelp = 10,
  Quest = 11,
  CrossPromoMini = 12,
  AppRating = 13,
  FightDragonAuto = 40,
  LandLayout = 50,
  tbStart = 101,
  tbGame = 102,
  tbGameLeaderBoard = 103,
  tbBuyProduct = 104,
  Evolve = 105,
  IAP = 106,
  RewardRequest = 107,
  RewardClaim = 108,
  buyProductByPlay = 120,
  IAPSmall = 122,
  IAPOld = 124,
  PackChest = 130,
  PurchaseCompleted = 140,
  LevelUp = 141,
  ProductDetail = 201,
  PGBoard = 301,
  PanelUser = 302,
  SpinWheel = 303,
  VIPStatus = 401,
  VIPInfoPanel = 402,
  Jigsaw = 403,
  Pass = 404,
};

constexpr int PanelId(Panel panel) {
  return static_cast<int>(panel);
}
