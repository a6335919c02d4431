# Installs the Debian packages that the build and its runs need, when they
# are missing. Sourced by the scripts that build.

# The Windows build and the CD's image: the i686 cross compilers
# (posix-thread variant, for GoogleTest's std::mutex), the build tools,
# GoogleTest's sources, which the Windows build compiles for the conformance
# program, and the tool that writes and reads ISO 9660 images.
PLAXINOW_CD_PACKAGES=(
  gcc-mingw-w64-i686-posix g++-mingw-w64-i686-posix binutils-mingw-w64-i686
  cmake ninja-build python3 googletest xorriso
)

# The Wine side besides: Wine's 32-bit half and its fonts, the virtual display,
# the tool that reads a display's cookie, the screenshot tool, and the tool
# that brings up the loopback interface of the Wine side's own network.
PLAXINOW_WINDOWS_PACKAGES=(
  "${PLAXINOW_CD_PACKAGES[@]}"
  wine wine32:i386 fonts-wine
  xvfb xauth imagemagick iproute2
)

# The host build besides: the native compilers (clang with its sanitizer
# run-time libraries) and the prebuilt GoogleTest.
PLAXINOW_HOST_PACKAGES=(g++ clang libclang-rt-14-dev libgtest-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "packages.sh: installing packages needs root rights (or sudo): $*" >&2
    return 1
  fi
}

# ensure_packages PACKAGE...: installs those of the packages that dpkg does
# not report as installed, adding the i386 architecture first when one of
# them needs it; apt-get update runs once, and only when something is missing.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
      missing+=("$package")
    fi
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return 0
  fi
  echo "Installing missing packages: ${missing[*]}"
  if [[ " ${missing[*]}" == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
