#!/usr/bin/env bash
# Builds the Debian package from a build directory, unpacks it into a scratch root with dpkg -x and runs both
# programs from there; checks the package's fields, the desktop entry, the icons and the manual page.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$scratch/out/quillmere_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$scratch/out")"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in 'fonts-ipafont-gothic | fonts-noto-cjk' libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins \
  qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done

root="$scratch/root"
dpkg -x "$deb" "$root"
for file in usr/bin/quillmere usr/bin/quillmere-convert usr/share/applications/quillmere.desktop \
  usr/share/icons/hicolor/scalable/apps/quillmere.svg usr/share/man/man1/quillmere-convert.1 \
  usr/share/bash-completion/completions/quillmere-convert usr/share/zsh/vendor-completions/_quillmere-convert; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
grep -qx 'Exec=quillmere %f' "$root/usr/share/applications/quillmere.desktop" || fail "desktop entry: no 'Exec=quillmere %f'"
# A PNG's width and height are the two big-endian words at bytes 16 to 23.
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/quillmere.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done

# Both programs run from the scratch root.
"$root/usr/bin/quillmere-convert" --version | grep -qx "quillmere-convert $version" || fail "quillmere-convert --version"
QT_QPA_PLATFORM=offscreen timeout 20 "$root/usr/bin/quillmere" --version | grep -qx "quillmere $version" ||
  fail "quillmere --version"
cp "$source_dir/examples/guide.txt" "$scratch/"
index=$("$root/usr/bin/quillmere-convert" --split-level 2 "$scratch/guide.txt")
[ "$index" = "$scratch/Guideindex.html" ] && [ -f "$index" ] || fail "quillmere-convert printed '$index'"

# The manual page renders cleanly and documents every option the command has.
warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/quillmere-convert.1" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "manual page: $warnings"
page=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/quillmere-convert.1" 2>/dev/null | sed 's/‐/-/g')
for option in $("$root/usr/bin/quillmere-convert" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -q -- "$option" <<<"$page" || fail "manual page does not document $option"
done
echo "package test: $(basename "$deb") passed"
