# Sourced by ./run and ./test: installs the Debian packages the build needs,
# touching apt only when something is actually missing.
need_packages() {
  local missing=()
  for p in cmake ninja-build g++ qt6-base-dev libgl-dev fonts-noto-cjk fonts-arphic-ukai \
           libgtest-dev libgmock-dev libbenchmark-dev; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q &&
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

build_tree() {  # $1 = build folder, $2 = build type
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$ROOT" -B "$1" -G Ninja -DCMAKE_BUILD_TYPE="$2" >/dev/null &&
  cmake --build "$1" -j "$jobs"
}
