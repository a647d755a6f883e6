#pragma once

#include <vector>

// The canvas of the home scene that a panel is created under.
enum class PanelCanvas {
  None,
  Canvas,
  iapCanvas,
  Canvas1080_1920,
  AnimationCanvas,
  GameCanvas,
  LeaderBoardCanvas,
};

// How LoadStorePanel treats a panel id.
enum class PanelMode {
  Kept,         // re-activates the kept instance when present, else creates and keeps a new one
  Once,         // nothing when the kept instance is present (even inactive), else creates and keeps
  New,          // a new instance at every call; the kept field holds the newest
  Unkept,       // a new instance at every call, not stored
  BattleScene,  // loads the scene of the turn-based battles
  PgBoard,      // the key-chest board loader builds its own panel under the main canvas
};

struct PanelEntry {
  int id;
  PanelCanvas canvas;
  PanelMode mode;
};

// The panel table of the home scene's loader. Ids not in it open nothing.
class PanelTable {
 public:
  static const std::vector<PanelEntry>& All();
  // The entry of an id; null for an id the loader ignores.
  static const PanelEntry* Find(int id);
  // Whether GetPanel answers the kept instance for this id (else the loader's own object).
  static bool GetPanelAnswersKept(int id);
};
