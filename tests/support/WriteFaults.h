#pragma once

namespace testsupport {

// Storage that stops at a chosen write, for tests that a step of the game keeps all of its writes
// or none: an SQLite file layer over the system's one (installed as the default for every
// connection opened afterwards) that counts each write, sync, truncate and delete of a database or
// journal file. Armed at n, the n-th counted call and every one after it fail with a full disk, as
// if the process had died there: nothing more reaches the disk, not even a rollback.
class WriteFaults {
 public:
  // Idempotent; until armed the layer only counts.
  static void Install();
  // Fail from the n-th counted call from now on (n >= 1).
  static void Arm(int n);
  // Count from now on without failing.
  static void Reset();
  // Calls counted since the last Arm or Reset.
  static int Count();
  // True when a call failed since the last Arm.
  static bool Hit();
};

}  // namespace testsupport
