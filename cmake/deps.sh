# Sourced by ./run and ./test: installs the Debian packages the build needs,
# touching apt only when something is actually missing.
# (qt6-base-dev brings the OpenGL headers and the platform plugins, offscreen
# included, that Qt's CMake files and the tests need; fcitx5 with chewing and
# the table engines (cangjie), its Qt 6 module and dbus-x11's session bus are
# the input-method test's.)
SHOP_PACKAGES="cmake ninja-build g++ qt6-base-dev fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming \
libgtest-dev libbenchmark-dev libcups2-dev cups printer-driver-cups-pdf poppler-utils \
xvfb xdotool x11-utils libx11-dev clang libclang-rt-14-dev \
fcitx5 fcitx5-chewing fcitx5-table fcitx5-frontend-qt6 dbus-x11"

# A package counts as present only when dpkg says it is installed: a package
# removed but not purged is still known to `dpkg -s` (status
# "deinstall ok config-files") and has no files.
package_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed$'
}

need_packages() {
  local missing=() p
  for p in $SHOP_PACKAGES; do
    package_installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing Debian packages: ${missing[*]}. Install them as root (apt-get install ${missing[*]}) or install sudo, then run this again." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  # The package list of a new machine is stale: update it first. No questions
  # are asked (CI runs as root with no input).
  if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null ||
     ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
         apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null; then
    echo "Could not install the Debian packages: ${missing[*]}" >&2
    exit 1
  fi
  for p in "${missing[@]}"; do
    if ! package_installed "$p"; then
      echo "The Debian package $p is still not installed." >&2
      exit 1
    fi
  done
}

# $1 = build folder, $2 = build type, then the targets to build (all when
# none is named) and extra CMake settings (-D...).
build_tree() {
  local dir=$1 type=$2 jobs a targets=() settings=()
  shift 2
  for a in "$@"; do
    case $a in -D*) settings+=("$a") ;; *) targets+=(--target "$a") ;; esac
  done
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${settings[@]}" >/dev/null &&
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
}
