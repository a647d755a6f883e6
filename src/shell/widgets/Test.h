#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

// A development behaviour that prints date information through the debug logger (Log), so it is
// silent unless logging is switched on. Nothing in the game calls its operations.
class Test : public engine::Behaviour {
 public:
  void Start() override {}

  // Logs "Day :", "Mon :" and "Year :" of the (UTC) date of a Unix time.
  static void ShowDateTime(std::int64_t t);
  // Works out the retention day the way the analytics start-up does and only logs it; stores the
  // first-open time ("firstOpenTimeStamp") when there is none yet.
  static void SetGameRetentionData();
};
