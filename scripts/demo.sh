#!/usr/bin/env bash
# Runs PlaxiNow.exe under Wine set to Windows 95, started from the sample CD
# in drive D:. With a display it runs there for you to use; without one it
# runs on a virtual display, plays the user through its dialogs on the road
# of a PC that is online and on the road of one without Internet access,
# saves a screenshot of each window into demo-screenshots/, and one of each,
# cut to the window, into docs/pictures/ as the README's pictures. Installs
# what is missing and builds the Windows build (build/windows) first.
set -euo pipefail

cd "$(dirname "$0")/.."
USAGE="Usage: scripts/demo.sh
Runs PlaxiNow.exe under Wine set to Windows 95, from the sample CD in drive D:."
source scripts/arguments.sh
case "${1:-}" in
  "") ;;
  --help) show_usage; exit 0 ;;
  *) refuse_argument "unknown argument: $1" ;;
esac
source scripts/packages.sh
source scripts/configure.sh

ensure_packages "${PLAXINOW_WINDOWS_PACKAGES[@]}"

configure_build build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake
cmake --build build/windows -j "$(nproc)" --target PlaxiNow pxnetsue setup opener uidriver rasapi32 psisetup rnaph msie20 control modemwiz

exec python3 scripts/demo.py build/windows demo-screenshots --pictures docs/pictures
