#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset, clang) and runs each one for a bounded time on its
# seed corpus. Fails on any crash, leak, sanitizer report or hang (an input slower than the
# timeout). Installs clang and its fuzzer runtime when they are missing (bootstrap --fuzz).
#
#   scripts/fuzz.sh                 every target, FUZZ_SECONDS (20) each
#   scripts/fuzz.sh fuzz_db_rows    one target
#   FUZZ_SECONDS=600 scripts/fuzz.sh fuzz_input_script
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH="${FUZZ_SECONDS:-20}"
TIMEOUT="${FUZZ_TIMEOUT:-10}"
JOBS="${FUZZ_BUILD_JOBS:-6}"

bash scripts/bootstrap.sh --fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$JOBS"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# The targets write their inputs as files: a memory-backed scratch folder keeps the disk out of
# the loop (flushes are cheap there), removed when the script ends.
scratch_root=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_root=/dev/shm; fi
TMPDIR="$(mktemp -d "$scratch_root/deepfin-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
failed=()
for t in "${targets[@]}"; do
  name="${t#fuzz_}"
  seeds="fuzz/corpus/$name"
  work="build/fuzz/corpus/$name"   # what the run finds beyond the seeds stays out of the tree
  mkdir -p "$work" "build/fuzz/crashes"
  echo "fuzz: $t for ${SECONDS_EACH}s"
  if ! "build/fuzz/fuzz/$t" -max_total_time="$SECONDS_EACH" -timeout="$TIMEOUT" -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/crashes/$t-" -print_final_stats=1 "$work" "$seeds" \
      >"build/fuzz/$t.log" 2>&1; then
    echo "fuzz: $t FAILED (build/fuzz/$t.log):"
    tail -n 40 "build/fuzz/$t.log"
    failed+=("$t")
  else
    grep -E "stat::number_of_executed_units" "build/fuzz/$t.log" | sed "s/^/fuzz: $t /" || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs under build/fuzz/crashes/)"
  exit 1
fi
echo "fuzz: ${#targets[@]} targets passed"
