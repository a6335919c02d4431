#!/usr/bin/env bash
# Fuzzes the launcher: builds the fuzz targets (clang's libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz and runs them
# side by side, each for SECONDS (default 60) on its corpus, then shows what
# each printed (kept in build/fuzz/logs/<target>.log). The corpus starts from
# the seeds in tests/fuzz/corpus/<target>/ and grows in
# build/fuzz/corpus/<target>/ from run to run; an input that finds a fault is
# saved as build/fuzz/findings/<target>-crash-..., and the script exits
# non-zero.
# With --seeds each target starts from the seeds alone, in a corpus of its
# own that is emptied first (build/fuzz/seed-run/<target>/): libFuzzer first
# runs every input of its corpus whatever the time it is given, so a grown
# corpus would make a short run long.
#
#   scripts/fuzz.sh [--seeds] [SECONDS]
set -uo pipefail

cd "$(dirname "$0")/.."
USAGE="Usage: scripts/fuzz.sh [--seeds] [SECONDS]
Runs each fuzz target for SECONDS (a whole number, 60 unless given); with
--seeds each starts from the seeds alone."
source scripts/arguments.sh
seeds_only=0
seconds=60
seconds_given=0
for argument in "$@"; do
  case "$argument" in
    --help) show_usage; exit 0 ;;
    --seeds) seeds_only=1 ;;
    -*) refuse_argument "unknown option: $argument" ;;
    *)
      if [ "$seconds_given" -eq 1 ]; then refuse_argument "one number of seconds only: $argument"; fi
      is_count "$argument" || refuse_argument "not a number of seconds: $argument"
      seconds="$argument"
      seconds_given=1
      ;;
  esac
done
source scripts/packages.sh
source scripts/configure.sh
source scripts/stopping.sh

corpora=build/fuzz/corpus
if [ "$seeds_only" -eq 1 ]; then
  corpora=build/fuzz/seed-run
  rm -rf "$corpora"
fi
targets=(launcher_parsing hostile_pc connect_dialog)

ensure_packages cmake ninja-build "${PLAXINOW_HOST_PACKAGES[@]}" || exit 1

configure_build build/fuzz -DPLAXINOW_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
  cmake --build build/fuzz --target "${targets[@]/%/_fuzzer}" || exit 1

mkdir -p build/fuzz/findings build/fuzz/logs
runs=()
for target in "${targets[@]}"; do
  corpus="${corpora}/${target}"
  mkdir -p "$corpus"
  cp -n tests/fuzz/corpus/"${target}"/* "$corpus"/
  # -timeout: an input that runs this long in real time hangs the launcher.
  "build/fuzz/tests/fuzz/${target}_fuzzer" -max_total_time="$seconds" -timeout=30 -max_len=2048 \
    -print_final_stats=1 -artifact_prefix="build/fuzz/findings/${target}-" "$corpus" \
    >"build/fuzz/logs/${target}.log" 2>&1 &
  runs+=("$!")
done
failed=()
for index in "${!targets[@]}"; do
  target="${targets[$index]}"
  wait "${runs[$index]}"
  status=$?
  echo "=== fuzzing ${target} for ${seconds} s"
  cat "build/fuzz/logs/${target}.log"
  if [ "$status" -ne 0 ]; then
    failed+=("$target")
  fi
done

if [ "${#failed[@]}" -ne 0 ]; then
  printf 'fuzz.sh: FOUND A FAULT: %s (inputs in build/fuzz/findings/)\n' "${failed[@]}" >&2
  exit 1
fi
