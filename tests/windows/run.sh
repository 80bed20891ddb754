#!/usr/bin/env bash
# The Windows build and its tests under wine, in one scratch prefix made afresh for the run
# (build-windows/wineprefix): the engine's test binaries, the command beside the Linux one, the installer.
#   run.sh [LINUX_BUILD]   the Linux build whose quillmere-convert the Windows one is compared with (default: build)
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS=${JOBS:-$(nproc)}
linux=${1:-build}

cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUILLMERE_BUILD_TESTS=ON >/dev/null
cmake --build build-windows -j "$JOBS" --target all windows_package

export QUILLMERE_WINEPREFIX=$PWD/build-windows/wineprefix
rm -rf "$QUILLMERE_WINEPREFIX"
tests/windows/wine.sh cmd /c exit >/dev/null 2>&1
echo "== the Windows tests under wine"
(cd build-windows && ctest --output-on-failure -j "$JOBS")
echo "== the Windows command beside the Linux one"
tests/windows/compare.sh "$linux" build-windows
echo "== the Windows installer"
tests/windows/installer_test.sh build-windows
