#!/usr/bin/env bash
# Runs every test: the host tests (plain, then under AddressSanitizer and
# UndefinedBehaviorSanitizer with GCC and with clang), a few seconds of each
# fuzz target, the Windows build with its own tests, and the Wine side
# (conformance program and PlaxiNow.exe's roads under Wine).
# Installs what is missing first. Build folders are under build/. Exits
# non-zero when anything failed.
set -uo pipefail

cd "$(dirname "$0")/.."
USAGE="Usage: scripts/test.sh
Runs every test: the host tests, under the sanitizers too, the fuzz targets'
short runs, the Windows build's tests and the Wine side."
source scripts/arguments.sh
case "${1:-}" in
  "") ;;
  --help) show_usage; exit 0 ;;
  *) refuse_argument "unknown argument: $1" ;;
esac
source scripts/packages.sh

ensure_packages "${PLAXINOW_WINDOWS_PACKAGES[@]}" "${PLAXINOW_HOST_PACKAGES[@]}" || exit 1

jobs="$(nproc)"
failed=()

# build_and_test NAME BUILD_DIR [CMAKE OPTION...]: configures, builds and runs
# the build's CTest tests.
build_and_test() {
  local name="$1" dir="$2"
  shift 2
  echo "=== ${name}"
  if cmake -S . -B "$dir" -G Ninja "$@" && cmake --build "$dir" -j "$jobs"; then
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" || failed+=("${name} tests")
  else
    failed+=("${name} build")
    return 1
  fi
}

build_and_test "host" build/host
build_and_test "host with sanitizers" build/sanitize -DPLAXINOW_SANITIZE=ON
# clang's undefined-behaviour checks also catch a call through a function
# pointer of the wrong type, which GCC's do not.
build_and_test "host with clang's sanitizers" build/clang-sanitize -DPLAXINOW_SANITIZE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
echo "=== fuzzing"
scripts/fuzz.sh --seeds 5 || failed+=("fuzzing")
if build_and_test "windows" build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake; then
  echo "=== wine"
  python3 tests/wine/run_tests.py build/windows || failed+=("wine tests")
else
  failed+=("wine tests (no windows build)")
fi

if [ "${#failed[@]}" -ne 0 ]; then
  printf 'test.sh: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
