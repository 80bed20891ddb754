#!/usr/bin/env bash
# Builds the Debian package from a build directory and checks it as Debian and a desktop would: lintian and the
# AppStream validator find nothing; installed into a scratch root beside a text editor it offers itself for outlines
# and leaves text/plain to the editor; both programs run from there (the dialog's --help and --version with no
# display); the manual pages render cleanly and document every option.
#   tests/package_test.sh BUILD_DIR
set -euo pipefail
# The tools' messages as they are written, whatever the caller's language.
export LC_ALL=C.UTF-8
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

# Every tag lintian knows, informational and pedantic ones included, fails the test. A sanitizer build (its ctest
# sets QUILLMERE_SANITIZED) goes without the C library's checked functions, as the sanitizers check those calls.
suppressed=()
[ -n "${QUILLMERE_SANITIZED:-}" ] && suppressed=(--suppress-tags hardening-no-fortify-functions)
lintian --pedantic --display-info --tag-display-limit 0 "${suppressed[@]}" "$deb" >"$scratch/lintian.log" 2>&1 ||
  true
if grep -qE '^[EWIPX]: ' "$scratch/lintian.log"; then cat "$scratch/lintian.log" >&2; fail "lintian has tags"; fi

depends=$(dpkg-deb --field "$deb" Depends)
for needed in 'fonts-ipafont-gothic | fonts-noto-cjk' libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins \
  qt6-translations-l10n; do
  [[ "$depends" == *"$needed"* ]] || fail "Depends lacks '$needed': $depends"
done

# The scratch root is a system with one text editor, named to sort after quillmere: where no default is set,
# xdg-mime and GIO take the first handler of a type in name order, so a package that claims text/plain would win.
root="$scratch/root"
mkdir -p "$root/usr/share/applications" "$root/usr/share/mime/packages" "$scratch/home"
printf '[Desktop Entry]\nType=Application\nName=Text editor\nExec=true %%F\nMimeType=text/plain;\n' \
  >"$root/usr/share/applications/texteditor.desktop"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/"
desktop() { # command...: run with only the scratch root's data, the generic desktop and no display
  env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u XDG_MENU_PREFIX HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/.local/share" \
    XDG_CONFIG_HOME="$scratch/home/.config" XDG_DATA_DIRS="$root/usr/share" XDG_CONFIG_DIRS="$root/etc/xdg" \
    PATH="$root/usr/bin:$PATH" GIO_USE_VFS=local "$@"
}
# What the desktop-file-utils and shared-mime-info triggers do after an installation.
refresh_caches() {
  desktop update-desktop-database "$root/usr/share/applications"
  desktop update-mime-database "$root/usr/share/mime"
}
refresh_caches
before=$(desktop xdg-mime query default text/plain)
[ "$before" = texteditor.desktop ] || fail "before the installation the default for text/plain is '$before'"

dpkg -x "$deb" "$root"
refresh_caches
after=$(desktop xdg-mime query default text/plain)
[ "$after" = texteditor.desktop ] || fail "the package took text/plain over from the editor: default '$after'"
text_handlers=$(desktop gio mime text/plain)
grep -qx 'Default application for .text/plain.: texteditor.desktop' <<<"$text_handlers" &&
  [[ "$text_handlers" != *quillmere* ]] ||
  fail "GIO's handlers of text/plain: $text_handlers"
# Outlines are told from other .txt files by content; Quillmere is offered for them, the editor as well.
outline_handlers=$(desktop gio mime text/x-quillmere-outline)
[[ "$outline_handlers" == *"Registered applications:"*quillmere.desktop* &&
  "$outline_handlers" == *"Registered applications:"*texteditor.desktop* ]] ||
  fail "GIO's handlers of outlines: $outline_handlers"
mkdir "$scratch/files"
cp "$source_dir/examples/guide.txt" "$source_dir/examples/notes-ja.txt" "$scratch/files/"
printf 'shopping\n..milk\n' >"$scratch/files/notes.txt"
printf '.Title\nbody, but no chapter\n' >"$scratch/files/title-only.txt"
# A file of another kind that begins with a dot, and no name that tells its type, stays text.
printf '.idea/\nbuild/\n*.o\n' >"$scratch/files/.gitignore"
for expected in guide.txt=text/x-quillmere-outline notes-ja.txt=text/x-quillmere-outline notes.txt=text/plain \
  title-only.txt=text/plain .gitignore=text/plain; do
  file=${expected%%=*}
  type=$(desktop gio info -a standard::content-type "$scratch/files/$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = "${expected#*=}" ] || fail "$file is taken as '$type', not ${expected#*=}"
done

desktop-file-validate "$root/usr/share/applications/quillmere.desktop" || fail "desktop entry"
grep -qx 'Exec=quillmere %f' "$root/usr/share/applications/quillmere.desktop" || fail "desktop entry: no 'Exec=quillmere %f'"
appstreamcli validate --pedantic --no-net "$root/usr/share/metainfo/org.quillmere.quillmere.metainfo.xml" \
  >"$scratch/appstream.log" 2>&1 || { cat "$scratch/appstream.log" >&2; fail "AppStream metainfo"; }
appstreamcli validate-tree --pedantic --no-net "$root" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "AppStream metainfo with the installed files"; }
metainfo_version=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$root/usr/share/metainfo/"*.metainfo.xml | head -1)
[ "$metainfo_version" = "$version" ] || fail "the metainfo's newest release is $metainfo_version, not $version"
zcat "$root/usr/share/doc/quillmere/changelog.gz" >"$scratch/changelog"
changelog_version=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, not $version"

for file in usr/share/icons/hicolor/scalable/apps/quillmere.svg usr/share/bash-completion/completions/quillmere-convert \
  usr/share/zsh/vendor-completions/_quillmere-convert; do
  [ -f "$root/$file" ] || fail "$file is not in the package"
done
# A PNG's width and height are the two big-endian words at bytes 16 to 23.
for size in 16 32 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/quillmere.png"
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done

# Both programs run from the scratch root, the dialog's information options with no display at all.
"$root/usr/bin/quillmere-convert" --version | grep -qx "quillmere-convert $version" || fail "quillmere-convert --version"
desktop env -u QT_QPA_PLATFORM timeout 20 "$root/usr/bin/quillmere" --version | grep -qx "quillmere $version" ||
  fail "quillmere --version without a display"
cp "$source_dir/examples/guide.txt" "$scratch/"
index=$("$root/usr/bin/quillmere-convert" --split-level 2 "$scratch/guide.txt")
[ "$index" = "$scratch/Guideindex.html" ] && [ -f "$index" ] || fail "quillmere-convert printed '$index'"

# Each manual page renders cleanly and documents every option of its program's --help.
for program in quillmere quillmere-convert; do
  manual="$root/usr/share/man/man1/$program.1.gz"
  [ -f "$manual" ] || fail "no compressed manual page for $program"
  warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "manual page of $program: $warnings"
  page=$(MANWIDTH=200 man -l "$manual" 2>/dev/null | sed 's/‐/-/g')
  options=$(desktop env -u QT_QPA_PLATFORM "$root/usr/bin/$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [ -n "$options" ] || fail "$program --help names no option"
  for option in $options; do
    grep -q -- "$option" <<<"$page" || fail "manual page of $program does not document $option"
  done
done
echo "package test: $(basename "$deb") passed"
