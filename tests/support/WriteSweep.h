#pragma once

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/WriteFaults.h"

namespace testsupport {

// How a fixture starts and ends its runs on `data`, for SweepWrites.
struct SweepRuns {
  std::filesystem::path data;     // the data folder the runs use
  std::filesystem::path scratch;  // where the untouched copy is kept
  std::function<void()> start;    // starts a run and opens what the step needs before it
  std::function<void()> end;
};

// A step that writes, stopped at each of its writes in turn. The run in progress is ended and its
// data folder kept as the baseline. First `step` runs on a copy of it with nothing failing; then,
// for each write n it made, again on a fresh copy with write n and every later one failing (as if
// the process died there, so not even a rollback reaches the disk). After each, `check(n)` runs
// in the next run on what the disk kept (n 0: the run in which nothing failed). Ends with a run
// started on the untouched baseline.
inline void SweepWrites(const SweepRuns& runs, const std::function<void()>& step,
                        const std::function<void(int)>& check) {
  namespace fs = std::filesystem;
  WriteFaults::Install();
  const fs::path base = runs.scratch / "sweep-base";
  runs.end();
  fs::remove_all(base);
  fs::copy(runs.data, base, fs::copy_options::recursive);
  const auto restore = [&] {
    fs::remove_all(runs.data);
    fs::copy(base, runs.data, fs::copy_options::recursive);
  };
  const auto runAt = [&](int failAt) {
    restore();
    runs.start();
    if (failAt > 0)
      WriteFaults::Arm(failAt);
    else
      WriteFaults::Reset();
    try {
      step();
    } catch (const SQLite::Exception&) {
      // A write no caller handled: the host ends such a run the same way.
    }
    runs.end();
    const int writes = WriteFaults::Count();
    WriteFaults::Reset();
    runs.start();
    {
      SCOPED_TRACE("stopped at write " + std::to_string(failAt));
      check(failAt);
    }
    runs.end();
    return writes;
  };
  const int writes = runAt(0);
  EXPECT_GT(writes, 0) << "the step wrote nothing";
  for (int n = 1; n <= writes; ++n) runAt(n);
  restore();
  runs.start();
}

}  // namespace testsupport
