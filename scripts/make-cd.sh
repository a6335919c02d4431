#!/usr/bin/env bash
# Builds the Plaxium CD's image, the product of the release: an ISO 9660 image
# with Joliet names and the volume id PLAXIUM holding the release build's
# PlaxiNow.exe (build/release-windows, stripped), AUTORUN.INF and
# PLAXINOW.INI at its root and the CD's programs under plaxium\ (the files of
# release/files.txt). The programs come from a folder laid out as the CD, or
# without one from the sample CD (testbed/cd with the stand-in programs).
# Installs what is missing first. Prints the CD's files with their sizes, and
# last the image's path with its size.
set -euo pipefail

caller_dir="$PWD"
cd "$(dirname "$0")/.."
USAGE="Usage: scripts/make-cd.sh [--cd-tree DIR] [--out FILE]
Builds the CD image FILE (build/cd/PLAXIUM.ISO unless given) from the release
build's PlaxiNow.exe and DIR, a folder laid out as the CD (plaxium\\ and
below; a PLAXINOW.INI in it replaces the built-in one); without --cd-tree
from the sample CD with the stand-in programs."
source scripts/arguments.sh

# from_caller PATH: the path as the caller meant it, from the folder the
# script was started in.
from_caller() {
  case "$1" in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s/%s\n' "$caller_dir" "$1" ;;
  esac
}

cd_tree=""
out="$PWD/build/cd/PLAXIUM.ISO"
while [ "$#" -gt 0 ]; do
  case "$1" in
    --help) show_usage; exit 0 ;;
    --cd-tree)
      { [ "$#" -ge 2 ] && [[ "$2" != -* ]]; } || refuse_argument "--cd-tree needs a folder"
      cd_tree="$(from_caller "$2")"
      [ -d "$cd_tree" ] || refuse_argument "not a folder: $2"
      shift 2
      ;;
    --out)
      { [ "$#" -ge 2 ] && [[ "$2" != -* ]]; } || refuse_argument "--out needs a file name"
      out="$(from_caller "$2")"
      [ ! -d "$out" ] || refuse_argument "a folder, not a file: $2"
      shift 2
      ;;
    *) refuse_argument "unknown argument: $1" ;;
  esac
done
source scripts/packages.sh
source scripts/configure.sh

ensure_packages "${PLAXINOW_CD_PACKAGES[@]}"

build=build/release-windows
targets=(PlaxiNow)
programs=(--cd-tree "$cd_tree")
if [ -z "$cd_tree" ]; then
  echo "No --cd-tree: the CD's programs are the sample CD's, testbed/cd with the stand-in programs."
  targets+=(pxnetsue setup psisetup rnaph msie20)
  programs=(--sample "$build")
fi
configure_build "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" --target "${targets[@]}"

exec python3 release/make_cd.py --launcher "$build/PlaxiNow.exe" "${programs[@]}" --out "$out"
