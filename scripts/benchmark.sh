#!/usr/bin/env bash
# Prints PlaxiNow.exe's figures in one table: its stripped size and parts
# against the size goal, the processor time it spends waiting for a CD
# program, and the time to its first window, each against a small program
# for comparison (benchmark/run_benchmark.py). Not a test: it checks nothing
# but that the figures could be taken. Installs what is missing first and
# builds the Windows build in build/windows.
# Usage: scripts/benchmark.sh [--rounds N]
set -euo pipefail

cd "$(dirname "$0")/.."
USAGE="Usage: scripts/benchmark.sh [--rounds N]
Prints PlaxiNow.exe's figures; N rounds of the measured pairs (5 unless given)."
source scripts/arguments.sh
rounds=()
while [ "$#" -gt 0 ]; do
  case "$1" in
    --help) show_usage; exit 0 ;;
    --rounds)
      [ "$#" -ge 2 ] || refuse_argument "--rounds needs a number"
      is_count "$2" || refuse_argument "not a number of rounds: $2"
      rounds=(--rounds "$2")
      shift 2
      ;;
    *) refuse_argument "unknown argument: $1" ;;
  esac
done
source scripts/packages.sh
source scripts/configure.sh

ensure_packages "${PLAXINOW_WINDOWS_PACKAGES[@]}"

# The build's output is shown only when it fails, so that the table stands alone.
mkdir -p build
log=build/benchmark-build.log
if ! { configure_build build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake &&
       cmake --build build/windows -j "$(nproc)"; } >"$log" 2>&1; then
  cat "$log" >&2
  echo "benchmark.sh: the Windows build failed" >&2
  exit 1
fi
exec python3 benchmark/run_benchmark.py build/windows "${rounds[@]}"
