#pragma once

// Saved stage progress: the sub-level reached on a level template.
struct SOLevelData {
  int prefabNo = 0;
  int subLevel = 0;
};
