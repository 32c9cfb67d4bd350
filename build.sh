#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a Debian 12 machine for the game and then plays or tests it.
#   ./build.sh play   install what is missing, build, start the game
#   ./build.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth xdotool x11-apps x11-utils imagemagick libxcb1-dev libxcb-xkb-dev x11-xserver-utils
  clang libclang-rt-14-dev valgrind
  desktop-file-utils appstream dpkg-dev file
  debhelper fakeroot lintian
  openbox weston qt6-wayland
  at-spi2-core python3-pyatspi dbus dbus-x11
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  locales
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  # At first boot the automatic updates often hold the package manager: apt
  # waits for its lock up to this long instead of failing at once.
  local wait=(-o DPkg::Lock::Timeout="$LOCK_TIMEOUT")
  if lock_busy; then
    echo "The package manager is busy (another apt or dpkg is running);" \
      "waiting up to $LOCK_TIMEOUT seconds for it to finish..."
    # apt-get update does not wait for the lists' lock itself.
    local waited=0
    while lock_busy && [ "$waited" -lt "$LOCK_TIMEOUT" ]; do
      sleep 2
      waited=$((waited + 2))
    done
  fi
  if ! "${sudo[@]}" apt-get "${wait[@]}" update -qq ||
    ! DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get "${wait[@]}" install -y -qq \
      --no-install-recommends "${missing[@]}"; then
    if lock_busy; then
      echo "build.sh: the package manager was still busy after $LOCK_TIMEOUT seconds." \
        "Wait for the other apt or dpkg to finish (or set LOCK_TIMEOUT longer) and run" \
        "this again." >&2
    else
      echo "build.sh: could not install: ${missing[*]} (see apt's message above)." >&2
    fi
    exit 1
  fi
}

# Seconds to wait for another apt or dpkg to let go of the package manager.
LOCK_TIMEOUT=${LOCK_TIMEOUT:-600}

# True while another process holds dpkg's or apt's lock (a POSIX lock, which
# /proc/locks lists by inode, so no permission on the file is needed).
lock_busy() {
  local lock inode
  for lock in /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock; do
    inode=$(stat -c %i "$lock" 2>/dev/null) || continue
    grep -q ":$inode " /proc/locks 2>/dev/null && return 0
  done
  return 1
}

configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}

configure_build() {
  configure "$@"
  cmake --build "$1" --parallel
}

case "${1:-}" in
  play)
    install_missing
    # The same build folder as the tests; only the program is built.
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build --parallel --target vorlik
    exec ./build/window/vorlik
    ;;
  test)
    install_missing
    configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIK_TESTS=ON -DVORLIK_BENCH=ON \
      -DVORLIK_E2E=ON
    ctest --test-dir build --output-on-failure --timeout 900 -j "$(nproc)"
    # Root passes every permission check, so the settings suites run once more
    # as nobody, from a copy that user can read, to see refusals really happen.
    if [ "$(id -u)" -eq 0 ]; then
      unprivileged=$(mktemp -d)
      chmod 755 "$unprivileged"
      cp build/tests/platform/vorlik_platform_tests build/tests/faults/fault_tests \
        build/tests/faults/injected_fault_tests "$unprivileged/"
      mkdir -m 700 "$unprivileged/home" "$unprivileged/run"
      chown nobody:nogroup "$unprivileged/home" "$unprivileged/run"
      for suite in vorlik_platform_tests:'Profile*' fault_tests:'*' injected_fault_tests:'*'; do
        echo "As nobody: $suite"
        (cd "$unprivileged/home" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
          env -i PATH="$PATH" LANG=C.UTF-8 HOME="$unprivileged/home" TMPDIR="$unprivileged/home" \
          XDG_RUNTIME_DIR="$unprivileged/run" QT_QPA_PLATFORM=offscreen \
          "$unprivileged/${suite%%:*}" --gtest_brief=1 --gtest_filter="${suite#*:}")
      done
      rm -rf "$unprivileged"
    fi
    # The core and its tests alone, with Qt out of reach: they must not need it.
    configure_build build-core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIK_GUI=OFF \
      -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DVORLIK_BENCH=OFF -DVORLIK_E2E=OFF
    ctest --test-dir build-core --output-on-failure -j "$(nproc)"
    # The same suites once more under AddressSanitizer and UBSan, built with
    # clang so the fuzz targets come along; the real-window suites run above.
    CC=clang CXX=clang++ configure_build build-sanitize -DCMAKE_BUILD_TYPE=Debug \
      -DVORLIK_SANITIZE=ON -DVORLIK_FUZZ=ON -DVORLIK_BENCH=OFF -DVORLIK_E2E=OFF
    ctest --test-dir build-sanitize --output-on-failure --timeout 900 -j "$(nproc)" -LE valgrind
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
