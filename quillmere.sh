#!/usr/bin/env bash
# Set-up and checks for a fresh Debian 12 machine.
#   ./quillmere.sh demo     install what is missing, build, convert the bundled example, print the frameset page
#   ./quillmere.sh test     install what is missing, build and run every test
#   ./quillmere.sh bench    build and run the benchmarks (not part of the tests)
#   ./quillmere.sh package  install what is missing, build and write build/quillmere_VERSION_ARCH.deb
#   ./quillmere.sh screenshot  build and take docs/dialog.png of the dialog under Xvfb, and docs/windows-dialog.png
#                              of the Win32 dialog under wine
#   ./quillmere.sh windows  install what is missing, cross-build for Windows and write the zip and the installer
#                           into build-windows/
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc)}

BUILD_PACKAGES=(g++ cmake make pkg-config libcli11-dev libgtest-dev libgmock-dev qt6-base-dev fonts-ipafont-gothic
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools librsvg2-bin dpkg-dev)
# The package test checks the .deb with lintian, AppStream's validator and the desktop's own tools (desktop entry,
# MIME database, xdg-mime, gio).
TEST_PACKAGES=(xvfb xauth chromium nodejs clang libclang-rt-14-dev llvm valgrind man-db fonts-ipafont-mincho zsh
  lintian appstream desktop-file-utils shared-mime-info xdg-utils libglib2.0-bin python3)
BENCH_PACKAGES=(libbenchmark-dev time man-db bsdextrautils manpages-ja manpages-ja-dev nodejs python3)
# The pictures show the dialogs in Japanese, in a locale made from the locales package for the run.
SCREENSHOT_PACKAGES=(xvfb xauth x11-utils imagemagick locales)
# The cross-build for 64-bit Windows (its threads need the posix flavour of mingw-w64) and the installer; wine runs
# the Windows tests (wine64 runs 64-bit programs, without the i386 architecture).
# The build machine's own compiler builds the programs that the build runs (cmake/host_tool.cmake); the dialog's icon
# is drawn from the scalable one.
WINDOWS_PACKAGES=(cmake make libcli11-dev libgtest-dev g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev nsis g++
  librsvg2-bin icoutils)
# The Win32 dialog's tests drive it under wine in Xvfb by keys.
WINDOWS_DIALOG_TEST_PACKAGES=(xvfb xauth xdotool)
WINE_PACKAGES=(wine wine64)

install_packages() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  # npm comes with NodeSource's nodejs; Debian's own nodejs needs the npm package beside it.
  if printf '%s\n' "$@" | grep -qx nodejs && ! command -v npm >/dev/null 2>&1; then missing+=(npm); fi
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

configure_and_build() { # dir, extra cmake args...
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

demo() {
  install_packages "${BUILD_PACKAGES[@]}"
  configure_and_build build -DQUILLMERE_BUILD_TESTS=OFF
  local out
  out=$(mktemp -d)
  cp examples/*.txt "$out"/
  build/quillmere-convert "$out/guide.txt"
}

test_all() {
  install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WINE_PACKAGES[@]}" \
    "${WINDOWS_DIALOG_TEST_PACKAGES[@]}"
  configure_and_build build
  echo "== unit, converter and dialog tests"
  (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
  for extra in tests/e2e/run.sh fuzz/run.sh tests/sanitize.sh tests/windows/run.sh; do
    if [ -x "$extra" ]; then
      echo "== $extra"
      "$extra"
    fi
  done
  # On the Windows build that tests/windows/run.sh made.
  echo "== tests/windows_dialog.sh"
  tests/windows_dialog.sh build-windows build
}

bench() {
  install_packages "${BUILD_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
  configure_and_build build-bench -DQUILLMERE_BUILD_TESTS=OFF -DQUILLMERE_BUILD_APP=OFF -DQUILLMERE_BUILD_BENCH=ON \
    -DCMAKE_BUILD_TYPE=Release
  [ -x bench/run.sh ] && bench/run.sh build-bench
}

package() {
  install_packages "${BUILD_PACKAGES[@]}"
  configure_and_build build
  (cd build && cpack -G DEB)
}

screenshot() {
  install_packages "${BUILD_PACKAGES[@]}" "${SCREENSHOT_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}" "${WINE_PACKAGES[@]}" \
    "${WINDOWS_DIALOG_TEST_PACKAGES[@]}"
  configure_and_build build -DQUILLMERE_BUILD_TESTS=OFF
  docs/screenshot.sh build
  cmake -S "$ROOT" -B build-windows -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" >/dev/null
  cmake --build build-windows -j "$JOBS" --target quillmere
  docs/windows-screenshot.sh build-windows
}

windows() {
  install_packages "${WINDOWS_PACKAGES[@]}"
  cmake -S "$ROOT" -B build-windows -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQUILLMERE_BUILD_TESTS=OFF >/dev/null
  cmake --build build-windows -j "$JOBS" --target windows_package
  ls "$ROOT"/build-windows/quillmere-*-windows-x64.zip "$ROOT"/build-windows/quillmere-*-windows-x64-setup.exe
}

case "${1:-}" in
  demo) demo ;;
  test) test_all ;;
  bench) bench ;;
  package) package ;;
  screenshot) screenshot ;;
  windows) windows ;;
  *) echo "usage: $0 demo|test|bench|package|screenshot|windows" >&2; exit 2 ;;
esac
