#!/usr/bin/env bash
# The installer under wine, silently (/S): it installs the programs, the Start-menu entry and "Open with" for .txt
# without making itself the default for .txt, the programs run from where it put them, and the uninstaller takes
# all of it away again.
#   installer_test.sh WINDOWS_BUILD   (the build directory that windows_package wrote the installer into)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
wine=$here/wine.sh
prefix=${QUILLMERE_WINEPREFIX:-$root/build-windows/wineprefix}
export QUILLMERE_WINEPREFIX=$prefix
setup=$(ls "$build"/quillmere-*-windows-x64-setup.exe)
face=quillmere-convert.exe
programs=(quillmere-convert.exe)
if cmake -E tar tf "$build"/quillmere-*-windows-x64.zip | grep -q '/quillmere\.exe$'; then
  face=quillmere.exe
  programs+=(quillmere.exe)
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
reg_value() { # key, then /v NAME or /ve: the value's data, or nothing when there is none
  "$wine" reg query "$@" 2>/dev/null | tr -d '\r' | sed -n 's/^ *[^ ].*REG_[A-Z]* *//p' | head -1 || true
}
# The uninstaller runs again from a copy of itself in the temporary folder and returns at once: the test waits
# for the folder to go.
wait_for_removal() { # path
  for _ in $(seq 120); do
    [ -e "$1" ] || return 0
    sleep 0.5
  done
}

installed="$prefix/drive_c/Program Files/Quillmere"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmere"
open_with="HKLM\\Software\\Classes\\Applications\\$face"
txt_default=$(reg_value 'HKCR\.txt' /ve)

"$wine" "$setup" /S
for file in "${programs[@]}" README.txt uninstall.exe; do
  [ -f "$installed/$file" ] || fail "installed: $file is missing"
done
[ -f "$menu/Quillmere.lnk" ] || fail "installed: no Start-menu entry"
command=$(reg_value "$open_with\\shell\\open\\command" /ve)
[ "$command" = "\"C:\\Program Files\\Quillmere\\$face\" \"%1\"" ] || fail "installed: Open with runs $command"
"$wine" reg query "HKLM\\Software\\Classes\\.txt\\OpenWithList\\$face" >/dev/null 2>&1 ||
  fail "installed: not in the Open with list of .txt"
[ "$(reg_value 'HKCR\.txt' /ve)" = "$txt_default" ] || fail "installed: it changed the default program for .txt"
version=$("$wine" 'C:\Program Files\Quillmere\quillmere-convert.exe' --version | tr -d '\r')
expected=${setup##*/quillmere-}
[ "$version" = "quillmere-convert ${expected%-windows-x64-setup.exe}" ] ||
  fail "installed: quillmere-convert --version says $version"
[ -n "$(reg_value 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere' /v UninstallString)" ] ||
  fail "installed: no entry to uninstall it by"

"$wine" 'C:\Program Files\Quillmere\uninstall.exe' /S
wait_for_removal "$installed"
[ -e "$installed" ] && fail "uninstalled: $(ls -A "$installed" | tr '\n' ' ')left in Program Files"
[ -e "$menu" ] && fail "uninstalled: the Start-menu entry is left"
"$wine" reg query "$open_with" >/dev/null 2>&1 && fail "uninstalled: the Open with registration is left"
"$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmere' >/dev/null 2>&1 &&
  fail "uninstalled: the uninstall entry is left"
[ "$(reg_value 'HKCR\.txt' /ve)" = "$txt_default" ] || fail "uninstalled: the default program for .txt changed"

[ "$failures" -eq 0 ] || exit 1
echo "the installer: installs and uninstalls cleanly"
