#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up a Debian 12 machine for the game and then plays or tests it.
#   ./build.sh play            install what playing needs, build, start the game
#   ./build.sh test            install what the tests need, build, run every test
#   ./build.sh packages WHAT   print the packages that play or test installs
set -euo pipefail
cd "$(dirname "$0")"

# What building and playing needs: the package's build dependencies
# (debian/control), the compiler and Ninja, and the fonts the table is
# drawn in.
PLAY_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-xkb-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
  fonts-liberation2 fonts-dejavu-core
)

# Everything the tests, the benchmarks and the package build run besides.
TEST_PACKAGES=(
  "${PLAY_PACKAGES[@]}"
  git debhelper fakeroot lintian dpkg-dev file groff-base
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev valgrind
  xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils imagemagick
  desktop-file-utils appstream
  openbox weston qt6-wayland
  at-spi2-core python3 python3-pyatspi dbus dbus-x11 orca
  qt6-translations-l10n locales
  chromium chromium-driver python3-selenium nodejs npm
)

# Installs whichever of the packages named is missing, through sudo when not
# root.
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
    # A Node.js from outside Debian brings its own npm and conflicts with
    # Debian's: the command is what the tests need.
    [ "$p" = npm ] && command -v npm >/dev/null && continue
    missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "build.sh: these packages are missing: ${missing[*]}" >&2
      echo "build.sh: sudo is not installed, so they cannot be installed from here. As root" \
        "(su -), run: apt-get install ${missing[*]}" >&2
      echo "build.sh: then run this again; or run it as root." >&2
      exit 1
    fi
    sudo=(sudo)
  fi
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
      echo "build.sh: could not install: ${missing[*]} (see the message above)." \
        "As root, run: apt-get install ${missing[*]}" >&2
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

# The stages of the test run that failed, by name.
FAILED_STAGES=()

# Runs one stage of the test run (its name, then the command), stopping that
# stage at its first failing command; the next stage runs whatever happened.
stage() {
  local name=$1; shift
  echo "== $name"
  set +e
  (set -e; "$@")
  local rc=$?
  set -e
  if [ "$rc" -ne 0 ]; then
    echo "== $name: failed (exit status $rc)" >&2
    FAILED_STAGES+=("$name")
  fi
}

# The suites that drive the real program on a display server, a browser or a
# screen reader share the machine with every other suite at once.
LIVE_LABELS='e2e|a11y|phones'

# Runs a build's tests in parallel. When the only ones that failed are live
# ones, they run once more, one at a time, and are named; any other failure
# fails at once.
run_suites() {
  local dir=$1; shift
  ctest --test-dir "$dir" --output-on-failure --timeout 900 -j "$(nproc)" "$@" && return 0
  local failed=$dir/Testing/Temporary/LastTestsFailed.log live number name
  [ -s "$failed" ] || return 1
  live=$(ctest --test-dir "$dir" -N -L "$LIVE_LABELS" | sed -n 's/^ *Test *#\([0-9]*\):.*/\1/p')
  while IFS=: read -r number name; do
    if ! grep -qx "$number" <<<"$live"; then
      echo "build.sh: $name failed, and it is not run again" >&2
      return 1
    fi
  done <"$failed"
  echo "build.sh: run again, one at a time, after failing under the parallel run:" >&2
  cut -d: -f2- "$failed" | sed 's/^/  /' >&2
  ctest --test-dir "$dir" --output-on-failure --timeout 900 --rerun-failed
}

main_suites() {
  configure_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIK_TESTS=ON -DVORLIK_BENCH=ON \
    -DVORLIK_E2E=ON
  run_suites build
}

# Root passes every permission check, so the settings suites run once more as
# nobody, from a copy that user can read, to see refusals really happen.
suites_as_nobody() {
  local unprivileged suite failed=0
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
      "$unprivileged/${suite%%:*}" --gtest_brief=1 --gtest_filter="${suite#*:}") || failed=1
  done
  rm -rf "$unprivileged"
  return "$failed"
}

# The core and its tests alone, with Qt out of reach: they must not need it.
core_alone() {
  configure_build build-core -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIK_GUI=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON -DVORLIK_BENCH=OFF -DVORLIK_E2E=OFF
  ctest --test-dir build-core --output-on-failure -j "$(nproc)"
}

# The same suites once more under AddressSanitizer and UBSan, built with clang
# so the fuzz targets come along; the real-window suites run in the first.
sanitized() {
  CC=clang CXX=clang++ configure_build build-sanitize -DCMAKE_BUILD_TYPE=Debug \
    -DVORLIK_SANITIZE=ON -DVORLIK_FUZZ=ON -DVORLIK_BENCH=OFF -DVORLIK_E2E=OFF
  run_suites build-sanitize -LE valgrind
}

case "${1:-}" in
  play)
    install_missing "${PLAY_PACKAGES[@]}"
    # The same build folder as the tests; only the program is built, and
    # nothing the tests need is looked for.
    configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORLIK_TESTS=OFF -DVORLIK_BENCH=OFF \
      -DVORLIK_E2E=OFF
    cmake --build build --parallel --target vorlik
    exec ./build/window/vorlik
    ;;
  test)
    install_missing "${TEST_PACKAGES[@]}"
    stage "main build and suites" main_suites
    if [ "$(id -u)" -eq 0 ]; then
      stage "settings suites as nobody" suites_as_nobody
    fi
    stage "core without Qt" core_alone
    stage "sanitizer build" sanitized
    if [ ${#FAILED_STAGES[@]} -ne 0 ]; then
      echo "build.sh: these stages failed:" >&2
      printf '  %s\n' "${FAILED_STAGES[@]}" >&2
      exit 1
    fi
    echo "build.sh: every stage passed."
    ;;
  packages)
    case "${2:-}" in
      play) printf '%s\n' "${PLAY_PACKAGES[@]}" ;;
      test) printf '%s\n' "${TEST_PACKAGES[@]}" ;;
      *) echo "usage: $0 packages play|test" >&2; exit 2 ;;
    esac
    ;;
  *)
    echo "usage: $0 play|test|packages play|test" >&2
    exit 2
    ;;
esac
