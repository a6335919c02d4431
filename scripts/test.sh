#!/usr/bin/env bash
# Runs every test: the host tests (plain, then under AddressSanitizer and
# UndefinedBehaviorSanitizer with GCC and with clang), a few seconds of each
# fuzz target, the Windows build with its own tests, and the Wine side
# (conformance program and PlaxiNow.exe's roads under Wine).
# Installs what is missing first. Build folders are under build/. The suites
# run side by side where the cores allow, the Wine side last and alone; each
# is printed whole when it has ended (and kept in build/test-logs/), and last
# the time each took. Exits non-zero when anything failed.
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
source scripts/configure.sh
source scripts/stopping.sh

ensure_packages "${PLAXINOW_WINDOWS_PACKAGES[@]}" "${PLAXINOW_HOST_PACKAGES[@]}" || exit 1

# One suite at a time for every three cores (so one after the other on a
# small machine). Each build takes twice its share of the cores, so that they
# stay busy once the shorter builds have ended (a compiler takes at most
# 400 MB here); the tests, short and each on one core, run on all of them.
cores="$(nproc)"
side_by_side=$((cores / 3))
if [ "$side_by_side" -lt 1 ]; then side_by_side=1; fi
export CMAKE_BUILD_PARALLEL_LEVEL="$((2 * cores / side_by_side))" CTEST_PARALLEL_LEVEL="$cores"

logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"

# fail WHAT: records, for the suite that runs it, that WHAT failed.
fail() {
  echo "$1" >>"$failures"
}

# build_and_test NAME BUILD_DIR [CMAKE OPTION...]: configures, builds and runs
# the build's CTest tests.
build_and_test() {
  local name="$1" dir="$2"
  shift 2
  if configure_build "$dir" "$@" && cmake --build "$dir"; then
    ctest --test-dir "$dir" --output-on-failure || fail "${name} tests"
  else
    fail "${name} build"
    return 1
  fi
}

# The suites.
host_tests() { build_and_test "host" build/host; }
sanitized_host_tests() { build_and_test "host with sanitizers" build/sanitize -DPLAXINOW_SANITIZE=ON; }
# clang's undefined-behaviour checks also catch a call through a function
# pointer of the wrong type, which GCC's do not.
clang_sanitized_host_tests() {
  build_and_test "host with clang's sanitizers" build/clang-sanitize -DPLAXINOW_SANITIZE=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
}
fuzz_runs() { scripts/fuzz.sh --seeds 5 || fail "fuzzing"; }
windows_tests() { build_and_test "windows" build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake; }
wine_tests() { python3 tests/wine/run_tests.py build/windows || fail "wine tests"; }

# NAME|FUNCTION of each suite that runs side by side with the others, the
# longest first.
suites=(
  "host with sanitizers|sanitized_host_tests"
  "host with clang's sanitizers|clang_sanitized_host_tests"
  "host|host_tests"
  "windows|windows_tests"
  "fuzzing|fuzz_runs"
)

declare -A suite_of=() function_of=() started_at=()
failed=()
timings=""
began=$SECONDS

# start_suite NAME|FUNCTION: runs the suite in the background, its output
# and the list of what failed in files of its own (FUNCTION.log and
# FUNCTION.failed).
start_suite() {
  local name="${1%%|*}" function="${1#*|}"
  echo "--- started: ${name}"
  (
    failures="${logs}/${function}.failed"
    "$function" || [ -s "$failures" ] || fail "$name"
  ) >"${logs}/${function}.log" 2>&1 &
  suite_of[$!]="$name"
  function_of["$name"]="$function"
  started_at["$name"]=$SECONDS
}

# end_suite: waits for a suite to end and prints its output.
end_suite() {
  local pid
  wait -n -p pid
  local name="${suite_of[$pid]}"
  unset "suite_of[$pid]"
  local start="${started_at["$name"]}" files="${logs}/${function_of["$name"]}"
  local outcome="passed"
  if [ -s "${files}.failed" ]; then
    outcome="FAILED"
    mapfile -t -O "${#failed[@]}" failed <"${files}.failed"
  fi
  echo "=== ${name}: ${outcome} in $((SECONDS - start)) s"
  cat "${files}.log"
  timings+="${timings:+, }${name} $((SECONDS - start)) s"
}

for suite in "${suites[@]}"; do
  if [ "${#suite_of[@]}" -ge "$side_by_side" ]; then end_suite; fi
  start_suite "$suite"
done
while [ "${#suite_of[@]}" -gt 0 ]; do end_suite; done

# The Wine side runs once the others have ended, on workers of its own: the
# launcher under Wine is timed by Wine's threads, and with the machine busy
# with other suites its roads go astray (the launcher has been seen to crash
# when it frees Winsock while Wine's lookup thread still runs in it).
if grep -qsx "windows build" "${logs}/windows_tests.failed"; then
  failed+=("wine tests (no windows build)")
else
  start_suite "wine|wine_tests"
  end_suite
fi

echo "test.sh: $((SECONDS - began)) s in all, on ${cores} cores at most ${side_by_side} side by side: ${timings}"
if [ "${#failed[@]}" -ne 0 ]; then
  printf 'test.sh: FAILED: %s\n' "${failed[@]}" >&2
  exit 1
fi
