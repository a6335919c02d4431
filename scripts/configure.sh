# How the scripts configure a build folder. Sourced by the scripts that build.

# configure_build BUILD_DIR [CMAKE OPTION...]: configures the build folder with
# Ninja. A toolchain file is read only when a build folder is first
# configured (CMake keeps the compilers it chose), so on a folder configured
# before, the toolchain option is left out: CMake would warn that it went
# unused.
configure_build() {
  local dir="$1" option options=()
  shift
  for option in "$@"; do
    if [[ "$option" == -DCMAKE_TOOLCHAIN_FILE=* ]] && [ -f "$dir/CMakeCache.txt" ]; then
      continue
    fi
    options+=("$option")
  done
  cmake -S . -B "$dir" -G Ninja "${options[@]}"
}
